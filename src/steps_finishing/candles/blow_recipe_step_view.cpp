/*
 * Shows a saved cake and follows the blow controller until its candles are out. LoadStep finds or
 * rebuilds the cake, collects the flames from its anchors, sets the layer and only then starts the
 * microphone. During play OnUpdate polls the controller, sends the completion event and moves the
 * recipe on, while OnNotify passes on an inactivity ending as an event of its own. The intro voice
 * is held back until the microphone has been shown.
 */
#include "steps_finishing/candles/blow_recipe_step_view.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/cake/cake.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "steps_finishing/candles/blow_controller.h"
#include "steps_preparation/adding/recipe_item_anchor.h"

namespace {

/// The candle's flame clip, on the candle or below it.
ClipPlayer* FlameOf(Referable* candle) {
    // The item may be an object or a component. A null item fails both casts and gives no flame.
    auto* object = dynamic_cast<SceneObject*>(candle);
    if (object == nullptr) {
        if (auto* component = dynamic_cast<Component*>(candle)) {
            object = &component->Owner();
        }
    }
    return object != nullptr ? object->GetComponentInChildren<ClipPlayer>(true) : nullptr;
}

} // namespace

void BlowSceneSetup::Describe(Fields& fields) {
    EatSceneSetup::Describe(fields);
    fields.Add("m_MicrophoneAnchor", m_MicrophoneAnchor);
}

void BlowRecipeStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    // Optional: a step without one shows its cake and candles, and nothing blows them out.
    fields.Add("m_BlowController", m_BlowController, Required);
}

BlowSceneSetup* BlowRecipeStepView::CustomSceneSetup() const {
    return dynamic_cast<BlowSceneSetup*>(GetSceneSetup());
}

// Loading.

void BlowRecipeStepView::LoadStep() {
    RecipeStepView::LoadStep();
    const TablePtr& parameters = GetStep() != nullptr ? GetStep()->StepParameters() : nullptr;
    const Boxed entityKey = parameters ? parameters->Get(ENTITY_KEY) : Boxed();
    // A missing step parameter becomes an empty id, and LoadCake then keeps the dessert the recipe
    // already has.
    LoadCake(entityKey.IsNull() ? std::string() : entityKey.ToString());
    RegisterRecipeItemWithSceneSetup();
    SetLayer();
    // The microphone comes last: a permission answer may put the candles out at once, and flames
    // registered after that would never be played.
    InitMicrophone();
}

void BlowRecipeStepView::LoadCake(const std::string& entityId) {
    const RecipeStep* step = GetStep();
    const RecipeManager::ItemTable* desserts = RecipeManager::Instance().DessertsInRecipe();
    const std::string dessertId = step != nullptr ? step->RecipeStepDessert() : std::string();
    m_RecipeItem = desserts != nullptr && desserts->contains(dessertId) ? desserts->at(dessertId).As<Cake>() : nullptr;
    const auto record =
        entityId.empty() ? nullptr : DataManager::Instance().GetPersistentData<CakeEntityData>(entityId);
    // Without a usable record the recipe's own cake, if there is one, stays in place.
    if (!record || record->CakeType().empty()) {
        return;
    }
    ReplaceCake(record->CakeType(), entityId);
}

// Swaps the recipe's cake for a new one of the recorded type. The old one leaves the step and the
// recipe's persistent items before it is destroyed, so neither keeps a cake that is gone.
void BlowRecipeStepView::ReplaceCake(const std::string& cakeType, const std::string& entityId) {
    RecipeManager& recipes = RecipeManager::Instance();
    if (m_RecipeItem) {
        Cake& recipeCake = *m_RecipeItem;
        recipeCake.Owner().SetActive(false);
        UnregisterRecipeItem(recipeCake);
        recipes.RemovePersistentItem(BakingEnums::eComponentTypes::DESSERT, CAKE_KEY);
        // If no new cake can be made, this stays null: the later loading steps skip the cake, no
        // flame is registered, and the step counts as blown out once it plays.
        m_RecipeItem = nullptr;
        DestroyNow(&recipeCake.Owner());
        // Unloading comes after the destruction, since assets the old cake still used would not be
        // unused before it.
        Assets::UnloadUnused();
    }
    // The type is the last part of the path: a type "Round" would load
    // "Prefabs/GameScene/Dessert/Cakes/Round".
    const SceneObject* original = Assets::LoadTemplate(CAKES_PATH + cakeType);
    Cake* cake = original != nullptr ? Instantiate(*original).GetComponent<Cake>() : nullptr;
    if (cake == nullptr) {
        Log::Error("** BlowRecipeStepView LoadCake: there is no cake at {}{}", CAKES_PATH, cakeType);
        return;
    }
    cake->Owner().SetParent(&recipes.Owner());
    cake->Owner().SetActive(true);
    cake->SetItemID(entityId);
    // Takes over the key freed above, so later lookups of "Cake" find the rebuilt one.
    recipes.AddPersistentItem(BakingEnums::eComponentTypes::DESSERT, CAKE_KEY, *cake);
    m_RecipeItem = cake;
    if (const BlowSceneSetup* setup = CustomSceneSetup(); setup != nullptr && setup->DessertAnchor() != nullptr) {
        const Transform& anchor = *setup->DessertAnchor();
        cake->GetTransform().SetPosition(anchor.Position());
        cake->GetTransform().SetLocalScale(anchor.LocalScale());
        RegisterRecipeItem(*cake, anchor.Position(), anchor.LocalScale(), true, true);
    }
    cake->Load(entityId);
    cake->SetWorldMapObjectId(entityId);
}

void BlowRecipeStepView::RegisterRecipeItemWithSceneSetup() {
    if (!m_RecipeItem) {
        return;
    }
    const BlowSceneSetup* setup = CustomSceneSetup();
    if (setup != nullptr && setup->DessertAnchor() != nullptr) {
        const Transform& anchor = *setup->DessertAnchor();
        RegisterRecipeItem(*m_RecipeItem, anchor.Position(), anchor.LocalScale(), true, false);
    }
    for (RecipeItemAnchor* anchor : m_RecipeItem->Owner().GetComponentsInChildren<RecipeItemAnchor>(true)) {
        // An empty anchor, or a candle without a flame, has nothing to blow out.
        ClipPlayer* flame = FlameOf(anchor->Item());
        if (flame != nullptr) {
            m_BlowController->AddCandleAnimation(*flame);
        }
    }
}

// Changes only the renderers present at this moment, which is why it runs after the cake has been
// loaded.
void BlowRecipeStepView::SetLayer() {
    if (!m_RecipeItem) {
        return;
    }
    const int layer = Layers::Named(CAKE_LAYER);
    for (Renderer* renderer : m_RecipeItem->Owner().GetComponentsInChildren<Renderer>(true)) {
        renderer->Owner().SetLayer(layer);
    }
}

void BlowRecipeStepView::InitMicrophone() {
    // Without an anchor the controller still runs, as on a device without a microphone, so that the candles go out.
    const BlowSceneSetup* setup = CustomSceneSetup();
    // The anchor must be set first, because with permission already granted the microphone is
    // created inside InitMicrophone.
    m_BlowController->SetMicrophoneAnchor(setup != nullptr ? setup->MicrophoneAnchor() : nullptr);
    m_BlowController->InitMicrophone();
}

// Playing.

void BlowRecipeStepView::PlayIntroVOs() {
    // The intro waits for the microphone to be in view, and does not play at all without one.
    if (m_PlayedIntroVOs || !m_BlowController->HasShownMicrophone()) {
        return;
    }
    m_PlayedIntroVOs = true;
    RecipeStepView::PlayIntroVOs();
}

void BlowRecipeStepView::OnUpdate() {
    RecipeStepView::OnUpdate();
    if (PauseManager::IsPaused()) {
        return;
    }
    // The candles can go out while the step still loads, on a refused permission; the step moves on once it plays.
    if (m_BlowController->IsBlowCompleted() && !m_BlowComplete && m_StepState == eStepState::PLAYING) {
        SendEvent(EVENT_BLOW_COMPLETE);
        OnNextStep();
        m_BlowComplete = true;
    }
    if (m_BlowController->HasShownMicrophone() && !m_PlayedIntroVOs && m_StepState == eStepState::PLAYING) {
        PlayIntroVOs();
    }
}

void BlowRecipeStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    // The controller notifies on inactivity alone, which includes the short delay without a
    // microphone. The completion event still follows from OnUpdate, so such an ending can give
    // both events.
    if (dynamic_cast<BlowController*>(&sender) != nullptr) {
        SendEvent(EVENT_BLOW_INACTIVITY);
    }
}
