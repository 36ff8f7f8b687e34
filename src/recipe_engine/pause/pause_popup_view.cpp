/*
 * Ties the popup's opening and closing to the slide of its drawer. The two Start methods only set
 * the drawer moving; the base view's own sequence follows once OnNotify hears that the drawer is
 * OPENED or CLOSED. A drawer that closes of its own accord takes the other way round: OnNotify
 * triggers CLOSING_ACTION on the flow. The child's choice is read from the panel at the very end
 * and leaves in m_Parameters.
 */
#include "recipe_engine/pause/pause_popup_view.h"

#include "audio/audio_manager.h"
#include "flow/menus/pause_panel.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/pause/pause_panel_controller.h"
#include "recipe_engine/step_navigation.h"

void PausePopupView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_PausePanel", m_PausePanel, Required);
    fields.Add("m_VoiceOverButton", m_VoiceOverButton, Required);
    fields.Add("m_DisableVoiceOverSprite", m_DisableVoiceOverSprite, Required);
}

void PausePopupView::OnCreate() {
    View::OnCreate();
    UpdateVoiceOverSprite();
    m_PausePanel->RegisterObserver(*this);
    m_VoiceOverButton->RegisterObserver(*this);
}

void PausePopupView::StartOpeningSequence() {
    m_IsOpening = true;
    m_PausePanel->Open();
}

void PausePopupView::StartClosingSequence() {
    m_IsClosing = true;
    if (m_PausePanel->State() == SidePanel::eState::CLOSED) {
        // The child resumed by closing the drawer itself: it has nothing left to slide.
        OnPanelClosed();
        return;
    }
    m_PausePanel->Close();
}

void PausePopupView::OnNotify(ISubject& sender, const Boxed& args) {
    View::OnNotify(sender, args);
    if (UIButtonExtensions::IsFired(m_VoiceOverButton, sender, args)) {
        AudioManager& audio = AudioManager::Instance();
        audio.EnableVO(!audio.IsVOEnabled());
        UpdateVoiceOverSprite();
        return;
    }
    // Compared as ISubject, the type the sender comes in, so that both sides are the same base
    // address.
    if (&sender != static_cast<ISubject*>(m_PausePanel.Get())) {
        return;
    }
    if (args == PausePanel::ePanelEvent::START_CLOSING) {
        FlowManager::Instance().TriggerAction(CLOSING_ACTION);
    } else if (args == SidePanel::eState::OPENED && m_IsOpening) {
        // Cleared first, so that a later OPENED doesn't start the base sequence again.
        m_IsOpening = false;
        View::StartOpeningSequence();
    } else if (args == SidePanel::eState::CLOSED) {
        if (m_IsClosing) {
            OnPanelClosed();
        } else {
            // Resuming closes the drawer from inside: the flow must still take the popup off its stack.
            FlowManager::Instance().TriggerAction(CLOSING_ACTION);
        }
    }
}

// Acts only in the CLOSING state. The choice must be in m_Parameters before the base sequence
// starts; previous wins over home, and resuming leaves the key unset.
void PausePopupView::OnPanelClosed() {
    if (State() != eStateId::CLOSING) {
        return;
    }
    if (!m_Parameters) {
        m_Parameters = MakeTable();
    }
    if (m_PausePanel->IsPreviousButtonPressed) {
        m_Parameters->Set(StepNavigation::STEP_NAVIGATION_KEY, StepNavigation::PREVIOUS_STEP);
    } else if (m_PausePanel->IsHomeButtonPressed) {
        OnHomeButtonPressed();
    }
    View::StartClosingSequence();
}

void PausePopupView::OnHomeButtonPressed() {
    m_Parameters->Set(StepNavigation::STEP_NAVIGATION_KEY, QUIT_STEP);
    if (!PausePanelController::IsInstanceNull()) {
        Destroy(&PausePanelController::Instance().Owner());
    }
}

// The sprite marks the voice as off, so it is active exactly when EnableVO was last given false.
void PausePopupView::UpdateVoiceOverSprite() {
    if (!AudioManager::IsInstanceNull()) {
        m_DisableVoiceOverSprite->Owner().SetActive(!AudioManager::Instance().IsVOEnabled());
    }
}
