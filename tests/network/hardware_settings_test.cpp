/*
 * Sets the screen to nine sizes in turn and checks the three answers that the static hardware
 * settings derive from the current size, which is why each case sets the size before it asks.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "network/hub/utilities/orvik_network_hardware_settings.h"
#include "support/engine_test.h"

using Orvik::OrvikNetwork::Hub::Utilities::OrvikNetworkHardwareSettings;
using ePlayerAspect = OrvikNetworkHardwareSettings::ePlayerAspect;

class HardwareSettingsTest : public EngineTest {};

TEST_F(HardwareSettingsTest, TheScreenShapeChoosesTheTemplateAspectAndTheTelemetryLabel) {
    struct Case {
        int width;
        int height;
        ePlayerAspect aspect;
        const char* label;
    };
    // The aspect keeps the orientation while the label drops it: 1080x1920 is _9x16 and 2560x1440
    // is _16x9, yet both read "16:9". The label is also stricter, as 2340x1080 shares _2x1 with
    // 2280x1080 but reads "Others".
    for (const Case& c :
         {Case{1080, 2340, ePlayerAspect::_1x2, "Others"}, Case{1080, 1920, ePlayerAspect::_9x16, "16:9"},
          Case{1536, 2048, ePlayerAspect::_3x4, "4:3"}, Case{2560, 1440, ePlayerAspect::_16x9, "16:9"},
          Case{2340, 1080, ePlayerAspect::_2x1, "Others"}, Case{2280, 1080, ePlayerAspect::_2x1, "19:9"},
          Case{800, 800, ePlayerAspect::_4x3, "Others"}, Case{1280, 800, ePlayerAspect::_4x3, "16:10"},
          Case{2048, 1536, ePlayerAspect::_4x3, "4:3"}}) {
        Screen::SetSize(c.width, c.height);
        EXPECT_EQ(OrvikNetworkHardwareSettings::PlayerAspect(), c.aspect) << c.width << "x" << c.height;
        EXPECT_EQ(OrvikNetworkHardwareSettings::GetAspectRatio(), c.label) << c.width << "x" << c.height;
        // A square counts as wide: 800 < 800 is false, so _4x3 is expected.
        EXPECT_EQ(OrvikNetworkHardwareSettings::DefaultAspect(),
                  c.width < c.height ? ePlayerAspect::_3x4 : ePlayerAspect::_4x3);
    }
}
