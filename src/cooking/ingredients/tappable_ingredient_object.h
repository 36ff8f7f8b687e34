#pragma once

#include "cooking/ingredients/ingredient_object.h"
#include "engine/audio/audio_clip.h"

class BakingPulseHint;
class ClipPlayer;

/// An ingredient object that, once at the bowl, gives its ingredient up over a number of taps, pulsing between them
/// to invite the next.
class TappableIngredientObject : public IngredientObject {
public:
    enum class eTappableIngredientAction { Tapped, AllIngredientTapped };

    static constexpr float TIME_BEFORE_PULSE = 1.5f;

    void Describe(Fields& fields) override;

    [[nodiscard]] virtual bool IsAllTapDone() const { return m_TapCount == m_NumberOfTap; }
    virtual void ResetNumberOfTap() { m_TapCount = 0; }
    virtual void StartPulsing();
    virtual void StopPulsing();

    [[nodiscard]] int TapCount() const { return m_TapCount; }
    [[nodiscard]] int NumberOfTap() const { return m_NumberOfTap; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnValidTouchBegan() override;
    void OnTouchEnd() override;
    void OnDraggedInsideZone() override;
    void OnMovedToContainerAnchor(SceneObject& object) override;

    /// Taps, not the animation, end the add.
    [[nodiscard]] bool CompletesWhenAddingEnds() const override { return false; }

    virtual void OnIngredientTapped();
    virtual void OnTap();
    virtual void OnAllIngredientTapped();

    /// Leaves through EXIT, or straight to NONE while the item is being hidden.
    void Exit();
    void ShowPart(const Component* part, bool isShown) const;

    int m_NumberOfTap = 1;
    Ref<ClipPlayer> m_PulseAnimation;
    Ref<BakingPulseHint> m_PulseHint;
    Ref<HintAnimation> m_PulsingAnimation;
    std::vector<AudioClipPtr> m_TapSFX;
    float m_TapSFXDelay = 0.0f;
    int m_TapCount = 0;
    float m_PulseTimer = 0.0f;
};
