/*
 * Plays a group of instruments as one band and saves their tracks. OnCreate indexes m_Band by
 * instrument id; calls that take an id go through that index and do nothing, or give an empty
 * result, for an unknown one, while calls on the whole band walk m_Band itself. The instruments
 * make the sound, and the band hands them the start times that keep their loops aligned. OnUpdate
 * follows the global pause and OnApplicationFocus the focus on the world map, and both bring the
 * loops back from zero.
 */
#include "activities_party/music_stage/band_controller.h"

#include "activities_party/music_stage/instrument.h"
#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "core/state/game_events.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/data_manager.h"
#include "worldmap/screen/world_map_view.h"
#include "worldmap_inhabitants/band/music_band_entity_data.h"

#include <algorithm>

namespace {

/// Under its own id, where the map's band looks for it, and never under a made-up one.
std::shared_ptr<MusicBandEntityData> MapBandRecord() {
    // The keys are searched first so that a record already stored under the id is reused; one is
    // created only when there is none.
    DataManager& data = DataManager::Instance();
    const std::vector<std::string> ids = data.GetPersistentDataKeysOfType<MusicBandEntityData>();
    if (std::ranges::find(ids, BandController::MUSIC_BAND_ENTITY_ID) == ids.end()) {
        return data.CreatePersistentData<MusicBandEntityData>(BandController::MUSIC_BAND_ENTITY_ID);
    }
    return data.GetPersistentData<MusicBandEntityData>(BandController::MUSIC_BAND_ENTITY_ID);
}

} // namespace

void BandController::Describe(Fields& fields) {
    StepItem::Describe(fields);
    fields.Add("m_Band", m_Band);
    fields.Add("m_IgnorePause", m_IgnorePause);
}

void BandController::OnCreate() {
    StepItem::OnCreate();
    for (const Ref<Instrument>& instrument : m_Band) {
        if (instrument) {
            // If two instruments share an id, the later one wins the lookup. Both stay in m_Band,
            // so calls on the whole band still reach the earlier one.
            m_BandInstrument.insert_or_assign(instrument->ID(), instrument);
        }
    }
}

void BandController::OnDestroy() {
    // The mixer outlives the band and would keep its loops going.
    for (const Ref<Instrument>& instrument : m_Band) {
        if (instrument) {
            instrument->Stop();
        }
    }
    m_BandInstrument.clear();
    StepItem::OnDestroy();
}

Instrument* BandController::FindInstrument(const std::string& instrumentId) const {
    const auto found = m_BandInstrument.find(instrumentId);
    // Only filled references are put in the index, so the second test covers one that has become
    // empty since.
    return found != m_BandInstrument.end() && found->second ? found->second.Get() : nullptr;
}

void BandController::Init(const std::vector<Ref<SceneObject>>* instrumentAnimations) {
    // The clip players are handed out before the instruments' Init, because
    // AnimatedInstrument::Init already plays the idle clip and does nothing without a player.
    if (instrumentAnimations != nullptr) {
        SetInstrumentAnimations(*instrumentAnimations);
    }
    for (const Ref<Instrument>& instrument : m_Band) {
        if (instrument) {
            instrument->Init();
        }
    }
}

void BandController::SetInstrumentAnimations(const std::vector<Ref<SceneObject>>& instrumentAnimations) {
    for (const Ref<SceneObject>& display : instrumentAnimations) {
        if (!display) {
            continue;
        }
        // The cast gives null both for a name the band does not know and for an instrument that is
        // not animated, so either display is passed over.
        if (auto* animated = dynamic_cast<AnimatedInstrument*>(FindInstrument(display->Name()))) {
            animated->SetInstrumentAnimation(display->GetComponent<ClipPlayer>());
        }
    }
}

void BandController::SetBandInstruments(const OrderedMap<std::string, std::string>& tracks) {
    for (const auto& [instrumentId, trackId] : tracks) {
        if (Instrument* instrument = FindInstrument(instrumentId)) {
            instrument->SetTrack(trackId);
        }
    }
}

void BandController::SetTrack(const std::string& instrumentId, const std::string& trackId) {
    if (Instrument* instrument = FindInstrument(instrumentId)) {
        instrument->SetTrack(trackId);
    }
}

void BandController::RemoveTrack(const std::string& instrumentId) {
    if (Instrument* instrument = FindInstrument(instrumentId)) {
        instrument->RemoveTrack();
    }
}

// The id is the one last set, even if no clip could be loaded for it, so a name here does not
// prove that the instrument has something to play.
std::string BandController::GetTrackName(const std::string& instrumentId) const {
    const Instrument* instrument = FindInstrument(instrumentId);
    return instrument != nullptr ? instrument->ItemId() : std::string();
}

void BandController::Play(const std::string& instrumentId) {
    Instrument* target = FindInstrument(instrumentId);
    if (target == nullptr) {
        return;
    }
    // The first sounding instrument in m_Band order sets the time. If it is 3.2 seconds into its
    // loop, the target starts at 3.2 seconds too; if none sounds, the target starts at 0.
    float time = 0.0f;
    for (const Ref<Instrument>& instrument : m_Band) {
        if (instrument && instrument->IsPlaying()) {
            time = instrument->GetTime();
            break;
        }
    }
    // The search above has to come before this Stop: the target may itself be the one whose time
    // is read, and stopping removes its loop.
    target->Stop();
    target->Play(time);
}

void BandController::PlayBand() {
    for (const Ref<Instrument>& instrument : m_Band) {
        if (instrument) {
            instrument->Play(0.0f);
        }
    }
    // The flag changes only after the event, so a listener run from within Fire would still read
    // the former IsActivate.
    GameEvents::Fire(GameEvent::OnMusicStagePlay, Boxed(this));
    m_IsActivated = true;
}

// Switches the band off without touching m_IsPaused, which belongs to the global pause alone.
void BandController::PauseBand() {
    for (const Ref<Instrument>& instrument : m_Band) {
        if (instrument) {
            instrument->Pause();
        }
    }
    m_IsActivated = false;
}

// Fires no event, unlike PlayBand. Starting from zero instead of the paused positions gives all
// the loops a common beginning again.
void BandController::ResumeBand() {
    for (const Ref<Instrument>& instrument : m_Band) {
        if (instrument) {
            instrument->Play(0.0f);
        }
    }
    m_IsActivated = true;
}

void BandController::StopBand() {
    for (const Ref<Instrument>& instrument : m_Band) {
        if (instrument) {
            instrument->Stop();
        }
    }
    GameEvents::Fire(GameEvent::OnMusicStageStop, Boxed(this));
    m_IsActivated = false;
}

// Counts loaded clips, not sound: with four instruments, two of them with clips and one of those
// sounding, the result is 2. IsBandPlayable relies on this to say yes before anything plays.
int BandController::GetNbInstrumentPlaying() const {
    return static_cast<int>(std::ranges::count_if(
        m_Band, [](const Ref<Instrument>& instrument) { return instrument && instrument->HasTrack(); }));
}

bool BandController::IsPlaying(const std::string& instrumentId) const {
    const Instrument* instrument = FindInstrument(instrumentId);
    return instrument != nullptr && instrument->IsPlaying();
}

// Asks for actual sound, where IsActivate only reports the flag. After PlayBand on a band without
// tracks, IsActivate is true and this is false.
bool BandController::IsPlaying() const {
    return std::ranges::any_of(m_Band,
                               [](const Ref<Instrument>& instrument) { return instrument && instrument->IsPlaying(); });
}

bool BandController::IsBandPlayable() const {
    return GetNbInstrumentPlaying() > 0;
}

void BandController::Pause(const std::string& instrumentId) {
    if (Instrument* instrument = FindInstrument(instrumentId)) {
        instrument->Pause();
    }
}

void BandController::Resume(const std::string& instrumentId, float time) {
    if (Instrument* instrument = FindInstrument(instrumentId)) {
        instrument->Resume(time);
    }
}

void BandController::Stop(const std::string& instrumentId) {
    if (Instrument* instrument = FindInstrument(instrumentId)) {
        instrument->Stop();
    }
}

float BandController::GetTime(const std::string& instrumentId) const {
    const Instrument* instrument = FindInstrument(instrumentId);
    return instrument != nullptr ? instrument->GetTime() : 0.0f;
}

void BandController::OnUpdate() {
    StepItem::OnUpdate();
    if (!m_IgnorePause) {
        FollowGlobalPause();
    }
}

void BandController::FollowGlobalPause() {
    // m_IsPaused holds the last global state acted on, so the instruments are called once per
    // change and not on every update.
    if (PauseManager::IsPaused() && !m_IsPaused) {
        m_IsPaused = true;
        for (const Ref<Instrument>& instrument : m_Band) {
            if (instrument) {
                instrument->Pause();
            }
        }
    } else if (!PauseManager::IsPaused() && m_IsPaused) {
        // Every loop from its beginning in the same frame keeps the band in step.
        m_IsPaused = false;
        for (const Ref<Instrument>& instrument : m_Band) {
            if (instrument) {
                instrument->Resume(0.0f);
            }
        }
    }
}

void BandController::OnApplicationFocus(bool hasFocus) {
    StepItem::OnApplicationFocus(hasFocus);
    // Focus changes matter only while the world map is the current view; in other views the
    // instruments are left as they are.
    if (!WorldMapView::IsCurrentView() || AudioManager::IsInstanceNull()) {
        return;
    }
    for (const Ref<Instrument>& instrument : m_Band) {
        if (!instrument) {
            continue;
        }
        // Only sounding instruments are paused, and pausing sets the mark the other branch looks
        // for. An instrument that was neither sounding nor paused is therefore not started when
        // the focus returns.
        if (!hasFocus && !AudioManager::Instance().IsMusicMuted() && instrument->IsPlaying()) {
            instrument->Pause();
        } else if (hasFocus && instrument->IsPaused()) {
            instrument->Resume(0.0f);
        }
    }
}

void BandController::Save() {
    const std::shared_ptr<MusicBandEntityData> record = MapBandRecord();
    if (!record) {
        return;
    }
    for (const Ref<Instrument>& instrument : m_Band) {
        if (instrument) {
            // An instrument without a track is not skipped but passes an empty id, so the record
            // hears of a removed track as well.
            record->SetInstrumentTrack(instrument->ID(), instrument->ItemId());
        }
    }
}
