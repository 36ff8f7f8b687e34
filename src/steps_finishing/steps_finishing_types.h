/*
 * Declares the single call that registers the finishing steps' types.
 */
#pragma once

class TypeRegistry;

void RegisterStepsFinishingTypes(TypeRegistry& types);
