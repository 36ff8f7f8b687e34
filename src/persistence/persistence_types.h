/*
 * Declares the one call that adds the persistence types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterPersistenceTypes(TypeRegistry& types);
