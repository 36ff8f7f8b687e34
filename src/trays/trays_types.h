/*
 * Declares the call that registers the tray types.
 */
#pragma once

class TypeRegistry;

void RegisterTraysTypes(TypeRegistry& types);
