/*
 * Declares the one call that registers the audio types.
 */
#pragma once

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);
