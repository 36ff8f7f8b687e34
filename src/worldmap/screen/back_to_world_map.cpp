#include "worldmap/screen/back_to_world_map.h"

#include "audio/narrators/baking_vo_controller.h"
#include "core/pause/pause_manager.h"
#include "engine/base/per_app.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/minigames/minigame_manager.h"
#include "goals/requests/request_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch/touch_manager.h"
#include "recipe_engine/pause/baking_pause_panel_controller.h"
#include "video/sign_language/video_window_manager.h"

namespace {

/// The appliance menu and the pause button's container may both hear one press: only the first leaves.
struct LastLeaving {
    int64_t frame = -1;
};

} // namespace

void BackToWorldMap::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_BackButton", m_BackButton);
}

void BackToWorldMap::OnBackButtonClicked() {
    int64_t& leftOnFrame = PerApp<LastLeaving>::Get().frame;
    if (m_HasLeft || leftOnFrame == Time::FrameCount()) {
        return;
    }
    m_HasLeft = true;
    leftOnFrame = Time::FrameCount();
    if (m_BackButton) {
        m_BackButton->ButtonFiredResponse.Remove(this, &BackToWorldMap::OnBackButtonClicked);
    }
    MinigameManager& minigames = MinigameManager::Instance();
    RequestManager& requests = RequestManager::Instance();
    requests.SetRequestItemsUnaccomplished(requests.GetRequest(minigames.CurrentRequestID()));
    minigames.EndMinigame(MakeTable({{"STEP_NAVIGATION_KEY", "QUIT_STEP"}}));
    if (VideoWindowManager* window = VideoWindowManager::Find(); window && window->IsVideoPlaying()) {
        window->Stop();
    }
    if (minigames.CurrentModuleType() == MinigameManager::eGameModuleType::BAKING) {
        if (!BakingPausePanelController::IsInstanceNull()) {
            Destroy(&BakingPausePanelController::Instance().Owner());
        }
        // Between two steps no step is leaving, so none takes the recipe's narrator away with it: it would stay over
        // the map.
        if (!BakingVOController::IsInstanceNull()) {
            BakingVOController::Instance().UnloadVOWindow();
        }
    }
}

void BackToWorldMap::OnCreate() {
    if (m_BackButton) {
        m_BackButton->ButtonFiredResponse.Add(this, &BackToWorldMap::OnBackButtonClicked);
    }
}

void BackToWorldMap::OnDestroy() {
    if (m_BackButton && !m_HasLeft) {
        m_BackButton->ButtonFiredResponse.Remove(this, &BackToWorldMap::OnBackButtonClicked);
    }
    SubjectObserver::OnDestroy();
}

void BackToWorldMap::OnUpdate() {
    // Not while the game is paused (the pause popup answers for itself) or while the flow changes screens, when touches
    // are off and an action would be dropped.
    if (Input::WasPressed(eKey::Back) && !PauseManager::IsPaused() &&
        (TouchManager::IsInstanceNull() || TouchManager::Instance().IsHandlingTouches())) {
        OnBackButtonClicked();
    }
}
