/*
 * Declares the one call that adds the UI types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterUITypes(TypeRegistry& types);
