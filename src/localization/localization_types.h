/*
 * Declares the function that adds the localization module to a type registry.
 */
#pragma once

class TypeRegistry;

void RegisterLocalizationTypes(TypeRegistry& types);
