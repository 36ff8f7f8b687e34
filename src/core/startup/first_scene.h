#pragma once

#include <string_view>

/// The scene that the game opens with, and that start-up loads again when a test or tool opened another first.
inline constexpr std::string_view FIRST_SCENE = "Scenes/Launch";
