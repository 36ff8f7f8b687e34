#pragma once

class Bowl;

/// The bowl that the current recipe step names with no tag; null outside a recipe or when that item is no bowl.
[[nodiscard]] Bowl* FindCurrentStepBowl();
