#pragma once

#include "core/startup/first_scene.h"

class TypeRegistry;

/// Registers the classes and launch hooks of the engine and of every subsystem.
void RegisterGameTypes(TypeRegistry& types);
