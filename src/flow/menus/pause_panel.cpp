/*
 * Pauses the game while a side panel is open and lays an overlay behind it. Opening pauses and
 * shows the overlay, closing or hiding removes the overlay, and destroying the panel resumes the
 * game. The home button records that it was pressed and tells the observers to start closing;
 * CustomPausePanel also ends the minigame.
 */
#include "flow/menus/pause_panel.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "input_ui/scene_ui/ui_button.h"

void PausePanel::Describe(Fields& fields) {
    SidePanel::Describe(fields);
    fields.Add("m_Overlay", m_Overlay);
    fields.Add("m_OpenButtonPanel", m_OpenButtonPanel);
    fields.Add("m_HomeButton", m_HomeButton);
    fields.Add("m_VoiceOverButton", m_VoiceOverButton);
    fields.Add("m_OpenClip", m_OpenClip);
    fields.Add("m_CloseClip", m_CloseClip);
}

void PausePanel::OnStart() {
    SidePanel::OnStart();
    ShowOverlay(false);
    if (m_OpenButtonPanel) {
        m_OpenButtonPanel->Open();
        AudioManager::Instance().PlaySFX(m_OpenClip);
    }
}

void PausePanel::OnDestroy() {
    SidePanel::OnDestroy();
    // Closing does not resume in this class, so a pause still in force is lifted here, or it would
    // outlast the panel.
    if (PauseManager::IsPaused()) {
        PauseManager::Instance().Resume();
    }
}

void PausePanel::Close() {
    // Checked before the base call, which may change the state, so that closing a closed panel
    // makes no sound.
    if (m_State != eState::CLOSED) {
        AudioManager::Instance().PlaySFX(m_CloseClip);
    }
    SidePanel::Close();
}

void PausePanel::OnNotify(ISubject& sender, const Boxed& args) {
    SidePanel::OnNotify(sender, args);
    if (UIButtonExtensions::IsFired(m_HomeButton, sender, args)) {
        // Set before the observers are notified, so they can already read which button caused the
        // closing.
        IsHomeButtonPressed = true;
        OnNavigationButtonClicked();
    }
}

// The pause comes before the slide, which it would otherwise freeze.
void PausePanel::OnPreOpen() {
    SidePanel::OnPreOpen();
    PauseManager::Instance().Pause();
    ShowOverlay(true);
}

void PausePanel::OnPreHide() {
    SidePanel::OnPreHide();
    // Hiding runs the post-close step directly, so the overlay goes at once.
    OnPostClose();
}

void PausePanel::OnPostClose() {
    SidePanel::OnPostClose();
    ShowOverlay(false);
}

void PausePanel::OnNavigationButtonClicked() {
    NotifyObservers(ePanelEvent::START_CLOSING);
}

void PausePanel::ShowOverlay(bool isShown) {
    if (m_Overlay) {
        m_Overlay->SetActive(isShown);
    }
}

void CustomPausePanel::OnNavigationButtonClicked() {
    // The observers hear that the panel is closing before the minigame is ended.
    PausePanel::OnNavigationButtonClicked();
    MinigameManager::Instance().ForceMinigameEnd();
}
