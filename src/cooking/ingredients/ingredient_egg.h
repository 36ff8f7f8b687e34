#pragma once

#include "cooking/ingredients/ingredient_object.h"
#include "engine/audio/audio_clip.h"

class ClipPlayer;

/// An egg: dragged onto the bowl's rim it cracks there, glides over the bowl, and a tap opens it into the bowl.
class IngredientEgg : public IngredientObject {
public:
    enum class eEggState { CRACKED };

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsCracking() const { return m_IsCracking; }
    [[nodiscard]] bool TapEnabled() const { return m_TapEnabled; }

protected:
    void OnValidTouchBegan() override;
    void OnTouchMoved() override;
    void OnTouchEnd() override;
    void OnMovedToContainerAnchor(SceneObject& object) override;
    void OnAddIngredientsAnimationEnded() override;
    void UpdateState() override {}

    virtual void MoveEggToBowlEdge();
    virtual void OnReadyToCrack();
    virtual void CrackEgg();
    virtual void OnCrackingAnimationEnded(float seconds);
    virtual void AttachEggContentToSpecialIngredient();

private:
    Routine WaitForCrack(float seconds);
    /// Slides to the rim and cracks; the touches that follow find it cracking.
    void StartCracking();

    Ref<SceneObject> m_EggContent;
    Ref<ClipPlayer> m_EggShellCrackingAnimation;
    std::string m_CrackingAnimationName;
    Ref<HintAnimation> m_Hint;
    AudioClipPtr m_CrackingSFX;
    bool m_TapEnabled = false;
    bool m_IsCracking = false;
};
