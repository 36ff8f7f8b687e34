#include "steps_preparation/appliances/bake_step_view.h"

#include "cooking/gestures/baking_touchable_object.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/feedback/baking_flash.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/appliances/appliance_item_fitting.h"
#include "steps_preparation/appliances/appliance_recipe_steps.h"
#include "steps_preparation/appliances/oven.h"

void BakeStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_FlashAnimation", m_FlashAnimation);
}

BakeRecipeStep* BakeStepView::GetStep() const {
    return dynamic_cast<BakeRecipeStep*>(RecipeStepView::GetStep());
}

void BakeStepView::InitAppliance(ApplianceTool* applianceTool) {
    if (auto* oven = dynamic_cast<Oven*>(applianceTool)) {
        // The dessert must outlive the oven it sits in.
        if (m_Dessert) {
            m_Dessert->Owner().SetParent(&Owner());
        }
        if (m_SelectedAppliance && m_SelectedAppliance.Get() != oven) {
            m_SelectedAppliance->UnregisterObserver(*this);
            Destroy(&m_SelectedAppliance->Owner());
        }
        m_SelectedAppliance = oven;
        oven->RegisterObserver(*this);
        oven->Owner().SetParent(&Owner());
        // One that the recipe kept from an earlier step may have been hidden there.
        oven->Owner().SetActive(true);
        if (!m_Dessert) {
            LoadDessert();
        }
        oven->Init(m_Dessert.Get());
        SendEvent(EVENT_OVEN_HEATING);
        InitializeApplianceToolSelectionButton(oven);
    }
    RecipeStepView::InitAppliance(applianceTool);
    RecipeStepView::OnItemDisplayStarted();
}

void BakeStepView::ReplaceAppliance(ApplianceTool* applianceTool) {
    RecipeStepView::ReplaceAppliance(applianceTool);
    InitAppliance(applianceTool);
}

void BakeStepView::LoadDessert() {
    const RecipeStep* step = RecipeStepView::GetStep();
    if (!step || RecipeManager::IsInstanceNull()) {
        return;
    }
    RecipeItem* dessert = RecipeManager::Instance().GetRecipeItem(step->RetrieveComponentIDByTag(ITEM_TAG));
    if (!dessert || !m_SelectedAppliance) {
        return;
    }
    m_Dessert = dessert;
    // Inside the oven it cannot be dragged.
    for (BakingTouchableObject* touchable : dessert->Owner().GetComponentsInChildren<BakingTouchableObject>(true)) {
        touchable->SetIsActive(false);
    }
    SceneObject& object = dessert->Owner();
    object.SetActive(true);
    Transform* anchor = m_SelectedAppliance->DessertAnchor();
    if (anchor) {
        object.SetParent(&anchor->Owner(), false);
    }
    object.GetTransform().SetLocalPosition(Vector3{});
    object.GetTransform().SetLocalEulerAngles(Vector3{});
    object.GetTransform().SetLocalScale(Vector3{1.0f});
    RescaleDessert();
    const Vector3 displayPosition = anchor ? anchor->Position() : object.GetTransform().Position();
    RegisterRecipeItem(*dessert, displayPosition, object.GetTransform().LocalScale(), true, false);
}

void BakeStepView::RescaleDessert() {
    if (m_Dessert && m_SelectedAppliance && m_SelectedAppliance->DessertSpace()) {
        ApplianceItemFitting::Rescale(*m_Dessert, *m_SelectedAppliance->DessertSpace(),
                                      ApplianceItemFitting::eRule::SMALLER_OF_BOTH);
    }
}

void BakeStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    if (!m_SelectedAppliance || &sender != static_cast<ISubject*>(m_SelectedAppliance.Get())) {
        return;
    }
    if (const bool* success = args.TryAs<bool>()) {
        *success ? OnSuccess() : OnFail();
    } else if (const auto* state = args.TryAs<PushButtonApplianceTool::eState>()) {
        if (*state == PushButtonApplianceTool::eState::FAIL) {
            HideApplianceSelectionButton();
            SendEvent(EVENT_OVEN_FAIL);
        } else if (*state == PushButtonApplianceTool::eState::SUCCESS) {
            HideApplianceSelectionButton();
            SendEvent(EVENT_OVEN_SUCCESS);
        }
    } else if (args == PushButtonApplianceTool::eActionEvent::TAP) {
        SendEvent(EVENT_OVEN_TAP, m_SelectedAppliance.Get());
    }
}

void BakeStepView::OnSuccess() {
    // Through the step's finish, so that its end actions, outro and saves run too.
    OnStepFinish();
}

void BakeStepView::OnFail() {
    if (m_FailEventSent) {
        return;
    }
    m_FailEventSent = true;
    m_ResetTimer = WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON;
}

void BakeStepView::OnUpdate() {
    RecipeStepView::OnUpdate();
    if (PauseManager::IsPaused() || m_ResetTimer <= 0.0f) {
        return;
    }
    m_ResetTimer -= Time::Delta();
    if (m_ResetTimer <= 0.0f) {
        StartReset();
    }
}

void BakeStepView::StartReset() {
    // Without a flash the oven would wait for good.
    if (!m_FlashAnimation) {
        Reset();
        return;
    }
    m_FlashAnimation->Play({this, &BakeStepView::Reset});
}

void BakeStepView::Reset() {
    RecipeStepView::Reset();
    if (m_SelectedAppliance) {
        m_SelectedAppliance->Reset();
        m_SelectedAppliance->Init(m_Dessert.Get());
    }
    ShowApplianceSelectionButton();
    // Shown again only when there is another appliance to switch to.
    InitializeApplianceToolSelectionButton(m_SelectedAppliance.Get());
    m_FailEventSent = false;
}

void BakeStepView::OnHideCompleted() {
    RecipeStepView::OnHideCompleted();
    if (m_Dessert) {
        m_Dessert->Owner().SetParent(nullptr);
    }
}

void BakeStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    m_Dessert = nullptr;
    if (m_SelectedAppliance) {
        m_SelectedAppliance->UnregisterObserver(*this);
    }
    m_SelectedAppliance = nullptr;
}
