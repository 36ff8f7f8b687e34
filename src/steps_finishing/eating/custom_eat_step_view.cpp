/*
 * Adapts the eating step to a cake that may have a saved record. LoadStep widens the eaten area to
 * the whole cake before the photo is taken, OnStepStarted swaps the base's crumb colours for ones
 * drawn from the record, and OnStepFinish writes the eaten state to both cake and record. The
 * pulse follows the base's hint object through opening, touch and refill, so the order of the
 * calls to the base matters.
 */
#include "steps_finishing/eating/custom_eat_step_view.h"

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "flow/animation/hints/pulsing_hint_animation.h"
#include "input_ui/touch/touchable_component.h"
#include "persistence/records/data_manager.h"
#include "steps_finishing/cake/cake.h"
#include "steps_finishing/cake/cake_entity_data.h"

namespace {

constexpr float COLOR_SCALE = 255.0f;

struct sIcingColor {
    const char* id;
    float r;
    float g;
    float b;
};

// The array size must match the rows: a missing row would leave a null id, from which OnCreate
// cannot build a string key.
constexpr std::array<sIcingColor, 14> ICINGS = {{
    {"VanillaIcing", 235, 211, 189},
    {"ChocolateIcing", 78, 32, 9},
    {"BlueIcing", 78, 182, 252},
    {"LavenderIcing", 196, 168, 249},
    {"VioletIcing", 210, 140, 233},
    {"GrapeIcing", 141, 90, 161},
    {"RedIcing", 162, 0, 0},
    {"LimeIcing", 111, 196, 50},
    {"TurquoiseIcing", 64, 195, 180},
    {"OrangeIcing", 255, 113, 0},
    {"ApricotIcing", 255, 176, 71},
    {"PinkIcing", 219, 77, 121},
    {"LightPinkIcing", 255, 130, 180},
    {"LemonIcing", 219, 204, 59},
}};

} // namespace

void CustomEatStepView::Describe(Fields& fields) {
    EatStepView::Describe(fields);
    fields.Add("m_PulsingHintAnimation", m_PulsingHintAnimation, Required);
}

void CustomEatStepView::OnCreate() {
    EatStepView::OnCreate();
    for (const sIcingColor& icing : ICINGS) {
        ICING_COLORS.insert_or_assign(icing.id, Color{icing.r, icing.g, icing.b, 1.0f});
    }
}

Cake* CustomEatStepView::EatenCake() const {
    return m_RecipeItem ? m_RecipeItem.As<Cake>() : nullptr;
}

void CustomEatStepView::LoadStep() {
    EatStepView::LoadStep();
    Cake* cake = EatenCake();
    if (cake == nullptr) {
        if (m_RecipeItem) {
            Log::Warning("** CustomEatStepView LoadStep: {} is not a cake", m_RecipeItem->ItemID());
        }
        return;
    }
    // A cake's decorative anchor holds only its treats: what the photo stands in for is the whole cake.
    m_EatableParent = &cake->Owner();
    // The photo then holds exactly the cake's food parts, and the treats on top are eaten with it.
    const int eatable = Layers::Named(EATABLE_LAYER);
    for (SceneObject* food : {cake->EatablePartsAnchor(), cake->DecorativeAnchor()}) {
        for (Renderer* renderer :
             food != nullptr ? food->GetComponentsInChildren<Renderer>(true) : std::vector<Renderer*>()) {
            renderer->Owner().SetLayer(eatable);
        }
    }
    if (RecipeStep* step = GetStep()) {
        step->SetCurrentPromptKey(INACTIVITY_PROMPT_KEY);
    }
}

void CustomEatStepView::OnViewOpened() {
    RecipeStepView::OnViewOpened();
    if (m_EatHint) {
        m_EatHint->SetActive(true);
        m_PulsingHintAnimation->StartAnimation();
    }
}

void CustomEatStepView::OnStepStarted() {
    EatStepView::OnStepStarted();
    if (!m_RecipeItem) {
        return;
    }
    // Replaces the dessert colours the base has just set, so it has to come after the base call.
    SetCrumbColors(CrumbColorsOfRecord());
}

// The dessert's default colour comes first, then one entry per known icing: a default plus
// RedIcing, RedIcing and LimeIcing makes four entries, two of them red. Without a record only the
// default remains, and an empty list makes Crumbs use white.
std::vector<Color> CustomEatStepView::CrumbColorsOfRecord() const {
    std::vector<Color> colors;
    const auto* dessert = m_RecipeItem.As<Dessert>();
    if (dessert != nullptr) {
        colors.push_back(dessert->DefaultColor());
    }
    const Cake* cake = EatenCake();
    const auto record = cake != nullptr && !cake->WorldMapObjectId().empty()
                            ? DataManager::Instance().GetPersistentData<CakeEntityData>(cake->WorldMapObjectId())
                            : nullptr;
    if (!record || !record->IcingColors()) {
        return colors;
    }
    // An icing used twice weighs twice in the choice of a crumb's colour.
    for (const std::string& icingId : *record->IcingColors()) {
        if (!ICING_COLORS.contains(icingId)) {
            Log::Warning("** CustomEatStepView OnStepStarted: no crumb colour for the icing {}", icingId);
            continue;
        }
        const Color& icing = ICING_COLORS.at(icingId);
        // OrangeIcing with 255, 113, 0 becomes 1.0, about 0.44 and 0.0; only the division here
        // brings the table's values to the range the crumbs use.
        colors.push_back({icing.r / COLOR_SCALE, icing.g / COLOR_SCALE, icing.b / COLOR_SCALE, 1.0f});
    }
    return colors;
}

void CustomEatStepView::OnNotify(ISubject& sender, const Boxed& args) {
    // Must precede the base call, which deactivates the hint on the same touch: afterwards this
    // test would fail and the pulse would not be stopped.
    if (args == TouchableComponent::TouchableComponentState::TouchBegan && m_EatHint &&
        m_EatHint->IsActiveInHierarchy()) {
        m_PulsingHintAnimation->StopAnimation();
    }
    EatStepView::OnNotify(sender, args);
}

void CustomEatStepView::OnEatingCompleted() {
    EatStepView::OnEatingCompleted();
    PlayCustomVO(COMPLETE_VO_KEY);
}

void CustomEatStepView::ResetCanvas(bool generateCheckpoints) {
    EatStepView::ResetCanvas(generateCheckpoints);
    // Without an eatable parent the base returns early and does not show the hint, so the pulse is
    // not started either.
    if (m_EatableParent && m_EatHint) {
        m_PulsingHintAnimation->StartAnimation();
    }
}

void CustomEatStepView::OnStepFinish() {
    if (Cake* cake = EatenCake()) {
        // The cake itself is marked even when it has no saved record. The record is changed and
        // flagged dirty before the save, so that the save finds both.
        cake->SetEated(true);
        const std::string& entityId = cake->WorldMapObjectId();
        if (const auto record =
                entityId.empty() ? nullptr : DataManager::Instance().GetPersistentData<CakeEntityData>(entityId)) {
            record->SetEated(true);
            record->SetIsDirty(true);
            DataManager::Instance().SaveDataToDisk();
        }
    }
    EatStepView::OnStepFinish();
}
