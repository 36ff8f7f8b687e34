#pragma once

#include "engine/math/vectors.h"

/// What a dessert does to take part in baking in the timer-dial oven.
class IBakingItem {
public:
    virtual ~IBakingItem() = default;

    virtual void OnBaked() = 0;
    virtual void OnBaking(float ratio) = 0;
    virtual void Reset() = 0;
    /// Its local scale inside the oven.
    [[nodiscard]] virtual Vector3 ScaleInOven() const = 0;
};
