/*
 * Tints a smoothie from its ingredients and their special mixing ratios, and runs the glass built
 * on it. The glass starts with touch switched off, and on each unpaused frame it can hold its
 * icing over the middle of the mixture.
 */
#include "cooking/bowls/smoothie_bowl.h"

#include "cooking/gestures/baking_touchable_object.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "recipe_engine/units/baking_utils.h"

Color SmoothieBowl::GetAverageTint() const {
    return BakingUtils::GetSmoothieAverageTint(m_CurrentIngredientsInBowl, SpecialIngredientMixedRatios());
}

void GlassBowl::Describe(Fields& fields) {
    SmoothieBowl::Describe(fields);
    fields.Add("m_TouchableObject", m_TouchableObject);
    fields.Add("m_Icing", m_Icing);
    fields.Add("m_ForceCenterPositionWhileDrinking", m_ForceCenterPositionWhileDrinking);
    fields.Add("m_MixtureTop", m_MixtureTop);
}

void GlassBowl::OnCreate() {
    SmoothieBowl::OnCreate();
    if (m_TouchableObject) {
        // Stays untouchable until a caller reaches it through TouchableObject() and switches it
        // on.
        m_TouchableObject->SetIsActive(false);
    }
}

void GlassBowl::OnUpdate() {
    if (PauseManager::IsPaused() || !m_ForceCenterPositionWhileDrinking || !m_MixtureTop || !m_Icing) {
        return;
    }
    Transform& icing = m_Icing->GetTransform();
    const Vector3 at = icing.Position();
    // Only x follows the surface; the icing keeps its own height and depth.
    icing.SetPosition({m_MixtureTop->Position().x, at.y, at.z});
}

void GlassBowl::OnDestroy() {
    m_TouchableObject = nullptr;
    SmoothieBowl::OnDestroy();
}
