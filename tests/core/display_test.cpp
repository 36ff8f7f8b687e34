/*
 * Covers what the display code does to pictures, orientation, scale, cameras and shaders, and then
 * the debugging aids. Most tests spawn a small scene from markup, let frames or seconds pass and
 * read the resulting transform, material or pixel. Several set state shared by the whole
 * application first, such as the screen size, the DPI or the pause, because the components work
 * from it. The two tests that look at drawn pixels or the debug interface use DrawingTest in place
 * of EngineTest.
 */
#include "app/game_types.h"
#include "core/debug/gizmo.h"
#include "core/debug/internal_gui_utility.h"
#include "core/debug/show_fps.h"
#include "core/display/i_camera_registry.h"
#include "core/display/image_manager.h"
#include "core/display/orientation_setup.h"
#include "core/display/shader_switcher.h"
#include "core/pause/pause_manager.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/files.h"
#include "engine/platform/screen_rotation.h"
#include "engine/render/camera.h"
#include "engine/render/debug/debug_gui.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "support/drawing_test.h"
#include "support/engine_test.h"

namespace {

using Display = EngineTest;

TEST_F(Display, ACameraPictureSurvivesItsFile) {
    auto& camera = Spawn<Camera>(R"(<object name="Studio">
        <object name="Camera" position="0,0,-10"><Camera size="10" background="#00000000"/></object>
        <object name="Cake" position="-10,5,0"><MeshRenderer quad="20,10" color="#ff8000"/></object></object>)");
    const auto picture = ImageManager::RenderToTexture(
        &camera, 64, 32, {.textureFormat = eTextureFormat::ARGB32, .respectAspect = true});
    // The camera is lent to the picture, so its render target must be empty again afterwards.
    EXPECT_EQ(camera.Target(), nullptr);

    // Neither folder exists yet; saving has to create both.
    const std::string album = DataFolder() / "New/Album";
    ImageManager::SaveTextureToDisk(album, "a.png", *picture);
    ImageManager::RenameFileFromDisk(album, "a.png", album, "b.png");
    EXPECT_EQ(ImageManager::LoadTextureFromDisk(album, "a.png"), nullptr);
    const auto loaded = ImageManager::LoadTextureFromDisk(album, "b.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Size(), Vector2(64, 32));
    // Rows count from the bottom. The cake sits in the upper left quarter, so row 30 shows its
    // colour and row 2 the empty background.
    EXPECT_EQ(loaded->Pixels().Pixel(2, 30), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(loaded->Pixels().Pixel(2, 2).a, 0);
    // Without the ARGB32 option the same empty pixel is opaque, so transparency has to be asked
    // for.
    EXPECT_EQ(ImageManager::RenderToTexture(&camera, 64, 32)->Pixels().Pixel(2, 2).a, 255);

    Files::Write(album + "/a.png", "not a picture");
    EXPECT_EQ(ImageManager::LoadTextureFromDisk(album, "a.png"), nullptr);
    EXPECT_TRUE(TakeError("a.png is damaged"));
    EXPECT_EQ(ImageManager::LoadTextureFromDisk(album, "a.png"), nullptr);
    EXPECT_FALSE(WasLogged("a.png is damaged")) << "A damaged picture is reported once.";
    Files::CreateFolder(album + "/folder.png");
    EXPECT_EQ(ImageManager::LoadTextureFromDisk(album, "folder.png"), nullptr);
    EXPECT_TRUE(TakeError("folder.png is damaged"));
    EXPECT_THROW(ImageManager::RenameFileFromDisk(album, "a.png", album, "b.png"), FileError);

    // Kept beside the frames, a picture that cannot be written is reported all the same.
    const std::string blocked = DataFolder() / "Blocked";
    // A plain file takes the folder's name, so the folder cannot be made and the save has to fail.
    Files::Write(blocked, "a file where the folder would be");
    ImageManager::SaveTextureToDisk(blocked, "c.png", *picture);
    EXPECT_EQ(ImageManager::LoadTextureFromDisk(blocked, "c.png"), nullptr);
    EXPECT_TRUE(TakeError("c.png could not be kept"));
}

TEST_F(Display, TheScreenSnapsIntoAnAllowedOrientationAndIsThenReleased) {
    ScreenRotation& screen = ScreenRotation::Current();
    SpawnWith<OrientationSetup>().SetAllowedOrientation(OrientationSetup::Orientation::PortraitBoth);
    screen.SetHeld(eScreenOrientation::PortraitUpsideDown);
    // The screen stays upright at 1.9 s although the device is held upside down. By 2.1 s it has
    // been released and follows the device.
    RunSeconds(1.9f);
    EXPECT_EQ(screen.Orientation(), eScreenOrientation::Portrait);
    RunSeconds(0.2f);
    // Landscape is not among the allowed orientations, so turning the device this way leaves the
    // screen upside down.
    screen.SetHeld(eScreenOrientation::LandscapeLeft);
    EXPECT_EQ(screen.Orientation(), eScreenOrientation::PortraitUpsideDown);
}

TEST_F(Display, ObjectsAreScaledByThePhysicalScreen) {
    const std::pair<float, float> scaleByInches[] = {{6.5f, 1.2f}, {9.0f, 0.8f}, {12.0f, 1.0f}};
    for (const auto& [inches, scale] : scaleByInches) {
        // The DPI is worked backwards from the diagonal in pixels, so that the screen measures
        // exactly the wanted inches.
        DeviceFacts::Current().dpi = glm::length(Screen::Size()) / inches;
        const SceneObject& button = Spawn(R"(<object name="Button"><ScaleByDeviceScreenSize><m_ScreenSizeData>
            <size m_ScreenSizeLowerThan="7" m_ScaleRatio="1.2"/><size m_ScreenSizeLowerThan="11" m_ScaleRatio="0.8"/>
            </m_ScreenSizeData></ScaleByDeviceScreenSize></object>)");
        // 6.5 is below both 7 and 11 but takes 1.2, so the first matching row wins. 12 matches no
        // row and keeps the scale of 1.
        EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(scale, scale, 1));
    }
}

TEST_F(Display, ObjectsAreScaledByTheScreensShape) {
    Screen::SetSize(1920, 1080);
    const SceneObject& strip = Spawn(R"(<object name="Strip"><Camera size="5"/>
        <ScaleToResolution m_Anchor="LEFT" m_ScaleType="WIDTH_ONLY" m_CameraToUse="."/></object>)");
    // The width grows by 16/9 over 4/3, or 1.333, and the object shifts by the camera size times
    // the growth: 5 * 0.333 = 1.667. The left anchor shifts it to the right.
    EXPECT_NEAR(strip.GetTransform().LocalPosition().x, 1.667f, 0.001f);
    EXPECT_NEAR(strip.GetTransform().LocalScale().x, 1.333f, 0.001f);
    EXPECT_EQ(strip.GetTransform().LocalScale().y, 1.0f);
}

TEST_F(Display, WithNoCameraSetTheScaleShiftsByTheInterfaceCamera) {
    Screen::SetSize(1920, 1080);
    const Camera* interface = ICameraRegistry::Instance().GUICamera();
    ASSERT_NE(interface, nullptr);
    const SceneObject& strip = Spawn(R"(<object name="Strip">
        <ScaleToResolution m_Anchor="RIGHT" m_ScaleType="WIDTH_ONLY"/></object>)");
    // With no camera named, the interface camera's size is used in the same sum, and the right
    // anchor turns the sign.
    EXPECT_NEAR(strip.GetTransform().LocalPosition().x, -interface->OrthographicSize() / 3.0f, 0.001f);
    EXPECT_NEAR(strip.GetTransform().LocalScale().x, 1.333f, 0.001f);
}

TEST_F(Display, TheCamerasAreFoundInAGameThatWasNeverLaunched) {
    // Ends the fixture's own application first, so that the one built here, which is not launched,
    // takes its place.
    Quit();
    const Application unlaunched({.resourceFolders = {AppOptions::DefaultResourceFolder()}, .isHeadless = true},
                                 &RegisterGameTypes);
    // Must come before the first call to Instance, which creates the registry on demand.
    EXPECT_TRUE(ICameraRegistry::IsInstanceNull());
    const Camera* world = ICameraRegistry::Instance().MainCamera();
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(ICameraRegistry::IsInstanceNull());
    EXPECT_NE(ICameraRegistry::Instance().GUICamera(), world);
}

TEST_F(Display, TexturesAndObjectsAreFittedToEachOther) {
    auto& renderer = Spawn<Renderer>(
        R"(<object name="Tray"><MeshRenderer quad="20,10"/><RendererRatioToUV/><ScaleToRatio/></object>)");
    // The texture scale follows the shape of the quad: 10 / 20 = 0.5 in height. The shared default
    // material must stay as it was, so the change belongs to the renderer's own material.
    EXPECT_EQ(renderer.SharedMaterial()->GetTextureScale("_MainTex"), Vector2(1, 0.5f));
    EXPECT_EQ(Material::Default()->GetTextureScale("_MainTex"), Vector2(1));

    renderer.OwnMaterial()->SetMainTexture(std::make_shared<Texture>(Image(8, 2)));
    RunFrames();
    // Here the object follows the texture instead: 2 / 8 = 0.25 in height. It takes a frame for
    // the new texture to be noticed.
    EXPECT_EQ(renderer.GetTransform().LocalScale(), Vector3(1, 1, 0.25f));

    Spawn(R"(<object name="Bare"><RendererRatioToUV/></object>)");
    EXPECT_TRUE(TakeError("Bare: there is no renderer"));
}

TEST_F(Display, ASwitchedShaderAndColourStayApplied) {
    auto& switcher = Spawn<ShaderSwitcher>(R"(<object name="Ghost"><MeshRenderer quad="1,1"/>
        <ShaderSwitcher m_OriginalShaderName="Unlit/Transparent" m_NewShaderName="Orvik Studios/Additive" m_MainColor="#ff0000"/>
        <object name="Hat"><MeshRenderer quad="1,1"/></object></object>)");
    RunFrames();
    // Undoes the switch from outside and changes the colour as well; one frame later both must be
    // applied again, on the child too.
    switcher.GetComponent<Renderer>()->SetSharedMaterial(Material::Default());
    switcher.m_MainColor = Color::BLACK;
    RunFrames();
    for (const Renderer* renderer : switcher.Owner().GetComponentsInChildren<Renderer>()) {
        EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Orvik Studios/Additive");
        EXPECT_EQ(renderer->SharedMaterial()->MainColor(), Color::BLACK);
    }
    // The default material was handed to the renderer as shared, so painting it directly would
    // have turned it black for its other users.
    EXPECT_EQ(Material::Default()->MainColor(), Color::WHITE);
}

using DebugAids = EngineTest;

TEST_F(DebugAids, TheFrameRateIsReadOutAndLayoutAidsVanish) {
    auto& meter = Spawn<ShowFPS>(R"(<object name="Meter"><ShowFPS m_ShowFPS="true"/>
        <object name="Guide"><EditorOnly/></object></object>)");
    // The guide carries EditorOnly and is gone as soon as the scene has been spawned.
    EXPECT_EQ(Scenes::FindObject("Guide"), nullptr);
    RunSeconds(0.6f);
    EXPECT_EQ(meter.Text(), "60.00 fps 60.00 avg fps");
}

TEST_F(DebugAids, AShapeHidesAndEndsInUnpausedTime) {
    // Held by Ref because the shape ends itself during the test; the Ref then reads as empty
    // instead of dangling.
    const Ref<Gizmo> dot = SpawnWith<GizmoDot>();
    dot->Hide();
    PauseManager::Instance().Pause();
    // Two paused seconds outlast both the hiding and the shape's life, yet neither moves on. Once
    // resumed, the shape is visible by 0.9 s and gone by 1.1 s.
    RunSeconds(2.0f);
    EXPECT_TRUE(dot->IsHidden());
    PauseManager::Instance().Resume();
    RunSeconds(0.9f);
    EXPECT_FALSE(dot->IsHidden());
    RunSeconds(0.2f);
    EXPECT_FALSE(dot);
}

using DebugAidsOnScreen = DrawingTest;

TEST_F(DebugAidsOnScreen, AShapeIsNotDrawnForAnIgnoredCamera) {
    DebugLines::SetShown(true);
    auto& line = SpawnWith<GizmoLine>();
    line.BeginPosition = {-30, 0, 0};
    line.EndPosition = {30, 0, 0};
    line.Color = Color::WHITE;
    RunFrames();
    EXPECT_THAT(PixelAt(0, 0), Looks("#ffffff"));
    // The line runs through the middle of the view, so the centre pixel turns black as soon as its
    // camera is on this list.
    Gizmo::IgnoredCameras().emplace_back(MainCamera());
    RunFrames();
    EXPECT_THAT(PixelAt(0, 0), Looks("#000000"));
}

TEST_F(DebugAidsOnScreen, AHeldButtonHoldsThePointerAndKeysGoWhereTheyAreGiven) {
    const int permanent = InternalGUIUtility::GetPermanentControlID();
    EXPECT_NE(permanent, 0);
    // Each call hands out a new id, so a caller has to keep the one it was given.
    EXPECT_NE(InternalGUIUtility::GetPermanentControlID(), permanent);

    std::vector<int> hotControls;
    int keyboardControl = 0;
    DebugGui::Pass().Add(&MainCamera(), [&] {
        DebugGui::Button({10, 10, 60, 30}, "Go");
        // Read right after the button within the same pass, so each frame adds one entry that
        // shows who holds the pointer.
        hotControls.push_back(InternalGUIUtility::hotControl());
        InternalGUIUtility::SetKeyboardControl(permanent);
        keyboardControl = InternalGUIUtility::keyboardControl();
    });
    // Four frames stand for idle, press, hold and release. The button must take the pointer on the
    // press, keep the same id while held and let go at the end.
    for (const bool isDown : {false, true, true, false}) {
        DebugGui::SetPointer({20, 80}, isDown);
        RunFrames();
    }
    ASSERT_EQ(hotControls.size(), 4u);
    EXPECT_EQ(hotControls[0], 0);
    EXPECT_NE(hotControls[1], 0);
    EXPECT_EQ(hotControls[2], hotControls[1]);
    EXPECT_EQ(hotControls[3], 0);
    EXPECT_EQ(keyboardControl, permanent);

    // Both controls can also be set outside a pass; setting them to 0 means that none holds them.
    InternalGUIUtility::SetHotControl(permanent);
    EXPECT_EQ(InternalGUIUtility::hotControl(), permanent);
    InternalGUIUtility::SetHotControl(0);
    InternalGUIUtility::SetKeyboardControl(0);
    EXPECT_EQ(InternalGUIUtility::hotControl(), 0);
    EXPECT_EQ(InternalGUIUtility::keyboardControl(), 0);
}

} // namespace
