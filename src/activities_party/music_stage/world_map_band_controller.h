#pragma once

#include "activities_party/music_stage/band_controller.h"
#include "core/timing/timer.h"
#include "engine/audio/audio_clip.h"

/// The band on the festival map's stage. It plays the child's tune, sets the stage's decorations going, and when it
/// starts by itself it first plays a short jingle.
class WorldMapBandController : public BandController {
public:
    static constexpr const char* LOOP = "Loop";
    static constexpr const char* STAR = "Star";
    static constexpr const char* STAR_REST_CLIP = "Frame0";

    void PlayBand() override;
    void PauseBand() override;
    void ResumeBand() override;
    void StopBand() override;
    /// Nothing without a track, or while the jingle still plays.
    virtual void PlayBand(bool withStartingSFX);
    virtual void StartBand();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Ref<ClipPlayer>> m_Decorations;
    AudioClipPtr m_StartingSFX;
    Timer m_DelayMusicTimer{0.0f};
};
