/*
 * Declares the one call that registers the mixing step's types.
 */
#pragma once

class TypeRegistry;

void RegisterMixingStepTypes(TypeRegistry& types);
