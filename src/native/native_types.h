/*
 * Declares the one call that registers the native module's types.
 */
#pragma once

class TypeRegistry;

void RegisterNativeTypes(TypeRegistry& types);
