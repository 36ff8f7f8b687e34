#pragma once

#include "drive/player.h"

namespace Drive {

/// A new command is a function and a row in the table of its family. It takes its own words and throws to fail.
struct Command {
    std::string_view name;
    void (*run)(Player& player, Arguments& words);
    /// Those that do not can come before the launch.
    bool needsGame = true;
};

std::span<const Command> CheckCommands();
std::span<const Command> TouchCommands();
std::span<const Command> DeviceCommands();
std::span<const Command> AuthorCommands();
std::span<const Command> NetworkCommands();

/// Throws for an unknown name.
const Command& FindCommand(std::string_view name);

} // namespace Drive
