#pragma once

#include "drive/finger.h"
#include "support/engine_test.h"

/// A finger for an EngineTest. Each gesture goes through the real touch queue and runs the frames it takes:
///
///     Finger finger(*this);
///     finger.Tap(At(button.Owner()));
///     finger.Drag(AtWorld(-200, 0), At(bowl), 0.3f);
///
/// Its points are screen pixels; At and AtWorld find them through a camera, which the test must have spawned.
class Finger : public Drive::Finger {
public:
    /// A second finger needs another pointer.
    explicit Finger(EngineTest& test, PointerId pointer = 0) : Drive::Finger([&test] { test.RunFrames(); }, pointer) {}
};

inline Vector2 At(const SceneObject& object, Vector2 worldOffset = {}) {
    return Drive::ScreenPointOf(object, worldOffset);
}

inline Vector2 AtWorld(float x, float y) {
    return Drive::ScreenPointOfWorld({x, y});
}
