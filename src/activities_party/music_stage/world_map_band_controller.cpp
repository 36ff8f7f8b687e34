/*
 * Starts and stops the map's band together with its decorations. The different ways of starting
 * meet in StartBand, either directly or through m_DelayMusicTimer once the jingle's length has
 * passed, which needs OnUpdate to run. Pausing also stops the band, and resuming starts it again
 * without the jingle.
 */
#include "activities_party/music_stage/world_map_band_controller.h"

#include "audio/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

void WorldMapBandController::Describe(Fields& fields) {
    BandController::Describe(fields);
    fields.Add("m_Decorations", m_Decorations);
    fields.Add("m_StartingSFX", m_StartingSFX);
}

void WorldMapBandController::OnCreate() {
    BandController::OnCreate();
    m_DelayMusicTimer.SetIsHandlingPauseManager(false);
}

void WorldMapBandController::OnUpdate() {
    BandController::OnUpdate();
    m_DelayMusicTimer.Update();
}

void WorldMapBandController::PlayBand() {
    StartBand();
}

void WorldMapBandController::PlayBand(bool withStartingSFX) {
    if (!IsBandPlayable() || AudioManager::IsInstanceNull()) {
        return;
    }
    AudioManager& audio = AudioManager::Instance();
    if (m_StartingSFX && audio.IsSFXPlaying(m_StartingSFX)) {
        return;
    }
    audio.StopAllLoopingSFX();
    if (m_StartingSFX) {
        audio.PlaySFX(m_StartingSFX);
    }
    // With the flag off, a jingle that is set still sounds, but the band does not wait for it.
    if (audio.IsSFXMuted() || !withStartingSFX || !m_StartingSFX) {
        StartBand();
        return;
    }
    m_DelayMusicTimer.m_OnDone = {this, &WorldMapBandController::StartBand};
    m_DelayMusicTimer.Start(m_StartingSFX->Length());
}

void WorldMapBandController::StartBand() {
    // A delayed start may still be pending when the band is started directly; without its callback
    // the timer cannot start it a second time.
    m_DelayMusicTimer.m_OnDone = {};
    // Named by class, since the virtual PlayBand would call StartBand again without end.
    BandController::PlayBand();
    if (!IsActivate()) {
        return;
    }
    for (const Ref<ClipPlayer>& decoration : m_Decorations) {
        if (decoration) {
            decoration->Play(LOOP);
        }
    }
}

void WorldMapBandController::StopBand() {
    BandController::StopBand();
    for (const Ref<ClipPlayer>& decoration : m_Decorations) {
        if (!decoration) {
            continue;
        }
        // Stopping comes first, or it would also end the rest clip started below.
        decoration->Stop();
        if (Strings::Contains(decoration->Owner().Name(), STAR)) {
            decoration->Play(STAR_REST_CLIP);
        }
    }
}

void WorldMapBandController::PauseBand() {
    BandController::PauseBand();
    StopBand();
}

void WorldMapBandController::ResumeBand() {
    BandController::ResumeBand();
    PlayBand();
}
