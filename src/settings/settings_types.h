/*
 * Declares the call that registers the settings types in a given TypeRegistry.
 */
#pragma once

class TypeRegistry;

void RegisterSettingsTypes(TypeRegistry& types);
