/*
 * Declares the call that enters the network types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterNetworkTypes(TypeRegistry& types);
