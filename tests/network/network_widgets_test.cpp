#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "network/ui/ui_content_container.h"
#include "network/ui/ui_image_alpha.h"
#include "network/ui/ui_shine_effect.h"
#include "support/engine_test.h"

class NetworkWidgetsTest : public EngineTest {};

TEST_F(NetworkWidgetsTest, TheCloseButtonFadesInBySmallSharesOfTheGapAndGetsItsColourBackWhenDisabled) {
    SceneObject& root = Spawn(R"(<object name="Close">
        <object name="Image"><RectTransform size="96,96"/><UIImage color="0.4,0.8,0.9,1"/></object>
        <UIImageAlpha m_TargetImage="Image"/></object>)");
    UIImageAlpha& fader = *root.GetComponent<UIImageAlpha>();
    UIImage& image = *root.FindChild("Image")->GetComponent<UIImage>();
    RunFrames();
    fader.StartFadeIn();
    const float first = image.GetColor().a;
    EXPECT_NEAR(first, std::sin(FRAME_SECONDS / 3.0f), 0.001f);
    RunFrames();
    EXPECT_NEAR(image.GetColor().a - first, (1.0f - first) * std::sin(FRAME_SECONDS / 3.0f), 0.001f);
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.4f);
    RunSeconds(5.0f);
    EXPECT_GT(image.GetColor().a, 0.5f);
    EXPECT_LT(image.GetColor().a, 1.0f);
    fader.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f);
}

TEST_F(NetworkWidgetsTest, TheContentContainerChangesOnlyTheHeightsOfItsPanelAndBlurb) {
    SceneObject& root = Spawn(R"(<object name="Popup"><RectTransform size="600,400"/>
        <object name="Panel"><RectTransform size="500,300"/></object>
        <object name="Blurb"><RectTransform size="400,80"/></object>
        <UIContentContainer m_PanelTransform="Panel" m_BlurbTransform="Blurb"/></object>)");
    UIContentContainer& container = *root.GetComponent<UIContentContainer>();
    container.AdjustPanelHeight(-60.0f);
    container.AdjustBlurbPosition(25.0f);
    EXPECT_EQ(root.FindChild("Panel")->GetComponent<RectTransform>()->SizeDelta(), Vector2(500, 240));
    EXPECT_EQ(root.FindChild("Blurb")->GetComponent<RectTransform>()->SizeDelta(), Vector2(400, 105));
}

TEST_F(NetworkWidgetsTest, AShineSweepsAcrossItsOwnMaterialAfterEachPause) {
    SceneObject& root = Spawn(R"(<object name="Logo"><RectTransform size="200,100"/>
        <UIImage><material><Material/></material></UIImage>
        <UIShineEffect m_Renderer="." m_ShineWidth="0.3"/></object>)");
    const auto& image = *root.GetComponent<UIImage>();
    const UIShineEffect& shine = *root.GetComponent<UIShineEffect>();
    RunFrames();
    EXPECT_FLOAT_EQ(image.SharedMaterial()->GetFloat("_ShineWidth"), 0.3f);
    EXPECT_FLOAT_EQ(image.SharedMaterial()->GetFloat("_ShineLocation"), 0.2f);
    RunSeconds(UIShineEffect::PAUSE_SECONDS + 0.25f);
    EXPECT_TRUE(shine.IsShining());
    EXPECT_GT(shine.ShineLerp(), 0.4f);
    EXPECT_LT(shine.ShineLerp(), 1.2f);
    EXPECT_FLOAT_EQ(image.SharedMaterial()->GetFloat("_ShineLocation"), shine.ShineLerp());
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(shine.ShineLerp(), UIShineEffect::SWEEP_END);
    EXPECT_TRUE(shine.IsShining());
    // The next sweep waits its pause, then starts again from the left.
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(shine.ShineLerp(), UIShineEffect::SWEEP_END);
    RunSeconds(1.0f);
    EXPECT_GT(shine.ShineLerp(), 0.4f);
    EXPECT_LT(shine.ShineLerp(), 1.2f);
}
