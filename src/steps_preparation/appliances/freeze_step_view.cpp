#include "steps_preparation/appliances/freeze_step_view.h"

#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/feedback/baking_flash.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/appliances/appliance_item_fitting.h"
#include "steps_preparation/appliances/appliance_recipe_steps.h"
#include "steps_preparation/appliances/freezer.h"

void FreezeStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_FlashAnimation", m_FlashAnimation);
}

FreezeRecipeStep* FreezeStepView::GetStep() const {
    return dynamic_cast<FreezeRecipeStep*>(RecipeStepView::GetStep());
}

void FreezeStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    if (RecipeManager::IsInstanceNull()) {
        return;
    }
    RecipeManager& manager = RecipeManager::Instance();
    const RecipeStep* step = manager.GetCurrentRecipeStep();
    RecipeItem* item = step ? manager.GetRecipeItem(step->RetrieveComponentIDByTag(DEFAULT_TARGET_TAG)) : nullptr;
    m_FreezingItem = item;
    // Out of sight until a freezer holds it.
    if (item) {
        item->Owner().SetActive(false);
    }
}

void FreezeStepView::InitAppliance(ApplianceTool* applianceTool) {
    if (auto* freezer = dynamic_cast<Freezer*>(applianceTool)) {
        if (m_FreezingItem) {
            m_FreezingItem->Owner().SetParent(&Owner());
        }
        if (m_SelectedAppliance && m_SelectedAppliance.Get() != freezer) {
            m_SelectedAppliance->UnregisterObserver(*this);
            Destroy(&m_SelectedAppliance->Owner());
        }
        m_SelectedAppliance = freezer;
        freezer->RegisterObserver(*this);
        freezer->Owner().SetParent(&Owner());
        // One that the recipe kept from an earlier step may have been hidden there.
        freezer->Owner().SetActive(true);
        SetDessert();
        freezer->Init(m_FreezingItem.Get());
        SendEvent(EVENT_FREEZER_FREEZING);
        InitializeApplianceToolSelectionButton(freezer);
        PlayApplianceVOs(*freezer);
    }
    RecipeStepView::InitAppliance(applianceTool);
}

void FreezeStepView::ReplaceAppliance(ApplianceTool* applianceTool) {
    RecipeStepView::ReplaceAppliance(applianceTool);
    InitAppliance(applianceTool);
}

void FreezeStepView::PlayApplianceVOs(ApplianceTool& appliance) {
    RecipeStep* step = RecipeStepView::GetStep();
    if (!step) {
        return;
    }
    const RecipeStep::VOGroupTable& prompts = step->PromptVOs();
    if (prompts.contains(PROMPT_FREEZER_BASIC) && prompts.contains(PROMPT_FREEZER_ENHANCED)) {
        const bool isImproved = dynamic_cast<ImprovedFreezer*>(&appliance) != nullptr;
        step->SetCurrentPromptKey(isImproved ? PROMPT_FREEZER_ENHANCED : PROMPT_FREEZER_BASIC);
    } else if (prompts.contains(PROMPT_FREEZER)) {
        step->SetCurrentPromptKey(PROMPT_FREEZER);
    }
}

void FreezeStepView::SetDessert() {
    if (!m_FreezingItem || !m_SelectedAppliance) {
        return;
    }
    SceneObject& object = m_FreezingItem->Owner();
    if (Transform* anchor = m_SelectedAppliance->DessertAnchor()) {
        object.SetParent(&anchor->Owner(), false);
    }
    object.GetTransform().SetLocalPosition(Vector3{});
    object.GetTransform().SetLocalEulerAngles(Vector3{});
    object.GetTransform().SetLocalScale(Vector3{1.0f});
    object.SetActive(true);
    m_FreezingItem->DesactivateShadow();
    RescaleDessert();
}

void FreezeStepView::RescaleDessert() {
    if (m_FreezingItem && m_SelectedAppliance && m_SelectedAppliance->DessertSpace()) {
        ApplianceItemFitting::Rescale(*m_FreezingItem, *m_SelectedAppliance->DessertSpace(),
                                      ApplianceItemFitting::eRule::WIDTH_FIRST);
    }
}

void FreezeStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    if (!m_SelectedAppliance || &sender != static_cast<ISubject*>(m_SelectedAppliance.Get())) {
        return;
    }
    if (const bool* success = args.TryAs<bool>()) {
        *success ? OnSuccess() : OnFail();
    } else if (const auto* state = args.TryAs<PushButtonApplianceTool::eState>()) {
        if (*state == PushButtonApplianceTool::eState::FAIL) {
            HideApplianceSelectionButton();
            SendEvent(EVENT_FREEZER_FAIL);
        } else if (*state == PushButtonApplianceTool::eState::SUCCESS) {
            HideApplianceSelectionButton();
            SendEvent(EVENT_FREEZER_SUCCESS);
        }
    } else if (args == PushButtonApplianceTool::eActionEvent::TAP) {
        SendEvent(EVENT_FREEZER_TAP, m_SelectedAppliance.Get());
    }
}

void FreezeStepView::OnSuccess() {
    // Through the step's finish, so that its end actions, outro and saves run too.
    OnStepFinish();
}

void FreezeStepView::OnFail() {
    if (m_FailEventSent) {
        return;
    }
    m_FailEventSent = true;
    m_ResetTimer = WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON;
}

void FreezeStepView::OnUpdate() {
    RecipeStepView::OnUpdate();
    if (PauseManager::IsPaused() || m_ResetTimer <= 0.0f) {
        return;
    }
    m_ResetTimer -= Time::Delta();
    if (m_ResetTimer <= 0.0f) {
        StartReset();
    }
}

void FreezeStepView::StartReset() {
    // Without a flash the freezer would wait for good.
    if (!m_FlashAnimation) {
        Reset();
        return;
    }
    m_FlashAnimation->Play({this, &FreezeStepView::Reset});
}

void FreezeStepView::Reset() {
    RecipeStepView::Reset();
    if (m_SelectedAppliance) {
        m_SelectedAppliance->Reset();
        m_SelectedAppliance->Init(m_FreezingItem.Get());
    }
    ShowApplianceSelectionButton();
    // Shown again only when there is another appliance to switch to.
    InitializeApplianceToolSelectionButton(m_SelectedAppliance.Get());
    m_FailEventSent = false;
}

void FreezeStepView::OnHideCompleted() {
    RecipeStepView::OnHideCompleted();
    if (m_FreezingItem) {
        m_FreezingItem->Owner().SetParent(nullptr);
    }
}

void FreezeStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    m_FreezingItem = nullptr;
    if (m_SelectedAppliance) {
        m_SelectedAppliance->UnregisterObserver(*this);
    }
    m_SelectedAppliance = nullptr;
}
