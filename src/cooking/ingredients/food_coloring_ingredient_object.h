#pragma once

#include "cooking/ingredients/tappable_ingredient_object.h"

class OrvikSprite;

/// A bottle of food colouring, tappable as soon as it is shown: each tap lets one drop fly into the bowl. The step
/// adds the colour when a drop lands. A tap while the bottle still slides in lets its drop fall once it has arrived.
class FoodColoringIngredientObject : public TappableIngredientObject {
public:
    enum class eEvents { SplashEnded, AllIngredientsTapped };

    static constexpr float DROP_DURATION = 0.5f;
    static constexpr float DROP_OFFSET = -50.0f;

    void Describe(Fields& fields) override;
    void OnItemDisplayed() override;
    void OnStepChange() override;

    /// Lands every drop in flight at once.
    virtual void StopSplash();

    [[nodiscard]] int DropsInFlight() const { return static_cast<int>(m_Drops.size()); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnValidTouchBegan() override;
    void OnTouchEnd() override;
    void OnDestroy() override;
    void OnTap() override;
    void OnAllIngredientTapped() override;

    virtual void DisplaySplash();
    virtual InterpolationAnimation& InterpolateObject(SceneObject& drop, Vector3 target);
    virtual void OnDropSplashEnded(SceneObject& drop);

private:
    [[nodiscard]] Vector3 DropTarget() const;

    Ref<OrvikSprite> m_Drop;
    Ref<OrvikSprite> m_Splash;
    struct DropInFlight {
        Ref<SceneObject> drop;
        Ref<InterpolationAnimation> flight;
    };
    std::vector<DropInFlight> m_Drops;
    bool m_IsTapWaiting = false;
};
