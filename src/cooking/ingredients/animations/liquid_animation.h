#pragma once

#include "cooking/ingredients/animations/ingredient_animation.h"
#include "engine/math/color.h"

class CycleAnimation;

/// Tips, pours a tinted looping stream, and tips back. Tipping back mid-way starts from the angle reached, so that a
/// pour held by a tilt can pause and resume smoothly.
class LiquidAnimation : public IngredientAnimation {
public:
    void Describe(Fields& fields) override;

    void StartAnimation() override;
    void StartNextAnimation() override;
    void StopAnimation() override;

    virtual void SetLiquidColor(SceneObject& object, Color color);

protected:
    void OnStart() override;
    void OnAddAnimationStarted() override;
    void OnAddAnimationEnded() override;
    void PlayAnimationClip(const std::string& name) override;

private:
    Color m_LiquidColor = Color::WHITE;
    Ref<CycleAnimation> m_LiquidCycleAnimation;
};
