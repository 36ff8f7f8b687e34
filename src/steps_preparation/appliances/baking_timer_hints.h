#pragma once

#include "flow/animation/hints/hint_animation.h"

/// An arrow that bobs beside the dial's mark for the asked time: shown for three seconds, hidden for five.
class HintArrowPointing : public HintAnimation {
public:
    /// Each value is the dial angle of the minutes it is named after.
    enum class BakingTimerAngle {
        NONE = 0,
        FIFTEEN_DEGREES = 90,
        THIRTY_DEGREES = 180,
        FORTYFIVE_DEGREES = 270,
        FIFTHYFIVE_DEGREES = 330,
        SIXTY_DEGREES = 360,
    };

    static constexpr float SIN_SCALE = 0.8f;
    static constexpr float SIN_SPEED = 3.0f;
    static constexpr float MAX_ANIMATION_DURATION = 3.0f;
    static constexpr int ANCHOR_COUNT = 5;

    HintArrowPointing();

    void Reset() override;
    void StopAnimation() override;
    void StartAnimation() override;
    /// Brought into 0..360, with 0 as a full turn.
    void SetMaxAngle(float newAngle);
    void LocateArrowAnimation();

    [[nodiscard]] float MaxAngle() const { return m_MaxAngle; }
    [[nodiscard]] bool IsStarted() const { return m_IsStarted; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAnimationComplete() override;
    void HideItems() override;
    void ShowItems() override;
    void UpdateArrow();

private:
    std::vector<Ref<Transform>> m_AnglePositions;
    Ref<SceneObject> m_PointingArrow;
    float m_MaxAngle = 360.0f;
    float m_HoveringValue = 0.0f;
    float m_CurrentDurationTime = 0.0f;
    Vector3 m_StartingRotation;
    Vector3 m_AnimationVector;
    float m_NextPromptTime = 0.0f;
    bool m_IsStarted = false;
};

/// The dial's numbers, each lit with a burst of sparkles.
class NumberHintAnimation : public Component {
public:
    using OnAnimCompleted = Callback<>;

    static constexpr float PUNCH_AMOUNT = 1.0f;
    static constexpr float DEFAULT_PUNCH_DURATION = 0.6f;

    /// By dial angle: 90, 180, 270 or 360.
    void ShowAnimation(float number, bool activate);
    void PunchScale(float duration);
    void OnNumberAnimationCompleted();
    void HideItems();

    OnAnimCompleted m_OnNumberAnimationOver;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { HideItems(); }
    /// What a scene calls, by name, to light one number: a clip event carries a single value.
    void ShowLit(float number) { ShowAnimation(number, true); }
    void OnDestroy() override { m_Numbers.clear(); }

private:
    std::vector<Ref<SceneObject>> m_Numbers;
    Ref<SceneObject> m_Sparkles;
    Vector3 m_FifteenDegreesPosition{124.0f, 103.0f, -1.0f};
    Vector3 m_FortyFiveDegreesPosition{-124.0f, 103.0f, -1.0f};
    Vector3 m_ThirtyDegreesPosition{0.0f, 0.0f, -1.0f};
    Vector3 m_SixtyDegreesPosition{0.0f, 244.0f, -1.0f};
};
