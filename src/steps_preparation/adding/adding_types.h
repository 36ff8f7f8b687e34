/*
 * Declares the one call that registers the adding steps' types.
 */
#pragma once

class TypeRegistry;

void RegisterAddingStepTypes(TypeRegistry& types);
