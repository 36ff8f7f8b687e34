/*
 * Searches the families' tables in a fixed order, so a name that stands in two of them means the
 * command of the earlier family.
 */
#include "drive/commands/commands.h"

namespace Drive {

const Command& FindCommand(std::string_view name) {
    for (const auto family :
         {CheckCommands(), TouchCommands(), DeviceCommands(), AuthorCommands(), NetworkCommands()}) {
        if (const auto command = std::ranges::find(family, name, &Command::name); command != family.end()) {
            return *command;
        }
    }
    throw Failure(fmt::format("there is no command \"{}\"", name));
}

} // namespace Drive
