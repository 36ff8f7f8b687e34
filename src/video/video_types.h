/*
 * Declares the entry point that registers the video module's types.
 */
#pragma once

class TypeRegistry;

void RegisterVideoTypes(TypeRegistry& types);
