#pragma once

#include "audio/mixer/positional_audio_player.h"
#include "engine/audio/audio_source.h"

class LowPassFilter;

/// Plays through its object's audio source, the quieter and duller the farther away and the more zoomed out the map's
/// camera is.
class WorldMapAudioPlayer : public Component, public IPositionalAudioPlayer {
public:
    static constexpr float DEFAULT_DAMPERING_ZOOM_FILTER = 0.75f;
    static constexpr float MAX_LOWPASSFILTER = 22000.0f;
    static constexpr float MIDDLE_PASSFILTER = 5000.0f;
    static constexpr float MIN_LOWPASSFILTER = 10.0f;

    void Describe(Fields& fields) override;

    virtual void PlaySFX();
    void PlaySFX(const AudioClipPtr& audioClip);
    void PlaySFX(std::string_view sfxName);
    void PlaySFXAtWorldMapLocation(const AudioClipPtr& audioClip, Vector3 location);
    void PlaySFXAtWorldMapLocation(std::string_view path, Vector3 location);
    void StopSFX(bool completely) override;
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Sets the volume and the filter for a sound at that place.
    virtual void AdjustTo(Vector3 location);
    /// Muffles a far sound; does nothing without a filter.
    virtual void AdjustLowPassFilter(float distance);
    /// How far the place lies from the map camera, on the map's plane.
    [[nodiscard]] float RetrieveDistance(Vector3 position) const;

    AudioClipPtr m_StartSFX;
    Ref<AudioSource> m_AudioSource;

private:
    [[nodiscard]] float GetVolumeFromDistance(float distance) const;
    [[nodiscard]] float GetCutoffFromDistance(float distance) const;
    [[nodiscard]] float ZoomFactor() const;

    float m_RangeMultiplier = 1.0f;
    Ref<LowPassFilter> m_LowPassFilter;
    float m_DamperingZoomFilter = DEFAULT_DAMPERING_ZOOM_FILTER;
    bool m_WasPlaying = false;
};
