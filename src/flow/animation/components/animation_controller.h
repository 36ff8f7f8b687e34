#pragma once

#include "core/timing/timer.h"
#include "engine/scene/component.h"

class ClipPlayer;

/// Plays one clip and reports when its length has passed, even if it was stopped or the game paused meanwhile.
class AnimationController : public Component {
public:
    void Play(const Callback<>& onComplete = {});
    void Play(std::string_view clip, const Callback<>& onComplete = {});
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] float DefaultClipLength() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override { m_Timer.Update(); }
    void OnDestroy() override { m_Timer.m_OnDone = {}; }

private:
    [[nodiscard]] bool CheckAnimation() const;
    void OnComplete();

    Ref<ClipPlayer> m_Animation;
    /// The animated object shows only while a clip plays.
    bool m_ToggleSetActive = false;
    Timer m_Timer;
};
