/*
 * Declares the function that adds the telemetry types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterTelemetryTypes(TypeRegistry& types);
