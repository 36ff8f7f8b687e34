#pragma once

#include "core/observer/observer.h"
#include "core/observer/subject.h"
#include "engine/audio/audio_clip.h"
#include "input_ui/touch/touchable_component.h"

class HintAnimation;
class OrvikSprite;

/// The kitchen timer's dial, turned by a finger to the time that the recipe asks for. Angles are whole degrees about
/// the viewing axis, clockwise negative: m minutes is -6 m, and a full turn is an hour.
class BakingConventionnalTimerHandle : public Subject, public ITouchable {
public:
    enum class events { TIMER_SET, TIMER_TOUCHED, TIMER_RELEASED };

    static constexpr float BAKE_OVEN_TIMER_MAX_DURATION = 60.0f;
    static constexpr float ROTATION_SPEED = 200.0f;
    static constexpr float HANDLE_ANGLE_ADJUSTMENT = -90.0f;
    static constexpr float TOUCH_MAX_DELTA_ANGLE = 360.0f;
    static constexpr std::string_view CRANKING_SFX_TAG = "Cranking";

    void Init(float bakeDuration);
    /// The dial turns itself to the asked time.
    void End();

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

    [[nodiscard]] Vector3 GetDirection(Vector3 worldPosition) const;
    [[nodiscard]] float GetAngle(Vector3 worldPosition) const;
    /// Rounded to the degree, in (-360, 0].
    [[nodiscard]] static float GetStandardAngle(float angle);
    /// Whether the angle lies nearer a full turn, or nothing, than `rightAngle`.
    [[nodiscard]] static bool IsAngleCloserToLeft(float leftAngle, float rightAngle);
    [[nodiscard]] static float GetDeltaAngle(float leftAngle, float rightAngle);

    [[nodiscard]] float BakeAngle() const { return m_BakeAngle; }
    [[nodiscard]] float TargetAngle() const { return m_NewAngle; }
    [[nodiscard]] float HandleAngle() const;
    [[nodiscard]] bool IsTouching() const { return m_IsTouching; }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetTarget(float angle);
    void StartCrankSound();
    void StopCrankSound();
    void StartHint();
    void StopHint();

    Ref<OrvikSprite> m_TimerHandleAsset;
    Ref<HintAnimation> m_HintAnimation;
    AudioClipPtr m_SFXCrank;
    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    float m_NewAngle = 0.0f;
    float m_BakeAngle = 0.0f;
    float m_TouchBeginHandleAngle = 0.0f;
    float m_TouchBeginFingerAngle = 0.0f;
    bool m_IsTouching = false;
    bool m_IsPlayingCrankSFX = false;
};

/// The oven's own dial, whose hand runs back from the baking time to zero.
class BakingConventionnalTimerVisual : public Observer {
public:
    static constexpr float BAKE_OVEN_TIMER_MAX_DURATION = 60.0f;

    void Init(float bakeDuration);
    void UpdateTimer(float ratio);
    virtual void UpdateRatio(float ratio) { UpdateTimer(ratio); }

    void Describe(Fields& fields) override;

private:
    Ref<OrvikSprite> m_TimerHandle;
    float m_InitialAngle = 0.0f;
};
