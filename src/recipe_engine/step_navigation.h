#pragma once

/// The parameters with which a step's view is opened, in recipes and in step flows alike.
namespace StepNavigation {

inline constexpr const char* SCENE_ACTION_PREFIX = "GO_TO_";
/// Holds a shared pointer to the step.
inline constexpr const char* STEP_KEY = "STEP";
inline constexpr const char* STEP_NAVIGATION_KEY = "STEP_NAVIGATION_KEY";
inline constexpr const char* NEXT_STEP = "NEXT_STEP";
inline constexpr const char* PREVIOUS_STEP = "PREVIOUS_STEP";

} // namespace StepNavigation
