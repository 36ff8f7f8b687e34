/*
 * Declares the call that enters the core types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& types);
