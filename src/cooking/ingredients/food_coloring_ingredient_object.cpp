/*
 * Turns taps on the bottle into drops that fly to the bowl. OnTap copies the hidden m_Drop, and
 * InterpolateObject sends the copy to DropTarget. m_Drops holds each copy with its flight until
 * OnDropSplashEnded removes it and tells the observers. While the state is NONE the bottle is
 * still arriving: touches are held back then, and OnItemDisplayed makes up for a waiting tap once
 * it has moved the state to ADD_INGREDIENTS.
 */
#include "cooking/ingredients/food_coloring_ingredient_object.h"

#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "cooking/ingredients/step_bowl.h"
#include "core/interpolation/interpolation_animation.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

using enum IngredientObject::eIngredientObjectState;

void FoodColoringIngredientObject::Describe(Fields& fields) {
    TappableIngredientObject::Describe(fields);
    fields.Add("m_Drop", m_Drop, Required);
    fields.Add("m_Splash", m_Splash);
}

void FoodColoringIngredientObject::OnCreate() {
    TappableIngredientObject::OnCreate();
    // The drop stays hidden for good, since it serves only as the pattern that DisplaySplash
    // copies.
    if (m_Drop) {
        m_Drop->Owner().SetActive(false);
    }
    if (m_Splash) {
        m_Splash->Owner().SetActive(false);
    }
}

void FoodColoringIngredientObject::OnStart() {
    TappableIngredientObject::OnStart();
    // A child taps the bottle as soon as she sees it coming, and that tap must not be lost.
    if (CurrentState() == NONE && m_TouchableObject) {
        m_TouchableObject->SetIsActive(true);
    }
}

// Ignores the start of a touch while the bottle is arriving; OnTouchEnd records that touch
// instead.
void FoodColoringIngredientObject::OnValidTouchBegan() {
    if (CurrentState() != NONE) {
        TappableIngredientObject::OnValidTouchBegan();
    }
}

void FoodColoringIngredientObject::OnTouchEnd() {
    if (CurrentState() == NONE) {
        // This is a flag and not a counter, so several taps during the arrival yield a single
        // drop.
        m_IsTapWaiting = true;
        return;
    }
    TappableIngredientObject::OnTouchEnd();
}

void FoodColoringIngredientObject::OnDestroy() {
    TappableIngredientObject::OnDestroy();
    // Drops still in the air are separate scene objects, so they are destroyed here along with the
    // bottle.
    for (const DropInFlight& drop : m_Drops) {
        Destroy(drop.drop.Get());
    }
    m_Drops.clear();
    m_Drop = nullptr;
    m_Splash = nullptr;
}

void FoodColoringIngredientObject::OnItemDisplayed() {
    TappableIngredientObject::OnItemDisplayed();
    // The bottle is tapped where it stands, without a drag.
    SetCurrentState(ADD_INGREDIENTS);
    // The state is changed first, so the delayed tap is handled like one made on a standing
    // bottle. The exchange clears the flag before the tap runs, so it is replayed once.
    if (std::exchange(m_IsTapWaiting, false)) {
        OnIngredientTapped();
    }
}

void FoodColoringIngredientObject::OnTap() {
    TappableIngredientObject::OnTap();
    DisplaySplash();
}

void FoodColoringIngredientObject::DisplaySplash() {
    const Transform& original = m_Drop->GetTransform();
    SceneObject& drop =
        Instantiate(m_Drop->Owner(), original.Position(), original.Rotation(), m_Drop->Owner().Parent());
    drop.GetTransform().SetLocalScale(original.LocalScale());
    // The pattern is inactive, so the copy has to be switched on explicitly.
    drop.SetActive(true);
    // The flight is stored next to its drop so that StopSplash can end it early.
    m_Drops.push_back({drop, &InterpolateObject(drop, DropTarget())});
}

// The bowl of the current step takes precedence over the ingredient's own. Height and depth come
// from the bowl's current content, or from the resting drop when there is none. The x comes from
// the bowl's anchor if it has one: an anchor at 200 gives 150 with DROP_OFFSET.
Vector3 FoodColoringIngredientObject::DropTarget() const {
    const Bowl* bowl = FindCurrentStepBowl();
    if (bowl == nullptr) {
        bowl = GetBowl();
    }
    const BowlContentController* controller = bowl != nullptr ? bowl->GetBowlContentController() : nullptr;
    const BowlContent* content = controller != nullptr ? controller->CurrentBowlContent() : nullptr;
    const Vector3 surface = content != nullptr ? content->GetTransform().Position() : m_Drop->GetTransform().Position();
    const float anchorX =
        bowl != nullptr && bowl->m_AddIngredientAnchor ? bowl->m_AddIngredientAnchor->Position().x : surface.x;
    return {anchorX + DROP_OFFSET, surface.y, surface.z};
}

InterpolationAnimation& FoodColoringIngredientObject::InterpolateObject(SceneObject& drop, Vector3 target) {
    const Transform& transform = drop.GetTransform();
    // Rotation and scale are given their present values as goals, so only the position changes
    // during the flight.
    InterpolationAnimation& flight = InterpolationAnimation::InterpolateObject(
        drop, target, transform.EulerAngles(), transform.LocalScale(), DROP_DURATION, InterpolationAnimation::Expo,
        {this, [this](SceneObject& landed) { OnDropSplashEnded(landed); }});
    // DropTarget is built from world positions, so the flight must not run in local coordinates.
    flight.SetIsLocal(false);
    flight.StartAnimation();
    return flight;
}

// The drop leaves the list before it is destroyed, and observers are told last, so DropsInFlight
// no longer counts it when they hear of the landing.
void FoodColoringIngredientObject::OnDropSplashEnded(SceneObject& drop) {
    std::erase_if(m_Drops, [&drop](const DropInFlight& flying) { return flying.drop.Get() == &drop; });
    Destroy(&drop);
    NotifyObservers(eEvents::SplashEnded);
}

void FoodColoringIngredientObject::OnAllIngredientTapped() {
    SetIsActive(false);
    UpdateToNextState();
    NotifyObservers(eEvents::AllIngredientsTapped);
}

// A step change in the middle of tapping closes the bottle as the last tap would, but without
// sending AllIngredientsTapped.
void FoodColoringIngredientObject::OnStepChange() {
    TappableIngredientObject::OnStepChange();
    if (CurrentState() == ADD_INGREDIENTS) {
        SetIsActive(false);
        UpdateToNextState();
    }
}

void FoodColoringIngredientObject::StopSplash() {
    // Each landing takes its drop off the list: walk a copy, from the last drop to the first.
    const std::vector<DropInFlight> flying = m_Drops;
    for (auto drop = flying.rbegin(); drop != flying.rend(); ++drop) {
        if (InterpolationAnimation* flight = drop->flight.Get()) {
            flight->StopAnimation(true);
        }
        Destroy(drop->drop.Get());
    }
    m_Drops.clear();
}
