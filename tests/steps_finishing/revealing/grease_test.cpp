/*
 * Plays simulated finger drags on a piece of butter and switches a canvas hint on and off, letting
 * frames run between the steps and then reading back position, active state and renderer state.
 */
#include "engine/render/renderer.h"
#include "input_ui/touch_test.h"
#include "steps_finishing/revealing/reveal_canvas_hint.h"
#include "steps_finishing/revealing/revealing_tool.h"

namespace {

class GreaseTest : public TouchTest {
protected:
    GreaseButter& SpawnButter() {
        auto& butter = Spawn<GreaseButter>(R"(<object name="Butter" position="100,0,-30"><BoxCollider size="150,120,1"/>
            <GreaseButter m_ToolVisual="." m_MinLocalScale="0.2"/></object>)");
        RunFrames();
        return butter;
    }
};

TEST_F(GreaseTest, TheButterFollowsTheFingerAndComesNearerAtEachTouch) {
    GreaseButter& butter = SpawnButter();
    for (int touch = 0; touch < 3; ++touch) {
        // The start point is looked up afresh for each touch, because after the first drag the
        // butter is no longer at (100, 0).
        m_Finger.Drag(At(butter.Owner()), AtWorld(-50, 40), 0.2f);
    }
    EXPECT_NEAR(butter.GetTransform().Position().x, -50.0f, 1.0f);
    EXPECT_NEAR(butter.GetTransform().Position().y, 40.0f, 1.0f);
    // Three touches at 0.1 each take z from -30 to -30.3. The tight tolerance would expose a touch
    // counted twice or missed.
    EXPECT_NEAR(butter.GetTransform().Position().z, -30.3f, 0.001f);
}

TEST_F(GreaseTest, AHintSetActiveWhileRunningKeepsRunning) {
    auto& hint =
        Spawn<RevealCanvasHint>(R"(<object name="Hint"><MeshRenderer quad="10,10"/><RevealCanvasHint/></object>)");
    RunFrames();
    hint.SetIsActive(true);
    RunSeconds(0.5f);
    hint.SetIsActive(true);
    EXPECT_TRUE(hint.IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(hint.GetComponent<Renderer>()->IsEnabled());
    hint.SetIsActive(false);
    EXPECT_FALSE(hint.IsActive());
    EXPECT_FALSE(hint.GetComponent<Renderer>()->IsEnabled());
}

} // namespace
