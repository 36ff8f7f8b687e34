#pragma once

#include "recipe_engine/step_flows/step_listener.h"

/// Speaks when a tool is brought and when the hair has changed.
class HairCustomizationStepListener : public StepListener {
public:
    static constexpr const char* TOOL_SELECTED_KEY = "TOOL_SELECTED";
    static constexpr const char* HAIRSTYLE_TRANSFORMED_KEY = "HAIRSTYLE_CHANGED";

    void OnStepEvent(View& stepView, Step& step, std::string_view eventName, const Boxed& parameter) override;
};
