/*
 * Declares the single call that enters the creative activities' types into a registry.
 */
#pragma once

class TypeRegistry;

void RegisterActivitiesCreativeTypes(TypeRegistry& types);
