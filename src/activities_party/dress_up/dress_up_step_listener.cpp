/*
 * Answers two step events with speech: a category change names the category, and a chosen item may
 * bring a cheer. The category remembered from the first event selects the counter used by the
 * second. Both paths stay silent without a VOController, but their bookkeeping goes on.
 */
#include "activities_party/dress_up/dress_up_step_listener.h"

#include "audio/narrators/vo_controller.h"
#include "engine/base/strings.h"

void DressUpStepListener::OnStepEvent(View& stepView, Step& step, std::string_view eventName, const Boxed& parameter) {
    StepListener::OnStepEvent(stepView, step, eventName, parameter);
    if (eventName == "CATEGORY_CHANGED" && parameter.Is<std::string>()) {
        const std::string category = parameter.ToString();
        if (category == "Hat") {
            PlayVO(HAT_VO);
        } else if (category == "Glasses") {
            PlayVO(GLASSES_VO);
        } else if (category == "Shoes") {
            PlayVO(SHOES_VO);
        } else if (Strings::Contains(category, "Dresses")) {
            // "DressesKirsa" and "DressesPim" share this line, so it is spoken once for all dress
            // lists.
            PlayVO(DRESS_VO);
        }
        m_SelectedCategory = category;
    } else if (eventName == "ITEM_SELECTED") {
        PlayFeedbackVO();
    }
}

void DressUpStepListener::PlayVO(const std::string& line) {
    if (std::ranges::find(m_PlayedVOs, line) != m_PlayedVOs.end()) {
        return;
    }
    // Recorded even if there is no controller to speak it, so it is not made up for later.
    m_PlayedVOs.push_back(line);
    if (!VOController::IsInstanceNull()) {
        VOController::Instance().PlayVO(VOController::sVOInfo(line, true, false));
    }
}

void DressUpStepListener::PlayFeedbackVO() {
    int& count = m_SelectionsPerCategory[m_SelectedCategory];
    if (count == 0 && !VOController::IsInstanceNull()) {
        const std::vector<std::string> lines(FEEDBACK_VOS.begin(), FEEDBACK_VOS.end());
        VOController::Instance().PlayRandomVONotSameTwiceInARow(lines, m_LastFeedbackIndex, true, false, 0.0f);
    }
    // The count runs 0, 1, 2, 0, so choices 1, 4 and 7 in a category get a cheer.
    count = (count + 1) % ITEM_SELECTION_VO_FREQUENCY;
}
