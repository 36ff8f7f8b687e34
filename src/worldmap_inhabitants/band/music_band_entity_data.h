#pragma once

#include "core/values/ordered_map.h"
#include "worldmap/entities/entity_data.h"

/// The tune of the map's band, instrument by instrument, and whether the child wants it to play.
class MusicBandEntityData : public EntityData {
public:
    static constexpr const char* DRUM_MUSIC_KEY = "Drum";
    static constexpr const char* GUITAR_MUSIC_KEY = "Guitar";
    static constexpr const char* PIANO_MUSIC_KEY = "Piano";
    static constexpr const char* BASS_MUSIC_KEY = "Bass";
    static constexpr const char* ENABLED_BY_USER = "EnabledByUser";

    [[nodiscard]] const OrderedMap<std::string, std::string>& GetAllTracks() const { return m_InstrumentTracks; }
    /// Empty when the instrument has none.
    [[nodiscard]] std::string GetInstrumentTrack(const std::string& instrument) const;
    /// A track marks the record changed, so that the map's band starts with the new tune.
    void SetInstrumentTrack(const std::string& instrument, const std::string& trackId);
    [[nodiscard]] bool IsEnabledByUser() const { return m_IsEnabledByUser; }
    void SetIsEnabledByUser(bool isEnabled) { m_IsEnabledByUser = isEnabled; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

protected:
    void GetAttributesFromEntity(Entity& worldEntity) override;

private:
    OrderedMap<std::string, std::string> m_InstrumentTracks;
    bool m_IsEnabledByUser = true;
};
