#pragma once

#include <string>

/// What one step says of one persistent object.
struct StepItemData {
    std::string Name;
    /// The step works on this object's components.
    bool IsPrimaryView = false;
    bool IsActiveOnStart = true;
    /// Shown only when the step's parameters list ActivationValue under ActivationKey.
    bool IsActiveOnSelection = false;
    std::string ActivationKey;
    std::string ActivationValue;
};
