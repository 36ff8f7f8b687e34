#include "worldmap/screen/back_to_world_map.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "goals/requests/request_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "video/sign_language/video_window_manager.h"

void BackToWorldMap::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_BackButton", m_BackButton, Required);
}

void BackToWorldMap::OnBackButtonClicked() {
    m_BackButton->ButtonFiredResponse.Remove(this, &BackToWorldMap::OnBackButtonClicked);
    RequestManager& requests = RequestManager::Instance();
    requests.SetRequestItemsUnaccomplished(requests.GetRequest(MinigameManager::Instance().CurrentRequestID()));
    MinigameManager::Instance().EndMinigame(MakeTable({{"STEP_NAVIGATION_KEY", "QUIT_STEP"}}));
    if (VideoWindowManager* window = VideoWindowManager::Find(); window && window->IsVideoPlaying()) {
        window->Stop();
    }
}

void BackToWorldMap::OnCreate() {
    m_BackButton->ButtonFiredResponse.Add(this, &BackToWorldMap::OnBackButtonClicked);
}

void BackToWorldMap::OnUpdate() {
    if (Input::WasPressed(eKey::Back)) {
        OnBackButtonClicked();
    }
}
