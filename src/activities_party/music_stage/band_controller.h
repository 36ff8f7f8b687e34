#pragma once

#include "persistence/records/object_data.h"
#include "recipe_engine/items/step_item.h"

class ClipPlayer;
class Instrument;

/// A group of instruments playing their loops together and in time: a track that joins starts where the others are,
/// and a band that (re)starts starts every loop from its beginning in the same frame. On the music stage it is the
/// step's persistent object, and saving it writes the tune into the map band's record.
class BandController : public StepItem, public IObjectDataContainer {
public:
    static constexpr const char* MUSIC_BAND_ENTITY_ID = "MusicBand";

    void Save() override;
    void Load() override {}

    virtual void SetTrack(const std::string& instrumentId, const std::string& trackId);
    virtual void RemoveTrack(const std::string& instrumentId);
    /// Empty for an instrument the band does not have.
    [[nodiscard]] virtual std::string GetTrackName(const std::string& instrumentId) const;
    virtual void PlayBand();
    /// Joins the instrument in at the time of the first one playing.
    virtual void Play(const std::string& instrumentId);
    /// Those that have a track.
    [[nodiscard]] virtual int GetNbInstrumentPlaying() const;
    virtual void PauseBand();
    virtual void ResumeBand();
    virtual void StopBand();
    [[nodiscard]] virtual bool IsPlaying(const std::string& instrumentId) const;
    /// Whether the band is switched on.
    [[nodiscard]] virtual bool IsActivate() const { return m_IsActivated; }
    [[nodiscard]] virtual bool IsPlaying() const;
    virtual void Pause(const std::string& instrumentId);
    virtual void Resume(const std::string& instrumentId, float time);
    virtual void Stop(const std::string& instrumentId);
    [[nodiscard]] virtual float GetTime(const std::string& instrumentId) const;
    /// Gives each animated instrument the clip player of the object named like its id.
    virtual void SetInstrumentAnimations(const std::vector<Ref<SceneObject>>& instrumentAnimations);

    void Init(const std::vector<Ref<SceneObject>>* instrumentAnimations = nullptr);
    /// Instrument id to track id; instruments the table does not name keep theirs.
    void SetBandInstruments(const OrderedMap<std::string, std::string>& tracks);
    [[nodiscard]] bool IsBandPlayable() const;
    [[nodiscard]] bool IgnorePause() const { return m_IgnorePause; }
    void SetIgnorePause(bool ignorePause) { m_IgnorePause = ignorePause; }
    [[nodiscard]] const std::vector<Ref<Instrument>>& Band() const { return m_Band; }
    /// Null for an id the band does not have.
    [[nodiscard]] Instrument* FindInstrument(const std::string& instrumentId) const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    std::vector<Ref<Instrument>> m_Band;
    OrderedMap<std::string, Ref<Instrument>> m_BandInstrument;
    bool m_IgnorePause = false;
    bool m_IsPaused = false;
    bool m_IsActivated = false;

private:
    void FollowGlobalPause();
};
