/*
 * Declares the listener that speaks over the dressing room; what it has said and counted lasts as
 * long as the object does.
 */
#pragma once

#include "recipe_engine/step_flows/step_listener.h"

#include <array>

/// Names each category the first time it is opened, and cheers on every third choice within one.
class DressUpStepListener : public StepListener {
public:
    // Must stay above zero, as it is the divisor of the selection count.
    static constexpr int ITEM_SELECTION_VO_FREQUENCY = 3;
    static constexpr const char* HAT_VO = "TDWLG_Minigame_Dressup_Hat";
    static constexpr const char* GLASSES_VO = "TDWLG_Minigame_Dressup_Glasses";
    static constexpr const char* DRESS_VO = "TDWLG_Minigame_Dressup_Dress";
    static constexpr const char* SHOES_VO = "TDWLG_Minigame_Dressup_Shoes";
    static constexpr std::array<const char*, 3> FEEDBACK_VOS = {
        "TDWLG_Minigame_Dressup_Feedback1", "TDWLG_Minigame_Dressup_Feedback2", "TDWLG_Minigame_Dressup_Feedback3"};

    void OnStepEvent(View& stepView, Step& step, std::string_view eventName, const Boxed& parameter) override;

    [[nodiscard]] const std::string& SelectedCategory() const { return m_SelectedCategory; }
    [[nodiscard]] const std::vector<std::string>& PlayedVOs() const { return m_PlayedVOs; }

private:
    void PlayVO(const std::string& line);
    void PlayFeedbackVO();

    std::vector<std::string> m_PlayedVOs;
    // Choices made before any category change are counted under this name, apart from a child's
    // own list such as "DressesKirsa".
    std::string m_SelectedCategory = "Dresses";
    // Each category keeps its own count, so going back to one resumes its cycle.
    OrderedMap<std::string, int> m_SelectionsPerCategory;
    // Starts at -1, which matches no index in FEEDBACK_VOS, so no line is ruled out at first.
    int m_LastFeedbackIndex = -1;
};
