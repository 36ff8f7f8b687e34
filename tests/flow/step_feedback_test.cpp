/*
 * Checks the fade between steps and the button that ends the last one. The fade is driven by
 * running time and observed through its child objects and a completion callback; the button is
 * observed through its sprite.
 */
#include "flow/feedback/end_step_button.h"
#include "flow/feedback/fade_controller.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "support/engine_test.h"

using StepFeedbackTest = EngineTest;

TEST_F(StepFeedbackTest, AFadeBlocksTouchesWhileItRunsAndReportsOnce) {
    CameraManager::Init();
    FadeController& fade = FadeController::Instance();
    int reports = 0;
    fade.m_OnFadeCompleted = Callback<>::Unowned([&reports] { ++reports; });
    const auto isActive = [&](const char* child) { return fade.Owner().FindChild(child)->IsActiveSelf(); };

    fade.DelayFadeIn();
    // After 0.1 s the delay is still running and nothing covers the screen. At 0.3 s the fade
    // blocks touches, and by 0.8 s it is over.
    RunSeconds(0.1f);
    EXPECT_FALSE(isActive("Overlay"));
    RunSeconds(0.2f);
    EXPECT_TRUE(isActive("Blocker"));
    RunSeconds(0.5f);
    EXPECT_FALSE(isActive("Blocker"));
    EXPECT_EQ(reports, 1);

    // The overlay is already clear, so this reports at once, with no time run. The callback is set
    // once and serves all three fades.
    fade.FadeIn();
    EXPECT_EQ(reports, 2);
    fade.FadeOut();
    RunSeconds(0.5f);
    EXPECT_FALSE(isActive("Overlay"));
    EXPECT_EQ(reports, 3);
}

TEST_F(StepFeedbackTest, TheNextButtonTurnsIntoACheckButton) {
    auto& button = Spawn<EndStepButton>(R"(<object name="Next">
        <OrvikSprite m_AtlasData="SpriteAtlases/Buttons" m_CurrentSprite="NextButton"/>
        <UIButton m_Sprite="." m_ButtonUpSpriteName="NextButton"/>
        <EndStepButton m_Button="."/>
    </object>)");
    EXPECT_EQ(button.GetComponent<OrvikSprite>()->CurrentSprite(), "NextButton");
    button.ChangeToEndButton();
    EXPECT_EQ(button.GetComponent<OrvikSprite>()->CurrentSprite(), "CheckButton");
}
