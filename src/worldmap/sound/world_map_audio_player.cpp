/*
 * Sets a source's volume and low-pass cutoff from the map camera's distance and zoom. The play
 * calls lead to PlaySFXAtWorldMapLocation, which assigns the clip, adjusts and then plays; while
 * the source plays, OnUpdate adjusts again from the object's own position. OnCreate must come
 * first, since it fetches the source the others use.
 */
#include "worldmap/sound/world_map_audio_player.h"

#include "audio/audio_manager.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "worldmap/camera/camera_manager.h"

using MapCameraManager = WorldMap::Camera::CameraManager;

namespace {

// In hearing ranges.
constexpr float MUFFLED_FROM = 1.5f;
constexpr float SILENT_FROM = 2.0f;

float BaseRange() {
    return MapCameraManager::Instance()->Context().ZoomedInOrthographicSize();
}

} // namespace

void WorldMapAudioPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_RangeMultiplier", m_RangeMultiplier);
    fields.Add("m_StartSFX", m_StartSFX);
    fields.Add("m_LowPassFilter", m_LowPassFilter);
    fields.Add("m_DamperingZoomFilter", m_DamperingZoomFilter);
}

void WorldMapAudioPlayer::PlaySFX() {
    if (m_StartSFX) {
        PlaySFX(m_StartSFX);
    }
}

void WorldMapAudioPlayer::PlaySFX(const AudioClipPtr& audioClip) {
    PlaySFXAtWorldMapLocation(audioClip, GetTransform().Position());
}

void WorldMapAudioPlayer::PlaySFX(std::string_view sfxName) {
    PlaySFXAtWorldMapLocation(sfxName, GetTransform().Position());
}

void WorldMapAudioPlayer::PlaySFXAtWorldMapLocation(const AudioClipPtr& audioClip, Vector3 location) {
    m_AudioSource->SetClip(audioClip);
    // Adjusted before Play, so that the clip does not start at the volume left by the last one.
    AdjustTo(location);
    if (!AudioManager::Instance().IsSFXMuted()) {
        m_AudioSource->Play();
    }
}

void WorldMapAudioPlayer::PlaySFXAtWorldMapLocation(std::string_view path, Vector3 location) {
    PlaySFXAtWorldMapLocation(AudioManager::FindSFX(path), location);
}

void WorldMapAudioPlayer::StopSFX(bool /*completely*/) {
    m_AudioSource->Stop();
}

// Remembers whether the source was playing, so that Resume does not wake one that was already
// silent.
void WorldMapAudioPlayer::Pause() {
    m_WasPlaying = m_AudioSource->IsPlaying();
    m_AudioSource->Pause();
}

void WorldMapAudioPlayer::Resume() {
    if (m_WasPlaying && !AudioManager::Instance().IsSFXMuted()) {
        m_AudioSource->Resume();
    }
}

void WorldMapAudioPlayer::OnCreate() {
    m_AudioSource = Owner().GetOrAddComponent<AudioSource>();
    if (!m_LowPassFilter) {
        m_LowPassFilter = GetComponent<LowPassFilter>();
    }
    // A multiplier below 1 could bring the range GetVolumeFromDistance divides by down to zero,
    // and the muffling distance below BaseRange().
    m_RangeMultiplier = std::max(m_RangeMultiplier, 1.0f);
    AudioManager::Instance().RegisterWorldMapAudioPlayer(this);
}

void WorldMapAudioPlayer::OnUpdate() {
    if (m_AudioSource->IsPlaying()) {
        AdjustTo(GetTransform().Position());
    }
}

void WorldMapAudioPlayer::OnDestroy() {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().UnregisterWorldMapAudioPlayer(this);
    }
    // Stopped completely, so that a looping player does not begin its end clip while being
    // destroyed.
    StopSFX(true);
}

void WorldMapAudioPlayer::AdjustTo(Vector3 location) {
    const float distance = RetrieveDistance(location);
    m_AudioSource->SetVolume(GetVolumeFromDistance(distance) * ZoomFactor());
    AdjustLowPassFilter(distance);
}

void WorldMapAudioPlayer::AdjustLowPassFilter(float distance) {
    if (m_LowPassFilter) {
        const float cutoff = GetCutoffFromDistance(distance) * ZoomFactor();
        m_LowPassFilter->SetCutoff(Math::Clamp(cutoff, MIN_LOWPASSFILTER, MAX_LOWPASSFILTER));
    }
}

float WorldMapAudioPlayer::RetrieveDistance(Vector3 position) const {
    const Vector3 listener = MapCameraManager::Instance()->Camera().GetTransform().Position();
    return glm::length(Vector2(position - listener));
}

float WorldMapAudioPlayer::GetVolumeFromDistance(float distance) const {
    // Full volume up to one range, then a straight fade to silence at two: at 1.5 ranges it is
    // 0.5.
    return Math::Clamp01(SILENT_FROM - distance / (BaseRange() * m_RangeMultiplier));
}

// Falls in two straight stretches that meet at MIDDLE_PASSFILTER. The first starts at the
// unmultiplied BaseRange(): with a multiplier of 1, a sound at 1.25 ranges is halfway along it, at
// 13500.
float WorldMapAudioPlayer::GetCutoffFromDistance(float distance) const {
    const float range = BaseRange() * m_RangeMultiplier;
    const float muffled = MUFFLED_FROM * range;
    if (distance <= muffled) {
        return Math::Lerp(MAX_LOWPASSFILTER, MIDDLE_PASSFILTER, Math::InverseLerp(BaseRange(), muffled, distance));
    }
    return Math::Lerp(MIDDLE_PASSFILTER, MIN_LOWPASSFILTER, Math::InverseLerp(muffled, SILENT_FROM * range, distance));
}

float WorldMapAudioPlayer::ZoomFactor() const {
    const MapCameraManager& manager = *MapCameraManager::Instance();
    const float zoomedOut = manager.Context().ZoomedOutOrthographicSize();
    // The bounds run from the larger size to the smaller, so nearness is 0 zoomed out and 1 zoomed
    // in. With the default filter of 0.75, halfway gives a factor of 0.875.
    const float nearness = Math::InverseLerp(zoomedOut, BaseRange(), manager.Camera().OrthographicSize());
    return Math::Lerp(m_DamperingZoomFilter, 1.0f, nearness);
}
