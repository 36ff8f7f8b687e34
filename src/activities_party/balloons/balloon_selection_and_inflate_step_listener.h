#pragma once

#include "recipe_engine/step_flows/step_listener.h"

/// Speaks during the balloons: once for the first pick of the whole activity, for the second and third balloon, and
/// on the first of every three bursts. What it has said lasts from one balloon step to the next.
class BalloonSelectionAndInflateStepListener : public StepListener {
public:
    static constexpr const char* SELECTED_KEY = "SELECTED";
    static constexpr const char* FAIL_KEY = "FAIL";
    static constexpr const char* BALLOON2 = "BALLOON2";
    static constexpr const char* BALLOON3 = "BALLOON3";
    static constexpr int FAIL_VO_FREQUENCY = 3;

    void OnStepEvent(View& stepView, Step& step, std::string_view eventName, const Boxed& parameter) override;

    [[nodiscard]] static bool SelectedVOPlayed();
    [[nodiscard]] static int FailFrequencyCount();

private:
    static void PlayCustomVO(const Step& step, const std::string& key);
};
