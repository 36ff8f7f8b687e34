#pragma once

#include "worldmap/sound/world_map_audio_player.h"

/// A background sound that is heard everywhere alike, and yields to another source as that gets louder.
class AmbiantWorldMapAudioPlayer : public WorldMapAudioPlayer {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float GetVolumeLevel() const;

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void AdjustTo(Vector3 location) override;

private:
    Ref<AudioSource> m_ComparedAudioSource;
};
