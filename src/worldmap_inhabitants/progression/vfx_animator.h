#pragma once

#include "core/timing/timer.h"
#include "engine/animation/ease.h"
#include "engine/scene/component.h"

class AnimationGroup;
class ClipPlayer;

/// Brings something new onto the map under a twirl of sparkles as wide and tall as itself: it appears 0.8 second into
/// the twirl, which is gone after five.
class VFXAnimator : public Component {
public:
    static constexpr const char* SELECTION_VFX_TEMPLATE_PATH = "Prefabs/Magic/MagicTwirlWM";
    static constexpr float SELECTION_VFX_DELAY = 0.8f;
    static constexpr float COMPLETION_VFX_DELAY = 5.0f;
    static constexpr float VFX_SCALE_FACTOR = 0.01f;
    static constexpr float VFX_DEPTH = -100.0f;
    static constexpr float DEFAULT_DELAY = 0.0f;
    static constexpr const char* VFX_ASSOCIATED_SFX = "TDWLUMAGALA_SFX_MinigameItemAppears";

    void Describe(Fields& fields) override;

    /// A new object gets the twirl; one that is not new is simply shown.
    virtual void Show(bool isDirty, SceneObject* objectToShow, float delayTime = DEFAULT_DELAY);
    virtual void Hide();
    void PlaySFX();

    [[nodiscard]] SceneObject* VFX() const { return m_VFX; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void OnDelayTimerDone();
    virtual void SetVFX();
    virtual void StartVFX();
    virtual void OnSelectionTimerDone();
    virtual void OnCompletionTimerDone();

    Ref<SceneObject> m_VFX;
    Ref<ClipPlayer> m_VFXAnimation;
    Timer m_SelectionTimer{SELECTION_VFX_DELAY};
    Timer m_CompletionTimer{COMPLETION_VFX_DELAY};
    Timer m_DelayTimer;
    Ref<SceneObject> m_ObjectToShow;
    bool m_ObjectIsDirty = false;
    bool m_WithDelay = false;
};

/// Brings a creation in with a glide instead: in front of the map at a chosen offset and size, it settles into its
/// place, after which its depth follows its height again.
class WorldMapPayoffVFXAnimator : public VFXAnimator {
public:
    static constexpr float START_VALUE = 0.0f;
    static constexpr float FINAL_VALUE = 1.0f;

    void Describe(Fields& fields) override;

    void Show(bool isDirty, SceneObject* objectToShow, float delayTime = DEFAULT_DELAY) override;
    void StartPayoffSequence();
    void EnableAutoDepth(bool isEnabled);
    void StartPayoffTween();
    void UpdatePayoffTween(float value);
    void OnAnimationsComplete();
    void OnPayoffTweenComplete();

protected:
    /// Where the glide starts, before the offset; the bouquets' variant starts from their own place.
    [[nodiscard]] virtual Vector3 StartPoint() const;
    [[nodiscard]] virtual Vector3 StartScale() const { return m_PayoffStartScale; }
    [[nodiscard]] virtual Vector3 AnimationGroupPoint() const;
    [[nodiscard]] bool PlaysSoundWhenNew() const { return true; }

    Ref<AnimationGroup> m_AnimationGroup;
    eEase m_TweenEaseType = eEase::OutSine;
    float m_MovementDuration = 1.0f;
    Vector3 m_PayoffStartScale{1.0f, 1.0f, 1.0f};
    Vector3 m_PayoffPositionOffset;
    Vector3 m_StartPosition;
    Vector3 m_InitialPosition;
    Vector3 m_InitialScale{1.0f, 1.0f, 1.0f};
};

/// The bouquets' glide: from their own place at depth 0, at their own size, in half a second, and without sound.
class FlowerBouqetVFXAnimator : public WorldMapPayoffVFXAnimator {
public:
    FlowerBouqetVFXAnimator() { m_MovementDuration = 0.5f; }

    void Show(bool isDirty, SceneObject* objectToShow, float delayTime = DEFAULT_DELAY) override;
    [[nodiscard]] Vector3 GetWorldMapCameraPosition() const;

protected:
    [[nodiscard]] Vector3 StartPoint() const override;
    [[nodiscard]] Vector3 StartScale() const override { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] Vector3 AnimationGroupPoint() const override { return m_StartPosition; }
};
