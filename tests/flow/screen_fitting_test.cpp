/*
 * Checks how objects laid out for a 1024 x 768 view are moved, scaled or switched off when the
 * screen has another shape, and what colour is drawn outside the picture. A test sets the screen
 * size, spawns objects from XML and reads their transforms back. Some results are there straight
 * after the spawn; a later change of screen, inset or camera is picked up only once frames have
 * run. The screen size, the device insets and the camera manager are shared, so they have to be
 * set before the step whose result depends on them.
 */
#include "engine/platform/device_facts.h"
#include "engine/render/screen.h"
#include "engine/text/text_renderer.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/cameras/reposition_to_resize_cam.h"
#include "flow/presentation/cameras/scale_to_aspect_ratio.h"
#include "flow/presentation/cameras/scale_to_device.h"
#include "support/drawing_test.h"
#include "support/engine_test.h"

namespace {

using ScreenFittingTest = EngineTest;

// Returns the position straight after the spawn, with no frame run, so the given components must
// have done their work by then.
Vector3 Placed(ScreenFittingTest& test, const std::string& components) {
    SceneObject& object = test.Spawn(R"(<object position="-400,300,0">)" + components + "</object>");
    return object.GetTransform().LocalPosition();
}

TEST_F(ScreenFittingTest, EdgeObjectsFollowTheEdgesOfAWiderScreen) {
    Screen::SetSize(1366, 768);
    // The orthographic size is half the height, so twice it times the aspect is the width in
    // units: 768 * 1366 / 768 = 1366.
    const float width = 2.0f * CameraManager::Instance().GUICamera()->OrthographicSize() *
                        CameraManager::Instance().GUICamera()->Aspect();
    ASSERT_NEAR(width, 1366.0f, 1.0f);
    // Half of the extra width falls on either side: (1366 - 1024) / 2 = 171, which takes an object
    // at -400 to -571.
    const float grown = (width - 1024.0f) * 0.5f;
    // Keeps its distance to the left edge, or scales with the view; the other axis has not grown.
    const Vector3 absolute = Placed(*this, R"(<RepositionToResizeCam m_UseAbsolutePosition="true"/>)");
    EXPECT_NEAR(absolute.x, -400.0f - grown, 0.01f);
    EXPECT_NEAR(absolute.y, 300.0f, 0.01f);
    const Vector3 relative = Placed(*this, "<RepositionToResizeCam/>");
    // In relative mode the distance from the middle is multiplied instead: -400 * 1366 / 1024 is
    // about -533.6, less far out than the -571 of absolute mode.
    EXPECT_NEAR(relative.x, -400.0f * width / 1024.0f, 0.01f);
    const Vector3 vertical = Placed(*this, R"(<RepositionToResizeCam m_UseAbsolutePosition="true"
                                              m_RepositionAxis="Y_ONLY"/>)");
    EXPECT_FLOAT_EQ(vertical.x, -400.0f);
}

TEST_F(ScreenFittingTest, AnEdgeObjectFollowsAResizeAndStaysInsideTheSafeArea) {
    Screen::SetSize(1024, 768);
    auto& corner = Spawn<RepositionToResizeCam>(
        R"(<object position="400,300,0"><RepositionToResizeCam m_UseAbsolutePosition="true"
                                                                m_RespectSafeArea="true"/></object>)");
    int moves = 0;
    // Counting starts after the spawn, so only moves reported from here on are included.
    corner.PositionUpdated.Add(&corner, [&moves] { ++moves; });
    RunFrames();
    EXPECT_FLOAT_EQ(corner.GetTransform().LocalPosition().x, 400.0f);

    Screen::SetSize(1366, 768);
    RunFrames();
    EXPECT_NEAR(corner.GetTransform().LocalPosition().x, 571.0f, 0.5f);
    // One move for one resize. The count also covers the frames run at 1024 x 768, where the
    // object was already in place and nothing may be reported.
    EXPECT_EQ(moves, 1);

    // A notch of 5% of the width on one side takes 5% from both, so that the middle stays the middle.
    DeviceFacts::Current().insets = {.right = 1366 * 0.05f};
    RunFrames();
    // With 5% off both sides 1229.4 units are left, 205.4 more than 1024, so the object goes to
    // 400 + 102.7 = 502.7.
    EXPECT_NEAR(corner.GetTransform().LocalPosition().x, 400.0f + (1366.0f * 0.9f - 1024.0f) * 0.5f, 0.5f);
    // Further frames with an unchanged screen and inset must not report a move again.
    RunFrames(3);
    EXPECT_EQ(moves, 2);
}

TEST_F(ScreenFittingTest, AnEdgeObjectMadeBeforeTheInterfaceCameraWaitsAndTakesItsPlaceOnceItIsThere) {
    Screen::SetSize(1366, 768);
    CameraManager& cameras = CameraManager::Instance();
    // Taken before the camera is unregistered, because the same camera is needed again further
    // down to register it.
    Camera& camera = *cameras.GUICamera();
    cameras.UnregisterCamera("GUICamera");
    auto& corner = Spawn<RepositionToResizeCam>(
        R"(<object position="400,300,0"><RepositionToResizeCam m_UseAbsolutePosition="true"/></object>)");
    RunFrames(2);
    // The size passed is the one the camera already has. The call is there to run a size change
    // while no interface camera is registered, which must not move the object either.
    cameras.ChangeOrthographicSize(camera.OrthographicSize());
    EXPECT_FLOAT_EQ(corner.GetTransform().LocalPosition().x, 400.0f) << "left where it was made";
    EXPECT_TRUE(TakeError("Camera is not registered"));

    cameras.RegisterCamera("GUICamera", camera);
    RunFrames();
    EXPECT_NEAR(corner.GetTransform().LocalPosition().x, 400.0f + (1366.0f - 1024.0f) * 0.5f, 0.5f);
}

TEST_F(ScreenFittingTest, ThePresetOfTheWidestNarrowerScreenApplies) {
    // Without a camera manager nothing applies; in the game it is there from start-up.
    CameraManager::Instance();
    // A ratio of 1.7 lies between 16:10 (1.6) and 16:9 (about 1.78), so the 16:10 preset is the
    // widest that still fits.
    Screen::SetSize(1700, 1000);
    const std::string presets = R"(<m_ScaleInfo>
          <item ScreenSize="4,3" ScaleX="2"/><item ScreenSize="16,10" ScaleX="3" PositionOffset="0,10,0"/>
          <item ScreenSize="16,9" ScaleX="4"/></m_ScaleInfo>)";
    auto& scaler =
        Spawn<ScaleToAspectRatio>("<object><ScaleToAspectRatio>" + presets + "</ScaleToAspectRatio></object>");
    RunFrames();
    EXPECT_FLOAT_EQ(scaler.GetTransform().LocalScale().x, 3.0f);
    EXPECT_FLOAT_EQ(scaler.GetTransform().Position().y, 10.0f);
    EXPECT_EQ(scaler.SelectedScreenSize(), Vector2(16, 10));

    // The screen is exactly 4:3 here, and a preset has to be narrower than the screen, so even the
    // 4:3 one is passed over and the scale stays 1.
    Screen::SetSize(1024, 768);
    auto& none = Spawn<ScaleToAspectRatio>("<object><ScaleToAspectRatio>" + presets + "</ScaleToAspectRatio></object>");
    RunFrames();
    EXPECT_FLOAT_EQ(none.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(ScreenFittingTest, ADevicePresetScalesTheObjectButNotItsTexts) {
    const std::string xml = R"(<object position="10,0,0"><ScaleToDevice><m_ScreenRatioTransforms>
          <item m_ScreenRatio="iPhone_16_9" m_ScaleMultiplier="2,2,1" m_FontScale="1.5" m_PositionOffset="5,0,0"
                m_ObjectsToToggleOff="Wide"/>
          <item m_ScreenRatio="iPad_4_3" m_ScaleMultiplier="3,3,1" m_ObjectsToToggleOff="Square"/>
        </m_ScreenRatioTransforms></ScaleToDevice>
        <object name="Label"><TextRenderer fontSize="25"/></object>
        <object name="Wide"/><object name="Square"/></object>)";
    Screen::SetSize(1920, 1080);
    SceneObject& wide = Spawn(xml);
    EXPECT_FLOAT_EQ(wide.GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(wide.GetTransform().LocalPosition().x, 15.0f);
    const TextRenderer& text = *wide.GetComponentInChildren<TextRenderer>();
    // 25 * 1.5 = 37.5, and the fraction is dropped.
    EXPECT_EQ(text.FontSize(), 37);
    // The parent is scaled by 2, so the label has to carry the inverse scale for its text to stay
    // at 1.
    EXPECT_FLOAT_EQ(text.GetTransform().WorldScale().x, 1.0f);
    EXPECT_FALSE(wide.FindChild("Wide")->IsActiveSelf());

    // Layouts are drawn for 4:3: only the toggles of its preset apply.
    Screen::SetSize(2048, 1536);
    SceneObject& square = Spawn(xml);
    EXPECT_FLOAT_EQ(square.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(square.FindChild("Square")->IsActiveSelf());
    EXPECT_TRUE(square.FindChild("Wide")->IsActiveSelf());
}

} // namespace

namespace {

TEST_F(ScreenFittingTest, TheBarsOutsideASquareScreenAreTheColourOfTheWorldsBackground) {
    CameraManager::Instance();
    Screen::SetSize(400, 400);
    // Halfway across and 10 rows from one end. A 4:3 picture 400 wide is 300 high, which leaves 50
    // rows at either end, so row 10 is in a bar from whichever end rows are counted.
    const Color32 bar = Screen::Capture().Pixel(200, 10);
    EXPECT_THAT(bar, Looks("#4a2c5a"));
}

} // namespace
