/*
 * Declares the call that registers the cutting steps' types.
 */
#pragma once

class TypeRegistry;

void RegisterCuttingStepTypes(TypeRegistry& types);
