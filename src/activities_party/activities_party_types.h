/*
 * Declares the registration function, with TypeRegistry left as a forward declaration.
 */
#pragma once

class TypeRegistry;

void RegisterActivitiesPartyTypes(TypeRegistry& types);
