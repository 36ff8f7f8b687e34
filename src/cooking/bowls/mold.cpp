/*
 * Makes a mould's batter rise as baking goes on and keeps its colour in step. Rising and colour
 * changes look up the current oven mixture through the bowl's content controller, and leave the
 * picture alone when there is none. Progress is kept in m_CurrentRatio, which climbs until a reset
 * takes it back to zero. The powder mould instead hands its tint and powder share straight to the
 * content controller.
 */
#include "cooking/bowls/mold.h"

#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/mixtures/scalable_mixture.h"
#include "cooking/bowls/mixtures/volume.h"
#include "engine/scene/fields.h"
#include "recipe_engine/recipes/recipe_manager.h"

void MoldInOven::Describe(Fields& fields) {
    Bowl::Describe(fields);
    fields.Add("m_DefaultColor", m_DefaultColor);
    fields.Add("m_UseDefaultColor", m_UseDefaultColor);
}

ScalableMixtureInOven* MoldInOven::OvenMixture() const {
    const BowlContentController* controller = GetBowlContentController();
    // The cast gives null for content of another kind as well as for no content, so callers need a
    // single null test.
    return controller != nullptr ? dynamic_cast<ScalableMixtureInOven*>(controller->CurrentBowlContent()) : nullptr;
}

void MoldInOven::Reset() {
    Bowl::Reset();
    m_CurrentRatio = 0.0f;
    if (ScalableMixtureInOven* mixture = OvenMixture()) {
        mixture->UpdateRising(0.0f);
    }
}

void MoldInOven::CopyContentFrom(Bowl& source) {
    // The base copy comes first, so the lookup, the volumes and the tint below all read the bowl
    // as it stands after copying.
    Bowl::CopyContentFrom(source);
    if (ScalableMixtureInOven* mixture = OvenMixture()) {
        mixture->CopyPowderVolumeToRisingVolume();
    }
    BakeInBatterColor();
}

void MoldInOven::BakeInBatterColor() {
    // The sponge takes a coloured batter's colour, so the dome that rises in the oven is baked in it too.
    const ScalableMixtureInOven* mixture = OvenMixture();
    RisingPowderVolume* rising = mixture != nullptr ? mixture->RisingVolume() : nullptr;
    if (rising && !RecipeManager::IsInstanceNull() && RecipeManager::Instance().ContainsFoodColoring()) {
        rising->SetBatterColor(GetAverageTint());
    }
}

Color MoldInOven::GetAverageTint() const {
    // Looks at this bowl's own colouring, while BakeInBatterColor asks about the whole recipe. An
    // uncoloured default mould in a coloured recipe therefore still bakes in m_DefaultColor.
    if (m_UseDefaultColor && m_FoodColoring.empty()) {
        return m_DefaultColor;
    }
    return Bowl::GetAverageTint();
}

void MoldInOven::UpdateRise(float ratio) {
    // Batter doesn't sink: after 0.6, a ratio of 0.4 or another 0.6 changes nothing.
    if (ratio <= m_CurrentRatio) {
        return;
    }
    if (ScalableMixtureInOven* mixture = OvenMixture()) {
        mixture->UpdateRising(ratio);
    }
    m_CurrentRatio = ratio;
}

void MoldInOven::SetColor(const Color& color, float changeTime) {
    if (ScalableMixtureInOven* mixture = OvenMixture()) {
        mixture->SetColor(color, changeTime);
    }
}

void MoldInOven::ResetColor() {
    if (ScalableMixtureInOven* mixture = OvenMixture()) {
        mixture->ResetColor();
    }
}

void PowderMold::UpdateAverageTint() {
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->UpdateContentAverageTint(0.0f, GetRatio(eIngredientCategory::POWDER), GetAverageTint());
    }
}
