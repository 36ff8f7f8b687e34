#pragma once

#include "cooking/gestures/pouring_tilt.h"
#include "cooking/ingredients/ingredient_object.h"
#include "engine/audio/audio_clip.h"

/// A container that, once at the bowl, pours while the device is tilted or its tilt button is pressed; levelling the
/// device pauses the pour.
class TiltableIngredientObject : public IngredientObject, public IPouring {
public:
    static constexpr float POURING_ADD_INGREDIENT_DURATION = 1.8f;
    static constexpr std::string_view POURING_SFX_TAG = "TiltableIngredientPouring";

    void Describe(Fields& fields) override;
    void OnStepChange() override;

    void BeginPouring() override;
    void PausePouring() override;
    [[nodiscard]] bool IsPouring() const override { return m_IsPouring; }

    [[nodiscard]] PouringTilt* GetTilt() const { return m_Tilt.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void AddIngredients() override;
    void OnIngredientsAdded() override;

    /// Shows the tilt's hint and lets it pour.
    void OfferTilt();
    void DeactivateTilt();
    void StopPourSound();
    /// A paused pour waits for the next tilt; it does not end the add.
    [[nodiscard]] bool CompletesWhenAddingEnds() const override { return !m_IsPausing; }

    Ref<PouringTilt> m_Tilt;
    float m_PouringAddIngredientDuration = POURING_ADD_INGREDIENT_DURATION;
    bool m_Pausable = true;
    bool m_LoopSFX = true;
    std::string m_PourTagSFX{POURING_SFX_TAG};
    AudioClipPtr m_PourStartSFX;
    AudioClipPtr m_PourStopSFX;
    AudioClipPtr m_PourLoopSFX;
    float m_PourStartOffset = 0.0f;
    bool m_IsPouring = false;

private:
    Routine PlayPourSound();

    bool m_IsPausing = false;
};

/// A tilted container whose whole quantity goes in at the start of each adding clip.
class UnitTiltableIngredientObject : public TiltableIngredientObject {
protected:
    void OnIngredientsAdded() override;
    void OnAddIngredientsAnimationStarted() override;
    void OnAddIngredientsAnimationEnded() override;
};
