#pragma once

#include "recipe_engine/step_flows/step_listener.h"

/// Speaks on the music stage: once to ask for a track, then a cheer on every third track chosen for an instrument.
class MusicStageStepListener : public StepListener {
public:
    static constexpr const char* CHOOSE_TRACK_KEY = "CHOOSE_TRACK";
    static constexpr const char* TRACK_SELECTED_KEY = "TRACK_SELECTED";
    static constexpr const char* INSTRUMENT_SELECTED_KEY = "INSTRUMENT_SELECTED";
    static constexpr int VO_FREQUENCY = 3;

    void OnStepEvent(View& stepView, Step& step, std::string_view eventName, const Boxed& parameter) override;

    [[nodiscard]] const std::string& SelectedInstrument() const { return m_SelectedInstrument; }
    /// Zero for an instrument that has had none.
    [[nodiscard]] int SelectionCount(const std::string& instrument) const;

protected:
    void PlayFeedbackVO();

private:
    static std::vector<std::string> FeedbackVOs();

    bool m_ChooseTrackVOPlayed = false;
    std::string m_SelectedInstrument = "Drum";
    OrderedMap<std::string, int> m_SelectionsByInstrument;
    int m_LastFeedbackIndex = -1;
};
