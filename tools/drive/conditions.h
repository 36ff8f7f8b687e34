#pragma once

#include "drive/arguments.h"

namespace Drive {

class Player;

struct Verdict {
    bool holds = false;
    /// What is so instead, or as well; for the report of a failure.
    std::string observed;
};

/// Judges all the words as one condition, such as `view MAIN_MENU` or `not object Lid`, as the game stands now.
/// `C or C` holds when either does; `not` binds closer than `or`.
Verdict Judge(Player& player, Arguments words);

} // namespace Drive
