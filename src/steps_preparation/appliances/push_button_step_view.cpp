/*
 * Runs the child's attempts at a push-button appliance. The selected appliance reports to
 * OnNotify, which passes taps and end states on as step events and uses the boolean result to
 * finish the step or to start another try. A failure goes from OnFail through a timer in OnUpdate
 * to StartReset and the flash, and ends in Reset, which prepares the same appliance and item
 * again. m_FailEventSent holds from the first failure until that Reset, so the chain runs once per
 * attempt.
 */
#include "steps_preparation/appliances/push_button_step_view.h"

#include "cooking/appliances/push_button_appliance_tool.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/feedback/baking_flash.h"

void PushButtonStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_FlashAnimation", m_FlashAnimation);
}

void PushButtonStepView::TakeAppliance(PushButtonApplianceTool& appliance) {
    // The item must outlive the appliance it sits in.
    if (m_Item) {
        m_Item->Owner().SetParent(&Owner());
    }
    // Taking the current appliance again must not destroy it; only a different one is let go, and
    // it stops notifying this view before it is destroyed.
    if (m_SelectedAppliance && m_SelectedAppliance.Get() != &appliance) {
        m_SelectedAppliance->UnregisterObserver(*this);
        Destroy(&m_SelectedAppliance->Owner());
    }
    m_SelectedAppliance = &appliance;
    appliance.RegisterObserver(*this);
    appliance.Owner().SetParent(&Owner());
    // One that the recipe kept from an earlier step may have been hidden there.
    appliance.Owner().SetActive(true);
}

void PushButtonStepView::ReplaceAppliance(ApplianceTool* applianceTool) {
    RecipeStepView::ReplaceAppliance(applianceTool);
    InitAppliance(applianceTool);
}

void PushButtonStepView::RescaleDessert() {
    // Needs the item, the appliance and its dessert space together, so a call made before all are
    // there does nothing.
    if (m_Item && m_SelectedAppliance && m_SelectedAppliance->DessertSpace()) {
        ApplianceItemFitting::Rescale(*m_Item, *m_SelectedAppliance->DessertSpace(), FittingRule());
    }
}

void PushButtonStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    // Subjects other than the current appliance are left to the base class, so a late message from
    // a replaced one cannot finish or fail the step.
    if (!m_SelectedAppliance || &sender != static_cast<ISubject*>(m_SelectedAppliance.Get())) {
        return;
    }
    // The boolean decides how the step goes on, while the state below only hides the selection
    // button and sends the event. A FAIL state by itself therefore starts no reset.
    if (const bool* success = args.TryAs<bool>()) {
        *success ? OnSuccess() : OnFail();
    } else if (const auto* state = args.TryAs<PushButtonApplianceTool::eState>()) {
        if (*state == PushButtonApplianceTool::eState::FAIL) {
            HideApplianceSelectionButton();
            SendEvent(Events().fail);
        } else if (*state == PushButtonApplianceTool::eState::SUCCESS) {
            HideApplianceSelectionButton();
            SendEvent(Events().success);
        }
    } else if (args == PushButtonApplianceTool::eActionEvent::TAP) {
        SendEvent(Events().tap, m_SelectedAppliance.Get());
    }
}

void PushButtonStepView::OnSuccess() {
    // Through the step's finish, so that its end actions, outro and saves run too.
    OnStepFinish();
}

void PushButtonStepView::OnFail() {
    // A repeated failure would otherwise start the one-second wait over again.
    if (m_FailEventSent) {
        return;
    }
    m_FailEventSent = true;
    m_ResetTimer = WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON;
}

void PushButtonStepView::OnUpdate() {
    RecipeStepView::OnUpdate();
    // A timer at or below zero means that no reset is waiting. Paused frames do not count towards
    // the wait.
    if (PauseManager::IsPaused() || m_ResetTimer <= 0.0f) {
        return;
    }
    m_ResetTimer -= Time::Delta();
    // True only in the frame that crosses zero: 0.01 - 0.016 gives -0.006, the reset starts, and
    // the test above stops the following frames.
    if (m_ResetTimer <= 0.0f) {
        StartReset();
    }
}

void PushButtonStepView::StartReset() {
    // Without a flash the appliance would wait for good.
    if (!m_FlashAnimation) {
        Reset();
        return;
    }
    m_FlashAnimation->Play({this, &PushButtonStepView::Reset});
}

void PushButtonStepView::Reset() {
    RecipeStepView::Reset();
    if (m_SelectedAppliance) {
        // Init follows Reset because it hands the item to the appliance again for the next try.
        m_SelectedAppliance->Reset();
        m_SelectedAppliance->Init(m_Item.Get());
    }
    ShowApplianceSelectionButton();
    // Shown again only when there is another appliance to switch to.
    InitializeApplianceToolSelectionButton(m_SelectedAppliance.Get());
    m_FailEventSent = false;
}

void PushButtonStepView::OnHideCompleted() {
    RecipeStepView::OnHideCompleted();
    if (m_Item) {
        // Once the step is hidden the item leaves the view's hierarchy, so that it does not share
        // the fate of its parent.
        m_Item->Owner().SetParent(nullptr);
    }
}

void PushButtonStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    m_Item = nullptr;
    if (m_SelectedAppliance) {
        // The recipe may keep the appliance for a later step, and it must not go on notifying a
        // view that is gone.
        m_SelectedAppliance->UnregisterObserver(*this);
    }
    m_SelectedAppliance = nullptr;
}
