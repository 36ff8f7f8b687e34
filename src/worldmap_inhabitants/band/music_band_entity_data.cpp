/*
 * Keeps the band's tracks and its on/off choice, and carries them to and from a loose attribute
 * table in which each instrument's name is itself a key. SetInstrumentTrack marks the record
 * dirty, which MusicBandEntity takes on load as the sign to start playing; LoadAttributes fills
 * the tracks without that setter.
 */
#include "worldmap_inhabitants/band/music_band_entity_data.h"

#include "core/values/boxed_convert.h"
#include "worldmap_inhabitants/band/music_band_entity.h"

namespace {

/// Only what is text names a track.
std::string ReadTrack(const LooseTable& attributes, const char* key) {
    const Boxed value = attributes.Get(key);
    return value.Is<std::string>() ? value.ToString() : std::string();
}

} // namespace

std::string MusicBandEntityData::GetInstrumentTrack(const std::string& instrument) const {
    const auto found = m_InstrumentTracks.find(instrument);
    return found != m_InstrumentTracks.end() ? found->second : std::string();
}

void MusicBandEntityData::SetInstrumentTrack(const std::string& instrument, const std::string& trackId) {
    // An empty id still replaces the stored track but does not mark the record, so clearing an
    // instrument does not by itself start the band.
    if (!trackId.empty()) {
        SetIsDirty(true);
    }
    m_InstrumentTracks.insert_or_assign(instrument, trackId);
}

void MusicBandEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    for (const auto& [instrument, trackId] : m_InstrumentTracks) {
        attributes.Set(instrument, trackId);
    }
    attributes.Set(ENABLED_BY_USER, m_IsEnabledByUser);
}

void MusicBandEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    for (const char* key : {DRUM_MUSIC_KEY, ENABLED_BY_USER, GUITAR_MUSIC_KEY, PIANO_MUSIC_KEY, BASS_MUSIC_KEY}) {
        // A key absent from the table leaves the present value as it is.
        if (!attributes.Contains(key)) {
            continue;
        }
        // Wrapping the key in a string_view compares the text; two bare char pointers would be
        // compared by address.
        if (std::string_view(key) == ENABLED_BY_USER) {
            m_IsEnabledByUser = BoxedConvert::TryTo<bool>(attributes.Get(key)).value_or(m_IsEnabledByUser);
        } else {
            m_InstrumentTracks.insert_or_assign(key, ReadTrack(attributes, key));
        }
    }
}

// Only the flag is taken from the entity; the tracks stay those already in the record.
void MusicBandEntityData::GetAttributesFromEntity(Entity& worldEntity) {
    EntityData::GetAttributesFromEntity(worldEntity);
    if (const auto* band = dynamic_cast<const MusicBandEntity*>(&worldEntity)) {
        m_IsEnabledByUser = band->IsEnabledByUser();
    }
}
