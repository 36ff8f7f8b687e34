#pragma once

#include "engine/scene/component.h"

/// Where developer buttons are drawn, in fractions of the screen, and whether they are drawn at all.
class DisplayDebugButtons : public Component {
public:
    /// True until the preference "ShowDebug" is set to anything but 1.
    static bool DisplayDebugButton();

    void Describe(Fields& fields) override;

    Vector2 m_ScreenSpacePosition{0.75f, 0.0f};
    Vector2 m_ScreenPercentageSize{0.25f, 0.1f};
    float m_FontSize = 0.02f;
};
