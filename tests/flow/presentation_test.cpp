#include "core/pause/pause_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_canvas.h"
#include "flow/animation/hints/gesture_hints.h"
#include "flow/animation/hints/pulse_alpha_hint.h"
#include "flow/animation/hints/pulse_hint.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"
#include "flow/loading/animated_loading_screen.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "support/engine_test.h"

using PresentationTest = EngineTest;

TEST_F(PresentationTest, ThePictureKeepsItsHeightWithBarsOutsideTheSupportedShapes) {
    const Camera& camera = *CameraManager::Instance().MainCamera();
    Screen::SetSize(1000, 1000);
    EXPECT_NEAR(camera.Viewport().y, 0.125f, 1e-4f);
    EXPECT_NEAR(camera.OrthographicSize(), 384.0f, 1e-2f);
    Screen::SetSize(3148, 768);
    EXPECT_NEAR(camera.Viewport().x, 0.25f, 1e-4f);
}

TEST_F(PresentationTest, AMissingSpriteNameIsAContentError) {
    Spawn(R"(<object><OrvikSprite m_AtlasData="SpriteAtlases/Effects" m_CurrentSprite="Teapot"/></object>)");
    EXPECT_TRUE(TakeError("Teapot"));
}

TEST_F(PresentationTest, ASpriteDrawnRoundWhatItShowsKeepsItsWholePictureAsBounds) {
    auto& sprite = Spawn<OrvikSprite>(
        R"(<object><OrvikSprite m_AtlasData="SpriteAtlases/Effects" m_CurrentSprite="Heart"/></object>)");
    const Mesh& mesh = *sprite.SpriteMesh();
    const Rect& picture = sprite.Resolution()->SpriteDataList().Item("Heart").bounds;
    ASSERT_GT(picture.width, 0.0f);
    EXPECT_GT(mesh.Vertices().size(), 4U);
    EXPECT_EQ(Vector2(mesh.LocalBounds().Min()), picture.Min());
    EXPECT_EQ(Vector2(mesh.LocalBounds().Max()), picture.Max());
    for (const Vector3& corner : mesh.Vertices()) {
        EXPECT_TRUE(corner.x >= picture.x && corner.x <= picture.Max().x && corner.y >= picture.y &&
                    corner.y <= picture.Max().y);
    }
}

TEST_F(PresentationTest, ASpriteReadWithAScenePageIsReadBeforeTheSceneOpens) {
    // Where frames are drawn, pictures are read in the background, and a scene opens once they are ready.
    Screen::SetDrawing(true);
    Provide(
        "Prefabs/Spark.xml",
        R"(<object name="Spark"><OrvikSprite m_AtlasData="SpriteAtlases/Effects" m_CurrentSprite="Sparkle"/></object>)");
    ASSERT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    ASSERT_NE(Assets::Library().LoadTemplate("Prefabs/Spark"), nullptr);
    EXPECT_FALSE(Assets::Library().IsEverythingReady());
    EXPECT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    Screen::SetDrawing(false);
}

TEST_F(PresentationTest, PingPongOnceGoesThereAndBackAndWaitsForThePause) {
    auto& sprite = Spawn<OrvikAnimatedSprite>(R"(<object>
        <OrvikSpriteAnimationData><m_AnimationClips><item m_FPS="7" m_WrapMode="PING_PONG_ONCE"><m_ClipFrames>
          <item m_SpriteAtlas="SpriteAtlases/Effects" m_SpriteName="Star"/>
          <item m_SpriteAtlas="SpriteAtlases/Effects" m_SpriteName="Heart" m_TriggerEvent="true"/>
          <item m_SpriteAtlas="SpriteAtlases/Effects" m_SpriteName="Puff"/>
        </m_ClipFrames></item></m_AnimationClips></OrvikSpriteAnimationData>
        <OrvikAnimatedSprite m_AnimationData="."/></object>)");
    int eventCount = 0;
    sprite.m_AnimationEventDelegate.Add(&sprite, [&eventCount](auto&, auto&, auto&, int) { ++eventCount; });
    sprite.Play(0);
    PauseManager::Instance().Pause();
    RunSeconds(1);
    EXPECT_EQ(eventCount, 0);
    PauseManager::Instance().Resume();
    RunSeconds(1);
    EXPECT_EQ(eventCount, 2);
    EXPECT_FALSE(sprite.IsPlaying());
    EXPECT_EQ(sprite.CurrentSprite(), "Star");
}

TEST_F(PresentationTest, StartingAPulseAgainKeepsTheRestScale) {
    auto& hint = SpawnWith<PulseHint>();
    hint.StartPulsing();
    RunSeconds(0.45f);
    EXPECT_GT(hint.GetTransform().LocalScale().x, 1.05f);
    hint.StartPulsing();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(hint.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(PresentationTest, ALoadingScreenWithoutClipsStillEnds) {
    auto& screen = SpawnWith<AnimatedLoadingScreen>();
    screen.Show();
    EXPECT_TRUE(RunUntil([&] { return !screen.IsBusy(); }));
    screen.Hide();
    EXPECT_TRUE(RunUntil([&] { return !screen.IsBusy(); }));
}

TEST_F(PresentationTest, ACanvasSetUpForACameraIsDrawnAndTouchedThroughIt) {
    CameraManager& cameras = CameraManager::Instance();
    for (const auto& [name, wanted] :
         {std::pair{"MAIN", cameras.MainCamera()}, std::pair{"GUI", cameras.GUICamera()}}) {
        auto& canvas = Spawn<UICanvas>(std::string(R"(<object><UICanvas/><OrvikUICanvasSetup m_CameraToAttachTo=")") +
                                       name + R"("/></object>)");
        ASSERT_TRUE(wanted);
        EXPECT_EQ(canvas.RenderMode(), UICanvas::eRenderMode::ScreenSpaceCamera) << name;
        EXPECT_EQ(canvas.EventCamera(), wanted) << name;
    }
}

TEST_F(PresentationTest, WorkWithNothingToWorkOnIsSkipped) {
    // A clip without frames, or one that does not exist, completes at once.
    auto& sprite = Spawn<OrvikAnimatedSprite>(R"(<object>
        <OrvikSpriteAnimationData><m_AnimationClips><item m_FPS="7"/></m_AnimationClips></OrvikSpriteAnimationData>
        <OrvikAnimatedSprite m_AnimationData="."/></object>)");
    std::vector<int> completed;
    sprite.m_AnimationCompleteDelegate.Add(&sprite, [&completed](auto&, int clipId) { completed.push_back(clipId); });
    sprite.Play(0);
    sprite.Play(3);
    EXPECT_EQ(completed, (std::vector<int>{0, 3}));

    // A fading pulse without a renderer, and a hint made of no hints, run without a fault.
    auto& pulse = Spawn<PulseAlphaHint>(R"(<object><PulseAlphaHint m_IsLooping="true"/></object>)");
    pulse.StartPulsing();
    auto& hints = SpawnWith<MultiHintAnimation>();
    hints.StartAnimation();
    RunSeconds(2);
}
