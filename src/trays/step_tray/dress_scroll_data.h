#pragma once

#include "trays/step_tray/in_game_scroll_data.h"

/// The list of the dress-up activity: it keeps only the clothes meant for the current character, and colours them
/// with that character's ramp.
class DressScrollData : public InGameScrollData {
public:
    static constexpr const char* DRESS_COLOR_RAMP_PATH = "Textures/Characters/DressColorRamp/";
    static constexpr const char* DEFAULT_COLOR_RAMP_NAME = "Orvik Studios/Color Ramp";

    void RefreshComponentList() override;
    virtual void ColorItems(const std::string& entityID);
};
