/*
 * Declares the one call that registers the choosing steps' types.
 */
#pragma once

class TypeRegistry;

void RegisterChoosingStepTypes(TypeRegistry& types);
