#pragma once

#include "engine/base/callback.h"

class Boxed;

/// The parameters with which a step's view is opened, in recipes and in step flows alike.
namespace StepNavigation {

inline constexpr const char* SCENE_ACTION_PREFIX = "GO_TO_";
/// Holds a shared pointer to the step.
inline constexpr const char* STEP_KEY = "STEP";
inline constexpr const char* STEP_NAVIGATION_KEY = "STEP_NAVIGATION_KEY";
inline constexpr const char* NEXT_STEP = "NEXT_STEP";
inline constexpr const char* PREVIOUS_STEP = "PREVIOUS_STEP";
/// The pause panel's way home.
inline constexpr const char* QUIT_STEP = "QUIT_STEP";

/// What a step view does for each way that it can be sent on.
struct Moves {
    Callback<> next;
    Callback<> previous;
    Callback<> quit;
};

/// Follows the navigation that a step view regains its focus with; false when it came with none.
bool Follow(const Boxed& navigation, const Moves& moves);

} // namespace StepNavigation
