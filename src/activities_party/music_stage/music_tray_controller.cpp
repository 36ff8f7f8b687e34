#include "activities_party/music_stage/music_tray_controller.h"

#include "core/pause/pause_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/frame.h"
#include "trays/step_tray/step_scroll_data.h"
#include "trays/step_tray/tray_data_controller.h"

void MusicTrayController::OnUpdate() {
    // The request tray's own pass is replaced, not run before this one.
    CustomTrayController::OnUpdate();
    if (PauseManager::IsPaused()) {
        return;
    }
    m_PulseTimer += Time::Delta();
    if (m_PulseTimer < m_TimeBetweenPulse) {
        return;
    }
    m_PulseTimer -= m_TimeBetweenPulse;
    if (!m_Requests.empty()) {
        PulseRequestedTracks();
    } else if (m_ShouldRandomPulse) {
        PulseRandomItem();
    } else if (m_ShouldPulseTray) {
        PulseTray();
    }
}

void MusicTrayController::PulseRequestedTracks() {
    const bool stopOthers = m_Requests.size() == 1;
    for (const RequestItemPtr& request : m_Requests) {
        if (!request || request->IsAccomplished()) {
            StopPulsingItems(false);
            continue;
        }
        const StepScrollData* shown = m_TrayDataController ? m_TrayDataController->GetCurrentScrollData() : nullptr;
        if (shown != nullptr && Strings::Contains(shown->ID(), request->RequestType())) {
            PulseItem(request->RequestValue(), stopOthers);
        }
    }
}
