/*
 * Turns the stage's step events into speech. An instrument event records the instrument's name
 * and, the first time, asks for a track; a track event outside the tutorial is then counted under
 * the recorded name. An instrument event must therefore come before the track events that belong
 * to it.
 */
#include "activities_party/music_stage/music_stage_step_listener.h"

#include "audio/narrators/vo_controller.h"
#include "recipe_engine/step_flows/step.h"
#include "worldmap/tutorial/ftux_controller.h"

std::vector<std::string> MusicStageStepListener::FeedbackVOs() {
    return {"TDWLG_Minigame_Music_Feedback1", "TDWLG_Minigame_Music_Feedback2", "TDWLG_Minigame_Music_Feedback3"};
}

int MusicStageStepListener::SelectionCount(const std::string& instrument) const {
    return m_SelectionsByInstrument.contains(instrument) ? m_SelectionsByInstrument.at(instrument) : 0;
}

void MusicStageStepListener::OnStepEvent(View& stepView, Step& step, std::string_view eventName,
                                         const Boxed& parameter) {
    StepListener::OnStepEvent(stepView, step, eventName, parameter);
    if (eventName == INSTRUMENT_SELECTED_KEY) {
        if (!m_ChooseTrackVOPlayed) {
            // Set even when the step has no such line or there is no voice controller, so the
            // request is not tried again later.
            m_ChooseTrackVOPlayed = true;
            if (step.CustomVOs().contains(CHOOSE_TRACK_KEY) && !VOController::IsInstanceNull()) {
                VOController::Instance().PlayRandomVO(step.CustomVOs().at(CHOOSE_TRACK_KEY));
            }
        }
        if (parameter.Is<std::string>()) {
            m_SelectedInstrument = parameter.ToString();
        }
    } else if (eventName == TRACK_SELECTED_KEY && !FTUXController::IsActive()) {
        PlayFeedbackVO();
    }
}

void MusicStageStepListener::PlayFeedbackVO() {
    int& count = m_SelectionsByInstrument[m_SelectedInstrument];
    if (count == 0 && !VOController::IsInstanceNull()) {
        VOController::Instance().PlayRandomVONotSameTwiceInARow(FeedbackVOs(), m_LastFeedbackIndex, true, false, 0.0f);
    }
    // Runs 0, 1, 2, 0, so the cheer falls on an instrument's first, fourth and seventh track.
    // SelectionCount returns this wrapped value, not a total.
    count = (count + 1) % VO_FREQUENCY;
}
