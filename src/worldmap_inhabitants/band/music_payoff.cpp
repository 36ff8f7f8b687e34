/*
 * Plays the map's step after a minigame. PlayProgressionSequence reads the ending from the current
 * view; a success starts a timer, which OnUpdate drives and which ends in OnMusicBandShown, while
 * other endings complete the step at once. Whichever way it goes, CompleteProgression is called.
 */
#include "worldmap_inhabitants/band/music_payoff.h"

#include "activities_party/music_stage/world_map_band_controller.h"
#include "core/logging/deorvik.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "worldmap_inhabitants/band/music_band_entity.h"

void MusicPayoff::OnStart() {
    Payoff::OnStart();
    m_MovementTimer.SetIsHandlingPauseManager(true);
    m_MovementTimer.m_OnDone = {this, &MusicPayoff::OnMusicBandShown};
}

void MusicPayoff::OnUpdate() {
    m_MovementTimer.Update();
}

bool MusicPayoff::HasRequirementBeenFilled() {
    // The base check still runs, but its answer is dropped, so the requirement always counts as
    // filled.
    static_cast<void>(Payoff::HasRequirementBeenFilled());
    return true;
}

void MusicPayoff::PlayProgressionSequence() {
    const FlowManager* flow = FlowManager::Find();
    const View* view = flow != nullptr ? flow->CurrentView() : nullptr;
    const Boxed ending = view != nullptr ? view->GetParameter(MinigameManager::END_FLOW_EVENT_KEY) : Boxed();
    if (ending.IsNull()) {
        // Left pending, the step would keep the map's touches blocked for good.
        Deorvik::LogWarning("**MusicPayoff::PlayProgressionSequence: the view has no EndFlowEvent");
        CompleteProgression();
        return;
    }
    if (ending == MinigameManager::eEndFlowEvents::SUCCESS) {
        m_MovementTimer.Start(MOVEMENT_SECONDS);
    } else {
        CompleteProgression();
    }
}

void MusicPayoff::OnMusicBandShown() {
    const MusicBandEntity* entity = MusicBandEntity::Find();
    auto* band = entity != nullptr ? dynamic_cast<WorldMapBandController*>(entity->Band()) : nullptr;
    // The band may be playing already, started by MusicBandEntity on loading a dirty record, and
    // is then left alone. Without a band the step still completes.
    if (band != nullptr && !band->IsPlaying()) {
        band->PlayBand(true);
    }
    CompleteProgression();
}
