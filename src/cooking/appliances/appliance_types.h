/*
 * Declares the call that adds the appliance components to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterApplianceTypes(TypeRegistry& types);
