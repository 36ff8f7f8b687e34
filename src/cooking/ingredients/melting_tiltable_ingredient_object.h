/*
 * Declares a tilted container whose add ends when a single falling clip has played out; the end is
 * split into virtual steps (test, completion, attachment) that a subclass can replace one at a
 * time.
 */
#pragma once

#include "cooking/ingredients/tiltable_ingredient_object.h"

class ClipPlayer;

/// A tilted container from which one piece falls into the bowl, once, and melts there.
class MeltingTiltableIngredientObject : public TiltableIngredientObject {
public:
    static constexpr std::string_view MELTING_SFX_TAG = "MeltingTiltable";

    void Describe(Fields& fields) override;
    void BeginPouring() override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void AddIngredients() override;

    [[nodiscard]] virtual bool CheckAllPartsAnimationDone(const std::string& clipName) const;
    virtual void OnAllPartsFell();
    virtual void AttachAnimationsToSpecialIngredient();

private:
    Ref<ClipPlayer> m_FallingAnimation;
    std::string m_FallingAnimationName;
    std::string m_FellIdleAnimationName;
    bool m_IsGreyScale = false;
    AudioClipPtr m_LoopSFXStart;
    // Decides whether there is any melting sound: without it the start and end clips are not
    // passed on either.
    AudioClipPtr m_LoopSFXLoop;
    AudioClipPtr m_LoopSFXEnd;
    bool m_CheckForAllPartsFell = false;
};
