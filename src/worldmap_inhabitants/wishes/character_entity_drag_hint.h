#pragma once

#include "core/observer/subject_observer.h"
#include "core/timing/timer.h"

class AnimationController;

/// Footsteps that show the child how to drag a path from a character. They stop as soon as a path is drawn.
class CharacterEntityDragHint : public SubjectObserver {
public:
    static constexpr float MIN_REPEAT_INTERVAL = 0.0f;
    static constexpr float MAX_REPEAT_INTERVAL = 30.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& subject, const Boxed& args) override;

    void Show();
    /// The delay is not used.
    void Show(float delay);
    void Hide();
    void StartHint(float delay);
    void StopHint();
    /// Sorts the footsteps with the map's other objects.
    void SetDepth();
    void PlayShowFootstepsAnimation();
    void PlayHideFootstepsAnimation();
    void OnShowFootstepsAnimationComplete();
    void OnHideFootstepsAnimationComplete();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    std::string m_ShowFootstepsAnimationClip;
    std::string m_HideFootstepsAnimationClip;
    float m_RepeatInterval = 0.0f;
    Vector3 m_PositionOffset;
    Ref<AnimationController> m_AnimationController;
    Timer m_RepeatTimer;
    bool m_HintDisabled = false;
};
