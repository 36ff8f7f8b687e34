#pragma once

#include <string_view>

class TypeRegistry;

inline constexpr std::string_view FIRST_SCENE = "Scenes/Launch";

/// Registers the classes and launch hooks of the engine and of every subsystem.
void RegisterGameTypes(TypeRegistry& types);
