/*
 * Lets the player drink a slush that was saved earlier. LoadStep reads the entity id from the
 * step's parameters, puts the saved type of glass in place and restores its contents, all before
 * the base class loads. A reset refills the glass from the same saved entity, and finishing the
 * step marks both glass and record as empty and saves. The entity id links these stages, and
 * without one the recipe's glass is used as it is.
 */
#include "steps_finishing/drinking/custom_drink_step_view.h"

#include "cooking/bowls/mixtures/dynamic_liquid_mixture.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/slush/custom_slush_bowl.h"
#include "steps_finishing/slush/slush_entity_data.h"
#include "steps_finishing/slush/slush_mixture.h"

void CustomDrinkStepView::Describe(Fields& fields) {
    DrinkStepView::Describe(fields);
    fields.Add("m_SlushTexture", m_SlushTexture);
}

CustomSlushBowl* CustomDrinkStepView::SlushGlass() const {
    // Null both when there is no glass and when it is of another kind, so callers need a single
    // check.
    return dynamic_cast<CustomSlushBowl*>(m_Glass.Get());
}

void CustomDrinkStepView::LoadStep() {
    RecipeManager::Instance().LoadStepPersistantObject();
    const RecipeStep* step = GetStep();
    const TablePtr& parameters = step != nullptr ? step->StepParameters() : nullptr;
    const Boxed entityKey = parameters ? parameters->Get(ENTITY_KEY) : Boxed();
    m_EntityId = entityKey.IsNull() ? std::string() : entityKey.ToString();
    // This sets m_Glass, which SlushGlass reads on the next line.
    SetGlass(m_EntityId);
    CustomSlushBowl* glass = SlushGlass();
    if (glass == nullptr) {
        Log::Error("{}: the step's glass is not a saved slush glass.", Owner().Path());
        // The base step still loads, but without the full start ratio, the saved slush or the
        // prompt.
        DrinkStepView::LoadStep();
        return;
    }
    if (auto* mixture = dynamic_cast<DynamicLiquidMixture*>(glass->Mixture())) {
        // The drink starts full, and the mixture is told not to reset on start, so that the slush
        // restored below is kept.
        mixture->SetMixtureStartRatio(1.0f);
        mixture->SetResetMixtureOnStart(false);
    }
    // Stays on while the saved slush is restored; OnStepStarted turns it off again.
    glass->SetSkipAverageTint(true);
    m_StartRatio = 1.0f;
    RestoreSavedSlush();
    DrinkStepView::LoadStep();
    if (RecipeStep* current = GetStep()) {
        current->SetCurrentPromptKey(INACTIVITY_PROMPT_KEY);
    }
}

void CustomDrinkStepView::SetGlass(const std::string& entityId) {
    const RecipeStep* step = GetStep();
    RecipeManager& recipes = RecipeManager::Instance();
    const std::string glassId = step != nullptr ? step->RecipeStepBowl() : std::string();
    const RecipeManager::ItemTable* bowls = recipes.BowlsInRecipe();
    CustomSlushBowl* glass =
        bowls != nullptr && bowls->contains(glassId) ? bowls->at(glassId).As<CustomSlushBowl>() : nullptr;
    // An empty id is not looked up and counts as having no record.
    const auto record =
        entityId.empty() ? nullptr : DataManager::Instance().GetPersistentData<SlushEntityData>(entityId);
    const std::string currentType = glass != nullptr ? CustomSlushBowl::TemplateName(glass->Owner().Name()) : "";
    // With no glass in the recipe the current type is empty, so any recorded type is loaded. A
    // record of the type already in place changes nothing.
    if (record && !record->GlassType().empty() && record->GlassType() != currentType) {
        // The saved glass replaces the recipe's only when it loads: a glass that is gone from the game leaves the
        // recipe's own to drink from.
        auto* saved = RecipeAssetsLoader::LoadAssetItem<CustomSlushBowl>(record->GlassType(), GLASS_FOLDER);
        if (saved != nullptr) {
            if (glass != nullptr) {
                // The parent has to be taken over before the old glass is destroyed on the next
                // line.
                saved->Owner().SetParent(glass->Owner().Parent(), false);
                DestroyNow(&glass->Owner());
            }
            // The new glass takes the old id, so that a lookup by the step's bowl finds it.
            saved->SetItemID(glassId);
            recipes.AddPersistentItem(BakingEnums::eComponentTypes::BOWL, glassId, *saved);
            glass = saved;
        } else {
            Log::Warning("** CustomDrinkStepView SetGlass: the glass {} did not load; the recipe's glass stays",
                         record->GlassType());
        }
    }
    // Null is stored too when neither the recipe nor the record gave a glass; LoadStep then
    // reports it.
    m_Glass = glass;
    if (glass != nullptr) {
        glass->Owner().SetActive(true);
    }
}

void CustomDrinkStepView::RestoreSavedSlush() {
    CustomSlushBowl* glass = SlushGlass();
    if (glass == nullptr || m_EntityId.empty()) {
        return;
    }
    glass->LoadGlass(m_EntityId);
    // OnStepFinish uses this id to find the record that it marks as empty.
    glass->SetWorldMapObjectId(m_EntityId);
}

void CustomDrinkStepView::RegisterRecipeItemWithSceneSetup() {
    ShowItemAtDessertAnchor(false);
    ResumePrompt();
}

void CustomDrinkStepView::OnStepStarted() {
    if (CustomSlushBowl* glass = SlushGlass()) {
        glass->SetSkipAverageTint(false);
    }
    DrinkStepView::OnStepStarted();
}

void CustomDrinkStepView::ResetDrink() {
    m_StartRatio = 1.0f;
    CustomSlushBowl* glass = SlushGlass();
    auto* mixture = glass != nullptr ? dynamic_cast<SnackvaleSlushMixture*>(glass->Mixture()) : nullptr;
    if (mixture != nullptr) {
        // Filling stops before the mixture is reset, so that it does not go on during the refill.
        mixture->SetIsFilling(false);
    }
    m_DrinkIsFinished = false;
    HideResetButton();
    if (mixture != nullptr) {
        mixture->Reset(1.0f);
    }
    // Comes after the reset to full, which would otherwise act on the restored slush.
    RestoreSavedSlush();
    // The foam faded as the glass emptied: the full glass has it again.
    if (m_Glass && m_Glass->Icing() != nullptr) {
        SetIcingAlpha(1.0f);
    }
    StartDrinkHint();
    m_IsDrinking = false;
    // The counter is set to the whole drinking time, not to zero.
    m_ElapsedTimeDrinking = m_TimeDrinking;
    ResumePrompt();
    PlayCustomVO(COMPLETE_VO_KEY);
}

void CustomDrinkStepView::OnStepFinish() {
    if (CustomSlushBowl* glass = SlushGlass()) {
        glass->SetIsEmpty(true);
        // Empty unless RestoreSavedSlush set it; then only the glass is marked and nothing is
        // saved.
        const std::string& entityId = glass->WorldMapObjectId();
        if (const auto record =
                entityId.empty() ? nullptr : DataManager::Instance().GetPersistentData<SlushEntityData>(entityId)) {
            record->SetIsEmpty(true);
            // Marked as changed before the save, so that the save can pick it up.
            record->SetIsDirty(true);
            DataManager::Instance().SaveDataToDisk();
        }
    }
    DrinkStepView::OnStepFinish();
}
