/*
 * Declares the one call that enters the map's types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterWorldMapTypes(TypeRegistry& types);
