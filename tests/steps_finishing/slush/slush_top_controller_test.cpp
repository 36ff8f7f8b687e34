/*
 * Takes a slush cap that has none of its animated parts through rising liquid levels, a
 * recolouring and the resorbing animation; the calls must get through without those parts, and the
 * static animation stays null.
 */
#include "engine/math/color.h"
#include "steps_finishing/slush/slush_top_controller.h"
#include "support/engine_test.h"

namespace {

class SlushTopControllerTest : public EngineTest {};

TEST_F(SlushTopControllerTest, ACapWithoutItsAnimatedPartsFollowsThePourAndSinksWithoutAWord) {
    auto& cap = Spawn<SnackvaleSlushTopController>(R"(<object name="Cap"><SnackvaleSlushTopController/></object>)");
    RunFrames();
    for (const float level : {0.02f, 0.3f, 1.0f}) {
        cap.UpdateLiquidRatio(level, Color(1.0f, 0.2f, 0.4f, 1.0f));
        RunFrames();
    }
    cap.UpdateStaticPartColor();
    cap.PlayResorbingSlushAnimation();
    RunFrames();
    EXPECT_EQ(cap.SlushStaticAnimation(), nullptr);
}

} // namespace
