/*
 * Declares the single call that adds the gesture components to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterGestureTypes(TypeRegistry& types);
