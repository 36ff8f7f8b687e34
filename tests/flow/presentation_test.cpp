/*
 * Checks how pictures reach the screen: camera shape and clear colour, sprites and the atlas pages
 * behind them, sprite clips, hints, the loading screen and canvases. Most tests spawn a small
 * object from markup, let game time run and then read the state of the component. Sprites take
 * their geometry and material from atlas data that several objects can share, so some tests look
 * at who shares what and who keeps it loaded. Tests of background reading turn drawing on first
 * and off again at the end. ScalePage builds the atlas pages for the test of screen scales.
 */
#include "core/pause/pause_manager.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_canvas.h"
#include "flow/animation/hints/gesture_hints.h"
#include "flow/animation/hints/pulse_alpha_hint.h"
#include "flow/animation/hints/pulse_hint.h"
#include "flow/animation/hints/pulsing_hint_animation.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"
#include "flow/loading/animated_loading_screen.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "flow/presentation/sprites/sprite_data.h"
#include "support/engine_test.h"

using PresentationTest = EngineTest;

TEST_F(PresentationTest, ThePictureKeepsItsHeightWithBarsOutsideTheSupportedShapes) {
    const Camera& camera = *CameraManager::Instance().MainCamera();
    // A square window is too tall: the view starts 0.125 up, leaving bars of 125 above and below a
    // 1000 by 750 picture, which is 4:3. The orthographic size is half the picture's height, so
    // 384 stands for 768 units.
    Screen::SetSize(1000, 1000);
    EXPECT_NEAR(camera.Viewport().y, 0.125f, 1e-4f);
    EXPECT_NEAR(camera.OrthographicSize(), 384.0f, 1e-2f);
    // This window is too wide: a quarter of 3148 is a bar of 787 on either side, leaving a picture
    // of 1574 by 768.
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
    // An empty rectangle would make the comparisons of bounds below say little.
    ASSERT_GT(picture.width, 0.0f);
    // More than four corners means the mesh follows an outline and is not a plain quad.
    EXPECT_GT(mesh.Vertices().size(), 4U);
    EXPECT_EQ(Vector2(mesh.LocalBounds().Min()), picture.Min());
    EXPECT_EQ(Vector2(mesh.LocalBounds().Max()), picture.Max());
    // The corners may lie well inside the picture but not outside it, or the bounds would no
    // longer enclose what is drawn.
    for (const Vector3& corner : mesh.Vertices()) {
        EXPECT_TRUE(corner.x >= picture.x && corner.x <= picture.Max().x && corner.y >= picture.y &&
                    corner.y <= picture.Max().y);
    }
}

TEST_F(PresentationTest, ObjectsShowingOneSpriteShareItsTrianglesAndKeepTheirOwnColours) {
    SceneObject& pair = Spawn(R"(<object>
      <object name="Left"><OrvikSprite m_AtlasData="SpriteAtlases/Buttons" m_CurrentSprite="BigPlayButton"/></object>
      <object name="Right"><OrvikSprite m_AtlasData="SpriteAtlases/Buttons" m_CurrentSprite="BigPlayButton"
        m_Color="#ff7a70"/></object></object>)");
    auto& left = *pair.FindChild("Left")->GetComponent<OrvikSprite>();
    auto& right = *pair.FindChild("Right")->GetComponent<OrvikSprite>();
    const Mesh& leftMesh = *left.SpriteMesh();
    const Mesh& rightMesh = *right.SpriteMesh();
    const SpriteData& button = left.Resolution()->SpriteDataList().Item("BigPlayButton");
    ASSERT_FALSE(button.OpaqueIndices().empty());
    EXPECT_TRUE(leftMesh.SharesGeometryWith(rightMesh));
    // The sheet holds them once, for itself and both.
    EXPECT_TRUE(leftMesh.SharesGeometryWith(button.SharedMesh()));
    EXPECT_TRUE(button.vertices.empty());
    // The corners are copied here, so the later comparison would notice a change made to the left
    // mesh through the right sprite.
    const std::vector<Vector3> shown = leftMesh.Vertices();
    EXPECT_EQ(leftMesh.ColorAt(0), Color::WHITE);
    EXPECT_NE(right.GetColor(), Color::WHITE);
    EXPECT_EQ(rightMesh.ColorAt(0), right.GetColor());

    // Another sprite for one of them leaves the other's as the sheet has it.
    right.SetCurrentSprite("BigPlayButtonPush");
    EXPECT_FALSE(leftMesh.SharesGeometryWith(rightMesh));
    EXPECT_TRUE(leftMesh.SharesGeometryWith(button.SharedMesh()));
    EXPECT_EQ(leftMesh.Vertices(), shown);
    // Opacity belongs to the object's own colours, so fading the right sprite must leave the left
    // one opaque.
    right.SetAlpha(0.5f);
    EXPECT_TRUE(leftMesh.HasOpaqueColors());
    EXPECT_FALSE(rightMesh.HasOpaqueColors());
}

TEST_F(PresentationTest, ASpriteReadWithAScenePageIsReadBeforeTheSceneOpens) {
    // Where frames are drawn, pictures are read in the background, and a scene opens once they are ready.
    Screen::SetDrawing(true);
    Provide(
        "Prefabs/Spark.xml",
        R"(<object name="Spark"><OrvikSprite m_AtlasData="SpriteAtlases/Effects" m_CurrentSprite="Sparkle"/></object>)");
    // Everything asked for earlier is finished first, so that the unready state seen after loading
    // the template comes from the template's own sprite page.
    ASSERT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    ASSERT_NE(Assets::Library().LoadTemplate("Prefabs/Spark"), nullptr);
    EXPECT_FALSE(Assets::Library().IsEverythingReady());
    EXPECT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    Screen::SetDrawing(false);
}

TEST_F(PresentationTest, AHintsHandHiddenAsItsSceneIsReadKeepsItsPageUntilItShows) {
    // Where frames are drawn, a page named by content being read is read in the background at once.
    Screen::SetDrawing(true);
    auto& hint = Spawn<PulsingHintAnimation>(R"(<object name="Hint" active="false">
      <PulsingHintAnimation m_Animation="Hand" m_FirstInactivityDelay="0.5"/>
      <object name="Hand" active="false">
        <ClipPlayer><clip name="Tap" length="1"><track field="scale" keys="0: 1; 1: 0.9"/></clip></ClipPlayer>
        <OrvikSprite m_AtlasData="SpriteAtlases/Hints" m_CurrentSprite="HandPress"/></object></object>)");
    // The hand is inactive, as is its parent, so the search is told to include inactive objects.
    auto& hand = *hint.Owner().GetComponentInChildren<OrvikSprite>(true);
    const std::string& path = hand.GetResolution()->SpriteDataList().Item("HandPress").material;
    // The weak pointer lets the test watch the page without keeping it alive; the pointer returned
    // by the load is gone at the end of this line.
    const std::weak_ptr<Material> page = Assets::Load<Material>(path);
    ASSERT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    // What the closed scenes drew is let go a few frames after the next one opens, long before the hint shows.
    Assets::UnloadUnused();
    // Nothing in the test owns the page, so surviving the unload means that something else still
    // holds it, although the hand has not been shown yet.
    ASSERT_FALSE(page.expired());

    hint.Owner().SetActive(true);
    hint.StartAnimation();
    ASSERT_TRUE(RunUntil([&] { return hand.Owner().IsActiveInHierarchy(); }));
    // The renderer must use the very material seen before, not a second copy read when the hint
    // shows.
    EXPECT_EQ(hand.GetMeshRenderer().SharedMaterial(), page.lock());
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
    // The pause comes before any frame has run, so the clip may not advance to Heart, the one
    // frame with an event.
    PauseManager::Instance().Pause();
    RunSeconds(1);
    EXPECT_EQ(eventCount, 0);
    PauseManager::Instance().Resume();
    RunSeconds(1);
    // The frames run Star, Heart, Puff, Heart, Star, passing Heart twice. Five frames at 7 a
    // second take about 0.71 seconds, so one second is enough for the whole trip.
    EXPECT_EQ(eventCount, 2);
    EXPECT_FALSE(sprite.IsPlaying());
    EXPECT_EQ(sprite.CurrentSprite(), "Star");
}

TEST_F(PresentationTest, StartingAPulseAgainKeepsTheRestScale) {
    auto& hint = SpawnWith<PulseHint>();
    hint.StartPulsing();
    RunSeconds(0.45f);
    EXPECT_GT(hint.GetTransform().LocalScale().x, 1.05f);
    // The hint is enlarged by more than 5 percent at this moment. Taking the current scale as the
    // rest scale here would leave it too large when the pulse ends.
    hint.StartPulsing();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(hint.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(PresentationTest, ALoadingScreenWithoutClipsStillEnds) {
    auto& screen = SpawnWith<AnimatedLoadingScreen>();
    screen.Show();
    // With no clip to play, the screen has to stop being busy by itself, both when showing and
    // when hiding.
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
        // Without this check a missing camera would match a canvas that has none, and the
        // comparison below would pass on two nulls.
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
    // Clip 0 exists but is empty, and 3 lies beyond the single clip. Both report their own number
    // from within Play, since no frame runs before this check.
    EXPECT_EQ(completed, (std::vector<int>{0, 3}));

    // A fading pulse without a renderer, and a hint made of no hints, run without a fault.
    auto& pulse = Spawn<PulseAlphaHint>(R"(<object><PulseAlphaHint m_IsLooping="true"/></object>)");
    pulse.StartPulsing();
    auto& hints = SpawnWith<MultiHintAnimation>();
    hints.StartAnimation();
    // There is no expectation after this: getting through two seconds of updates is the check
    // itself.
    RunSeconds(2);
}

TEST_F(PresentationTest, WithoutAnInterfaceCameraItsLookupIsNoneAndSaysSo) {
    CameraManager& cameras = CameraManager::Instance();
    ASSERT_NE(cameras.GUICamera(), nullptr);
    cameras.UnregisterCamera("GUICamera");
    // The lookup gives null instead of another camera, and the error it logs is taken by the next
    // line.
    EXPECT_EQ(cameras.GUICamera(), nullptr);
    EXPECT_TRUE(TakeError("Camera is not registered"));
}

TEST_F(PresentationTest, AFilmsClearColourIsKeptAndTheMainCameraDrawsItsBackgroundInIt) {
    // No clear colour is set at the start; the accessor tests false until a film sets one.
    EXPECT_FALSE(CameraManager::CLEAR_COLOR());
    const Color cream{1.0f, 0.965f, 0.89f, 1.0f};
    CameraManager::SetClearColor(cream);
    EXPECT_EQ(CameraManager::CLEAR_COLOR(), cream);
    EXPECT_EQ(CameraManager::Instance().MainCamera()->Background(), cream);
}

namespace {

/// One page of the test atlas: a sprite "Dot" whose record may be left out.
std::string ScalePage(float scale, bool withDot) {
    const std::string dot = withDot ? R"(<item name="Dot" material="SpriteAtlases/Effects_Material0">
        <vertices><item>0,0,0</item><item>1,0,0</item><item>0,1,0</item></vertices>
        <uvs><item>0,0</item><item>1,0</item><item>0,1</item></uvs>
        <indices><item>0</item><item>1</item><item>2</item></indices></item>)"
                                    : "";
    // Keys and values are filled together or left empty together, so a page without the sprite has
    // no key that lacks a record.
    return fmt::format(R"(<item m_Scale="{}"><m_SpriteDataList><m_Keys>{}</m_Keys><m_Values>{}</m_Values>
        </m_SpriteDataList></item>)",
                       scale, withDot ? "<item>Dot</item>" : "", dot);
}

} // namespace

TEST_F(PresentationTest, ASpriteTakesTheFinestPageNotFinerThanTheScreenWalkingUpFromTheDefault) {
    struct Case {
        std::vector<std::pair<float, bool>> pages; // scale, holds the sprite
        float screenScale;
        float expected;
    };
    // The walk starts at the last page and moves towards the first. With pages 4, 2, 1 and a
    // screen of 3, it takes 1, then 2, and stops at 4. At 0.8 the last page is kept although it is
    // finer than the screen. A page lacking the sprite is passed over without ending the walk, so
    // a screen of 5 still reaches 4.
    const std::vector<Case> cases = {
        {{{4, true}, {2, true}, {1, true}}, 3.0f, 2.0f},
        {{{4, true}, {2, true}, {1, true}}, 0.8f, 1.0f},
        {{{4, true}, {2, true}, {1, true}}, 5.0f, 4.0f},
        {{{4, true}, {2, false}, {1, true}}, 3.0f, 1.0f},
        {{{4, true}, {2, false}, {1, true}}, 5.0f, 4.0f},
        // The walk ends at the first page that is too fine, even with a coarser one before it in the list.
        {{{1, true}, {4, true}, {2, true}}, 3.0f, 2.0f},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string pages;
        for (const auto& [scale, withDot] : cases[i].pages) {
            pages += ScalePage(scale, withDot);
        }
        // A name of its own for each case keeps an atlas loaded for an earlier case from being
        // found again.
        const std::string name = fmt::format("SpriteAtlases/Scales{}", i);
        Provide(name + ".xml", fmt::format(R"(<OrvikSpriteAtlasData m_AtlasName="Scales{}">
            <m_Sprites><item>Dot</item></m_Sprites><m_Resolutions>{}</m_Resolutions></OrvikSpriteAtlasData>)",
                                           i, pages));
        // The scale is set before the sprite is spawned, so the page is chosen against it.
        OrvikSprite::SetScreenScale(cases[i].screenScale);
        auto& sprite = Spawn<OrvikSprite>(
            fmt::format(R"(<object><OrvikSprite m_AtlasData="{}" m_CurrentSprite="Dot"/></object>)", name));
        ASSERT_NE(sprite.Resolution(), nullptr);
        EXPECT_EQ(sprite.Resolution()->Scale(), cases[i].expected) << "case " << i;
    }
}

TEST_F(PresentationTest, AClipKeepsItsStoredLoopStartAndStepWhilePlayingFrameByFrame) {
    auto& sprite = Spawn<OrvikAnimatedSprite>(R"(<object>
        <OrvikSpriteAnimationData><m_AnimationClips>
          <item m_ClipName="Stored" m_LoopIndexStart="1" m_NumberOfFrameToIncrementBy="2"><m_ClipFrames>
            <item m_SpriteAtlas="SpriteAtlases/Effects" m_SpriteName="Star"/>
            <item m_SpriteAtlas="SpriteAtlases/Effects" m_SpriteName="Heart"/>
          </m_ClipFrames></item>
          <item m_ClipName="Plain"/>
        </m_AnimationClips></OrvikSpriteAnimationData>
        <OrvikAnimatedSprite m_AnimationData="."/></object>)");
    const auto& clips = sprite.GetComponent<OrvikSpriteAnimationData>()->AnimationClips();
    EXPECT_EQ(clips[0].LoopIndexStart(), 1);
    EXPECT_EQ(clips[0].NumberOfFrameToIncrementBy(), 2);
    // The second clip stores neither value and so shows the defaults: start at 0, step by 1.
    EXPECT_EQ(clips[1].LoopIndexStart(), 0);
    EXPECT_EQ(clips[1].NumberOfFrameToIncrementBy(), 1);
    sprite.Play("Stored");
    // The wait is just over one frame at 24 a second, about 0.052 seconds, and well short of two.
    RunSeconds(1.0f / 24.0f + 0.01f);
    // Playback moves on by one frame despite the stored step of 2, which would have skipped past
    // Heart in this clip of two frames.
    EXPECT_EQ(sprite.CurrentSprite(), "Heart");
}
