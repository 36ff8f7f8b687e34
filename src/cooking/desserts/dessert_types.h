/*
 * Declares the call that adds the dessert type to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterDessertTypes(TypeRegistry& types);
