#pragma once

#include "core/timing/timer.h"
#include "worldmap/sound/world_map_audio_player.h"

/// A start clip, then a loop, and an end clip when the loop is stopped but not completely.
class LoopingWorldMapAudioPlayer : public WorldMapAudioPlayer {
public:
    using WorldMapAudioPlayer::PlaySFX;

    void Describe(Fields& fields) override;

    void PlaySFX() override;
    void StopSFX(bool completely) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    virtual void OnStartSFXDone();

private:
    AudioClipPtr m_LoopingSFX;
    AudioClipPtr m_EndSFX;
    Timer m_StartSFXTimer;
};
