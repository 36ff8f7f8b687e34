/*
 * Declares the single call that registers the recipe engine's types.
 */
#pragma once

class TypeRegistry;

void RegisterRecipeEngineTypes(TypeRegistry& types);
