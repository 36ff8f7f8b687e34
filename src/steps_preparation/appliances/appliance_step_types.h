/*
 * Declares the single entry point that registers the appliance step types.
 */
#pragma once

class TypeRegistry;

void RegisterApplianceStepTypes(TypeRegistry& types);
