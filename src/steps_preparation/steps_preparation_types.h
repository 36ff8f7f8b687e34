/*
 * Declares the one call that registers the preparation steps' types.
 */
#pragma once

class TypeRegistry;

void RegisterStepsPreparationTypes(TypeRegistry& types);
