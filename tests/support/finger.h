#pragma once

#include "drive/finger.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"

/// A finger for an EngineTest. Each gesture goes through the real touch queue and runs the frames it takes:
///
///     Finger finger(*this);
///     finger.Tap(At(button.Owner()));
///     finger.Drag(AtWorld(-200, 0), At(bowl), 0.3f);
///
/// Its points are screen pixels; At and AtWorld find them through a camera, which the test must have spawned.
class Finger : private Drive::IFrameRunner, public Drive::Finger {
public:
    /// A second finger needs another pointer. Longer frames than the test's play a slow machine.
    explicit Finger(EngineTest& test, PointerId pointer = 0, float frameSeconds = EngineTest::FRAME_SECONDS)
        : Drive::Finger(static_cast<Drive::IFrameRunner&>(*this), pointer),
          m_Test(test),
          m_FrameSeconds(frameSeconds) {}
    /// A copy would run its frames through the original.
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

private:
    void RunFrame() override { m_Test.App().RunFrame(m_FrameSeconds); }
    [[nodiscard]] float FrameSeconds() const override { return m_FrameSeconds; }
    [[nodiscard]] float SecondsPlayed() const override { return Time::UnscaledNow(); }

    EngineTest& m_Test;
    float m_FrameSeconds;
};

inline Vector2 At(const SceneObject& object, Vector2 worldOffset = {}) {
    return Drive::ScreenPointOf(object, worldOffset);
}

inline Vector2 AtWorld(float x, float y) {
    return Drive::ScreenPointOfWorld({x, y});
}
