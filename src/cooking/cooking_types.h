/*
 * Declares the one call that registers the cooking groups' types.
 */
#pragma once

class TypeRegistry;

void RegisterCookingTypes(TypeRegistry& types);
