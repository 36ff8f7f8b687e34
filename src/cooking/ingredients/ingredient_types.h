/*
 * Declares the single call that registers the ingredient containers and their animations.
 */
#pragma once

class TypeRegistry;

void RegisterIngredientTypes(TypeRegistry& types);
