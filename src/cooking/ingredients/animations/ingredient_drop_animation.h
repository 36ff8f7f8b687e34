#pragma once

#include "cooking/ingredients/animations/ingredient_animation.h"

class OrvikSprite;

/// The ingredient's whole visual falls into the bowl and fades, without tipping, once in its life.
class IngredientDropAnimation : public IngredientAnimation {
public:
    void Describe(Fields& fields) override;

    void StartAnimation() override;

    virtual void UpdateDrop();

protected:
    void OnUpdate() override;
    void OnAddAnimationStarted() override;
    void OnAddAnimationEnded() override;

private:
    float m_DropSpeed = 0.0f;
    float m_FadeDropPourcentage = 0.0f;
    float m_DropOffset = 0.0f;
    float m_DropTime = 0.0f;
    Vector3 m_TargetPosition;
    float m_CurrentTime = 0.0f;
    Vector3 m_StartDropPosition;
    std::vector<Ref<OrvikSprite>> m_Sprites;
};
