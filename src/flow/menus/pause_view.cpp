/*
 * Loading this view pauses the game through PauseManager and closing it resumes, so the two calls
 * must stay paired. In between, button events reach OnNotify, which flips the saved voice-over
 * setting or asks MinigameManager to force the activity's end. The derived view adds its own step
 * to the same press.
 */
#include "flow/menus/pause_view.h"

#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "persistence/save/save_manager.h"

void PauseView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_ToggleVO", m_ToggleVO, Required);
    fields.Add("m_WorlMapButton", m_WorlMapButton, Required);
}

void PauseView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    PauseManager::Instance().Pause();
    m_ToggleVO->RegisterObserver(this);
    m_WorlMapButton->RegisterObserver(this);
}

void PauseView::OnViewClosed() {
    View::OnViewClosed();
    PauseManager::Instance().Resume();
}

void PauseView::OnNotify(ISubject& sender, const Boxed& args) {
    View::OnNotify(sender, args);
    if (m_ToggleVO->IsFired(sender, args)) {
        SaveManager& saves = SaveManager::Instance();
        saves.SetIsVOSFXOn(!saves.IsVOSFXOn());
    } else if (m_WorlMapButton->IsFired(sender, args)) {
        MinigameManager::Instance().ForceMinigameEnd();
    }
}

void WorldMapPauseView::OnNotify(ISubject& sender, const Boxed& args) {
    // The base runs first, so the end is requested while the current activity id is still set.
    PauseView::OnNotify(sender, args);
    if (m_WorlMapButton->IsFired(sender, args)) {
        MinigameManager::Instance().SetCurrentMiniGameId(WorldMap::eMiniGameId::NONE);
    }
}
