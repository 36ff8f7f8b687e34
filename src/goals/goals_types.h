/*
 * Declares the registration of the goals types, with the registry only forward declared.
 */
#pragma once

class TypeRegistry;

void RegisterGoalsTypes(TypeRegistry& types);
