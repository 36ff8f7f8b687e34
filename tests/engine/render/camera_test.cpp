/*
 * Draws small scenes and checks single pixels and the frame's statistics, to pin down draw order,
 * batching, culling, cameras, render targets, warm-ups and debug drawing. The view is 100 units
 * high and wide with its middle at the origin, and the main camera stands at z = -500 looking
 * towards greater z. PixelAt takes a position in that view and shows the scene as it stands, so a
 * change made just before it counts. Two triangles make a square, which turns the triangle count
 * into a count of what was drawn. Tests of warm-ups switch the drawing of frames on and switch it
 * off again at their end.
 */
#include "engine/render/debug/debug_gui.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/drawing_test.h"

namespace {

class CameraTest : public DrawingTest {
public:
    // A square of 20 units a side around the position, so its edges lie 10 units from it.
    MeshRenderer& Square(std::string_view position, std::string_view color) {
        return Spawn<MeshRenderer>(
            fmt::format(R"(<object name="Square" position="{}"><MeshRenderer quad="20,20" color="{}"/></object>)",
                        position, color));
    }
};

/// Counts the warm-ups that ready it, apart from the frames that draw it.
class CountedWarmUps : public Renderer {
public:
    int warmUps = 0;

    Bounds LocalBounds() const override { return {{0, 0, 0}, {20, 20, 0}}; }
    void Draw(Painter& painter) override {
        // Both warm-up modes count, so a renderer readied twice would show 2.
        if (painter.Mode() != Painter::eMode::PAINT) {
            ++warmUps;
        }
    }
};

class GreyEffect : public ImageEffect {
public:
    void ProcessImage(RenderTexture& source, RenderTexture& destination) override {
        Painter::Copy(source, destination, Material(Shader::Find("Orvik Studios/Value Contrast")));
    }
};

TEST_F(CameraTest, DrawsFarToNearAndTiesInCreationOrder) {
    // Made first but nearer by 0.0001: creation order would put it at the bottom, so even this
    // small difference in depth has to decide.
    MeshRenderer& nearer = Square("0,30,-100.0001", "#ff0000");
    MeshRenderer& first = Square("0,30,-100", "#00ff00");
    Square("0,30,-100", "#0000ff");
    // Behind the camera at z = -500; if it were drawn, it would cover the others.
    Square("0,30,-600", "#ffffff");
    EXPECT_THAT(PixelAt(0, 30), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(0, -30), Looks("#000000"));

    nearer.SetEnabled(false);
    first.SetEnabled(false);
    // Switching it off and on does not make it the newest: the blue square, created after it,
    // stays on top.
    first.SetEnabled(true);
    EXPECT_THAT(PixelAt(0, 30), Looks("#0000ff"));
}

TEST_F(CameraTest, BatchesEqualMaterialsAndCullsWhatItCannotSee) {
    // A material of its own, but still equal to the shared one, so it does not split the batch.
    Square("0,0,3", "#ff0000").OwnMaterial();
    MeshRenderer& middle = Square("0,0,2", "#ff0000");
    // A negative scale turns the square's winding round; it has to be drawn all the same, and in
    // the same batch.
    Square("0,0,1", "#00ff00").GetTransform().SetLocalScale({-1, 1, 1});
    Square("500,0,0", "#ffffff");
    Square("0,0,0", "#ffffff").Owner().SetLayer(5);
    MainCamera().SetCullingMask(LayerMask::Only(0));

    EXPECT_THAT(PixelAt(0, 0), Looks("#00ff00"));
    EXPECT_EQ(Screen::Statistics().drawCalls, 1);
    // Three squares of two triangles. The one at x = 500 is out of view, and the one on layer 5 is
    // masked out.
    EXPECT_EQ(Screen::Statistics().triangles, 6);

    middle.OwnMaterial()->SetMainColor(Color::BLACK);
    Screen::Capture();
    // The black material lies between the other two in depth. Drawing has to keep that order, so
    // the batch falls into three.
    EXPECT_EQ(Screen::Statistics().drawCalls, 3);
    // OwnMaterial gave the renderer a copy, so the change does not reach the material the others
    // share.
    EXPECT_EQ(Material::Default()->MainColor(), Color::WHITE);
}

TEST_F(CameraTest, ViewportLeavesBarsAndMapsPositionsBothWays) {
    MainCamera().SetBackground({0, 0, 1, 1});
    // Fills the whole screen with blue first, so that bars left uncleared would show it.
    Screen::Capture();
    MainCamera().SetViewport({0.25f, 0, 0.5f, 1});
    MainCamera().SetAspect(2.0f);
    EXPECT_THAT(PixelAt(-40, 0), Looks("#000000"));
    EXPECT_THAT(PixelAt(-20, 0), Looks("#0000ff"));
    // The viewport covers the columns 25 to 75, and an aspect of 2 makes the view 200 wide and 100
    // high. Its upper right corner, (75, 100), is therefore (100, 50) in the world.
    EXPECT_EQ(MainCamera().ScreenToWorld(Vector2(75, 100)), Vector3(100, 50, -500));
    EXPECT_EQ(MainCamera().WorldToScreen({-100, 0, 0}), Vector3(25, 50, 500));
}

TEST_F(CameraTest, LaterCamerasDrawOverEarlierOnesAndTheLastFrameStays) {
    auto& overlay = Spawn<Camera>(R"(<object name="Top" position="1000,0,-10">
        <Camera size="50" order="-1" clear="Nothing"/></object>)");
    Square("1000,0,0", "#ffffff80");
    Square("0,0,0", "#ff0000");
    // With order -1 the overlay is drawn first, and the main camera then clears and paints over
    // it.
    EXPECT_THAT(PixelAt(0, 0), Looks("#ff0000"));
    overlay.SetOrder(1);
    // White at half alpha over red: the red stays full, while green and blue rise to about 128, or
    // 0x80.
    EXPECT_THAT(PixelAt(0, 0), Looks("#ff8080"));

    overlay.SetEnabled(false);
    MainCamera().SetEnabled(false);
    // With no camera left nothing is drawn, and the screen keeps its last picture.
    EXPECT_THAT(PixelAt(0, 0), Looks("#ff8080"));
}

TEST_F(CameraTest, WhatAnOpaqueCoverHidesWholeIsNotDrawn) {
    Square("0,0,10", "#ff0000");
    auto& cover = Spawn<MeshRenderer>(
        R"(<object name="Cover" position="0,0,0"><MeshRenderer quad="1000,1000" gradient="#00ff00 #0000ff"/></object>)");
    Square("0,0,-10", "#ffffff80");
    const double screen = static_cast<double>(SIDE) * SIDE;
    // The middle of the gradient is (0, 128, 128), and half white over it gives (128, 192, 192).
    EXPECT_THAT(PixelAt(0, 0), Looks("#80c0c0"));
    // The cover and the translucent square in front of it. The red square behind the cover is left
    // out.
    EXPECT_EQ(Screen::Statistics().triangles, 4);
    // The screen is filled once by the cover, although that is far larger, and the small square
    // adds its 400 pixels.
    EXPECT_NEAR(Screen::Statistics().filledPixels, screen + 20.0 * 20.0, 1.0);

    // Through a cover that lets anything show, or one too small, all is drawn.
    cover.SetTint({1, 1, 1, 0.99f});
    Screen::Capture();
    EXPECT_EQ(Screen::Statistics().triangles, 6);
    cover.SetTint(Color::WHITE);
    // 0.09 of 1000 is 90 units, so strips 5 units wide stay open at both sides.
    cover.GetTransform().SetLocalScale({0.09f, 1, 1});
    Screen::Capture();
    EXPECT_EQ(Screen::Statistics().triangles, 6);
}

TEST_F(CameraTest, ACameraHiddenByALaterOnesCoverIsNotDrawnUnlessSomethingLooksAtItsPicture) {
    Spawn<Camera>(R"(<object name="Top" position="1000,0,-10"><Camera size="50" order="1" clear="Nothing"/></object>)");
    Spawn<MeshRenderer>(R"(<object position="1000,0,0"><MeshRenderer quad="200,200" color="#0000ff"/></object>)");
    Square("0,0,0", "#ff0000");
    EXPECT_THAT(PixelAt(0, 0), Looks("#0000ff"));
    // Just the later camera's cover: the red square of the main camera costs nothing.
    EXPECT_EQ(Screen::Statistics().triangles, 2);

    // A listener may use the camera's picture, so from here it has to be drawn even though the
    // screen hides it.
    MainCamera().Rendered.Add(&MainCamera(), [](Painter*) {});
    Screen::Capture();
    EXPECT_EQ(Screen::Statistics().triangles, 4);
}

TEST_F(CameraTest, ACameraDrawsOnlyWhatALaterCameraLeavesShowingAboveOrBelowItsCover) {
    Spawn<Camera>(R"(<object name="Top" position="1000,0,-10"><Camera size="50" order="1" clear="Nothing"/></object>)");
    // The top half of the screen, from side to side, as a curtain that rolls up.
    auto& curtain =
        Spawn<MeshRenderer>(R"(<object position="1000,50,0"><MeshRenderer quad="200,100" color="#0000ff"/></object>)");
    Spawn<MeshRenderer>(R"(<object position="0,0,0"><MeshRenderer quad="1000,1000" color="#ff000080"/></object>)");
    const double half = static_cast<double>(SIDE) * SIDE / 2.0;
    EXPECT_THAT(PixelAt(0, 30), Looks("#0000ff"));
    EXPECT_THAT(PixelAt(0, -30), Looks("#800000"));
    // The curtain fills the upper half and the main camera just the lower one, so no pixel is
    // filled twice.
    EXPECT_NEAR(Screen::Statistics().filledPixels, half + half, 1.0);

    // A band across the middle leaves two parts, which are drawn as one; a camera whose picture is looked at is
    // drawn whole.
    curtain.GetTransform().SetLocalPosition({1000, 0, 0});
    curtain.GetTransform().SetLocalScale({1, 0.5f, 1});
    EXPECT_THAT(PixelAt(0, 40), Looks("#800000"));
    // The band is 50 units high and leaves a strip above and one below. The main camera then fills
    // the whole screen, and the band adds its half.
    EXPECT_NEAR(Screen::Statistics().filledPixels, 2 * half + half, 1.0);
    curtain.GetTransform().SetLocalPosition({1000, 50, 0});
    curtain.GetTransform().SetLocalScale({1, 1, 1});
    MainCamera().Rendered.Add(&MainCamera(), [](Painter*) {});
    EXPECT_THAT(PixelAt(0, -30), Looks("#800000"));
    EXPECT_NEAR(Screen::Statistics().filledPixels, 2 * half + half, 1.0);
}

TEST_F(CameraTest, AnUndrawnFrameStillFillsTargetsInStraightAlpha) {
    Square("0,0,0", "#ff000080");
    RunFrames();
    // The frame has run, but nothing was drawn for the screen.
    EXPECT_EQ(Screen::Statistics().drawCalls, 0);

    const auto photo = std::make_shared<RenderTexture>(SIDE, SIDE);
    MainCamera().SetTarget(photo);
    MainCamera().SetBackground(Color::CLEAR);
    // Draws on top of the camera's own picture, in pixels of the target.
    MainCamera().Rendered.Add(&MainCamera(), [](Painter* painter) { painter->DrawRect({0, 0, 4, 4}); });
    RunFrames();
    const Image pixels = photo->ReadPixels();
    // Straight alpha keeps the full red beside an alpha of 0x80; premultiplied, the red would be
    // 0x80 as well.
    EXPECT_THAT(pixels.Pixel(50, 50), Looks("#ff000080"));
    EXPECT_THAT(pixels.Pixel(3, 3), Looks("#ffffff"));
    // The rectangle covers the pixels 0 to 3, so this is the first one outside it.
    EXPECT_THAT(pixels.Pixel(4, 4), Looks("#00000000"));
}

TEST_F(CameraTest, AWarmUpLeavesEveryPixelAlone) {
    RenderTexture target(8, 8);
    const Rect whole{0, 0, 8, 8};
    // One unit is one pixel of the target, so the rectangle covers it whole.
    const Matrix4 pixels = glm::ortho(0.0f, 8.0f, 0.0f, 8.0f);
    Painter(target).Clear(Color::CLEAR);
    // PAINT comes last, because it leaves the target red and a warm-up after it could not be told
    // from painting. It also proves that the same call does draw.
    for (const Painter::eMode mode : {Painter::eMode::WARM_UP, Painter::eMode::WARM_UP_FADES, Painter::eMode::PAINT}) {
        Painter painter(target, whole, pixels, mode);
        painter.DrawRect(whole, Color(1.0f, 0.0f, 0.0f, 1.0f));
        painter.Flush();
        EXPECT_THAT(target.ReadPremultiplied().Pixel(4, 4),
                    Looks(mode == Painter::eMode::PAINT ? "#ff0000" : "#00000000"));
    }
}

TEST_F(CameraTest, ARendererMadeWhileDrawingIsSeenOnceThoseMadeWithItAreWarmedUp) {
    Screen::SetDrawing(true);
    MeshRenderer& first = Square("0,0,0", "#ff0000");
    MeshRenderer& second = Square("30,0,0", "#00ff00");
    EXPECT_TRUE(first.WaitsForWarmUp());
    EXPECT_TRUE(second.WaitsForWarmUp());
    // Readies both without a frame being run.
    Renderer::WarmUpAllMade();
    EXPECT_FALSE(first.WaitsForWarmUp());
    EXPECT_FALSE(second.WaitsForWarmUp());
    EXPECT_THAT(PixelAt(30, 0), Looks("#00ff00"));

    // A frame readies it before it draws.
    MeshRenderer& late = Square("-30,0,0", "#0000ff");
    EXPECT_TRUE(late.WaitsForWarmUp());
    RunFrames();
    EXPECT_FALSE(late.WaitsForWarmUp());
    Screen::SetDrawing(false);
}

TEST_F(CameraTest, ARendererOutOfSightUnderACoverIsReadiedOnlyOnceItComesIntoSightOrTheCoverLifts) {
    Screen::SetDrawing(true);
    // Drawn only under an all but opaque cover, as the map under the menu's veil.
    MainCamera().SetDetailScale(0.25f);
    // Gives each counter a material, places it and returns it; its bounds of 20 by 20 decide
    // whether it is in sight.
    const auto made = [this](const Vector3& position) -> CountedWarmUps& {
        SceneObject& object = Spawn(R"(<object name="Counted"/>)");
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<CountedWarmUps>();
        renderer.SetSharedMaterial(Material::Default());
        return renderer;
    };
    CountedWarmUps& seen = made({0, 0, 0});
    // Far outside the view, which ends 50 units from the middle.
    CountedWarmUps& comesIntoSight = made({600, 0, 0});
    CountedWarmUps& uncovered = made({-600, 0, 0});
    RunFrames(3);
    EXPECT_EQ(seen.warmUps, 1);
    EXPECT_EQ(comesIntoSight.warmUps, 0);
    EXPECT_EQ(uncovered.warmUps, 0);
    // Nothing waits for those put off.
    EXPECT_FALSE(comesIntoSight.WaitsForWarmUp());

    comesIntoSight.GetTransform().SetPosition({30, 0, 0});
    RunFrames();
    EXPECT_EQ(comesIntoSight.warmUps, 1);
    EXPECT_EQ(uncovered.warmUps, 0);
    // It stays out of sight at x = -600, so it is the lifted cover alone that gets it readied.
    MainCamera().SetDetailScale(1.0f);
    RunFrames();
    EXPECT_EQ(uncovered.warmUps, 1);
    // Neither the frames since nor the change of scale readied it a second time.
    EXPECT_EQ(seen.warmUps, 1);
    Screen::SetDrawing(false);
}

TEST_F(CameraTest, ARendererIsWarmedUpWithItsPictureOnceItIsThereAndNotWithTheBlankBeforeIt) {
    // Large enough to be sent over several frames, so that its renderer is warmed up while it is on its way.
    Provide("Sheet.png", Image(2048, 1536, {0, 0, 255, 255}).EncodePng());
    Screen::SetDrawing(true);
    auto& sheet =
        Spawn<SpriteRenderer>(R"(<object name="Sheet" scale="0.02,0.02,1"><SpriteRenderer sprite="Sheet"/></object>)");
    const std::shared_ptr<Texture> picture = sheet.GetSprite().texture;
    // Needs no picture itself, but made after the sheet it has to wait along with it.
    MeshRenderer& after = Square("40,0,0", "#00ff00");
    constexpr int FRAMES_WATCHED = 10;
    int framesOnItsWay = 0;
    // The bound of 600 frames ends the loop should the picture never come; the assertion after it
    // then stops the test.
    while (!picture->IsReady() && framesOnItsWay < 600) {
        RunFrames();
        // Half a second later they are shown whatever the picture's state: a slow machine is not watched for that.
        if (!picture->IsReady() && ++framesOnItsWay <= FRAMES_WATCHED) {
            EXPECT_TRUE(sheet.WaitsForWarmUp());
            EXPECT_TRUE(after.WaitsForWarmUp());
        }
    }
    ASSERT_TRUE(picture->IsReady());
    EXPECT_GT(framesOnItsWay, 0) << "the picture came before any warm-up could meet it on its way";
    // The picture may have become ready at the end of the last frame, so one more is run to warm
    // up what waited for it.
    RunFrames();
    EXPECT_FALSE(sheet.WaitsForWarmUp());
    EXPECT_FALSE(after.WaitsForWarmUp());
    EXPECT_THAT(PixelAt(0, 0), Looks("#0000ff"));
    Screen::SetDrawing(false);
}

TEST_F(CameraTest, ARendererShownLateInItsSceneWaitsOnlyForItselfAndNotForAPictureOnItsWayMadeAfterIt) {
    Provide("Sheet.png", Image(2048, 1536, {0, 0, 255, 255}).EncodePng());
    Screen::SetDrawing(true);
    // Made with its scene and hidden, as a balloon that a bunch shows only once it is tied on.
    MeshRenderer& tied = Square("-30,0,0", "#ff0000");
    // Hidden before any frame has run, so it is not warmed up with the square made next.
    tied.Owner().SetActive(false);
    Square("30,0,0", "#00ff00");
    RunFrames();
    EXPECT_THAT(PixelAt(30, 0), Looks("#00ff00"));

    // Made later, as a hint's hand whose sheet is still being read.
    auto& hint = Spawn<SpriteRenderer>(
        R"(<object name="Hint" position="0,35,0" scale="0.01,0.01,1"><SpriteRenderer sprite="Sheet"/></object>)");
    const std::shared_ptr<Texture> picture = hint.GetSprite().texture;
    RunFrames();
    tied.Owner().SetActive(true);
    RunFrames();
    // Without this the test would show nothing: the picture has to be still on its way when the
    // hidden square appears.
    ASSERT_FALSE(picture->IsReady()) << "the picture came before the renderer shown late could meet it on its way";
    EXPECT_TRUE(hint.WaitsForWarmUp());
    EXPECT_FALSE(tied.WaitsForWarmUp());
    Screen::SetDrawing(false);
}

TEST_F(CameraTest, AnImageEffectReplacesThePictureWhileEnabled) {
    Square("0,30,0", "#00ff00");
    auto& effect = MainCamera().Owner().AddComponent<GreyEffect>();
    // Pure green becomes grey at about 0.587 of full brightness, as 0.587 times 255 is 150, or
    // 0x96.
    EXPECT_THAT(PixelAt(0, 30), Looks("#969696"));
    effect.SetEnabled(false);
    EXPECT_THAT(PixelAt(0, 30), Looks("#00ff00"));
}

TEST_F(CameraTest, BoundsFollowAMoveWhileInactive) {
    MeshRenderer& square = Square("0,0,0", "#ffffff");
    square.Owner().SetActive(false);
    square.GetTransform().SetPosition({5, 0, 0});
    square.GetTransform().SetLocalScale({-2, 1, 1});
    // The size stays positive under a mirrored scale: 2 times 20 is 40. No frame is run, so the
    // bounds have to follow when asked.
    EXPECT_EQ(square.WorldBounds(), (Bounds{{5, 0, 0}, {40, 20, 0}}));
}

TEST_F(CameraTest, DrawsGradientsAndLinesAndSkipsABrokenMesh) {
    Spawn(R"(<object name="Sky" position="0,0,9"><MeshRenderer quad="100,100" gradient="#ff0000 #0000ff"/></object>)");
    Spawn(R"(<object name="Line"><LineRenderer points="-40,0; 0,0; 0,20" startWidth="6" endWidth="6"/></object>)");
    // The square has the vertices 0 to 3, so index 4 points past them. The mesh is left out, and
    // the gradient shows in its place below.
    Square("30,0,0", "#00ff00").GetMesh()->SetIndices({0, 1, 4});
    EXPECT_THAT(PixelAt(0, 49), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(30, 0), Looks("#800080"));
    EXPECT_THAT(PixelAt(-20, 2), Looks("#ffffff"));
    // On the outer side of the bend, in a corner that neither segment covers by itself: the joint
    // has to fill it.
    EXPECT_THAT(PixelAt(2, -3), Looks("#ffffff"));
    // The line reaches 3 units to each side, so at 4 the gradient shows, which has no green in it.
    EXPECT_EQ(PixelAt(-20, 4).g, 0);
}

TEST_F(CameraTest, DebugLinesLastTheirTime) {
    DebugLines::SetShown(true);
    DebugLines::Add({-20, 0}, {20, 0}, Color::WHITE, 0.1f);
    // Two frames are less than the 0.1 seconds the line was given, while the 0.2 seconds run later
    // are more.
    RunFrames(2);
    EXPECT_THAT(PixelAt(0, 0), Looks("#ffffff"));
    RunSeconds(0.2f);
    EXPECT_THAT(PixelAt(0, 0), Looks("#000000"));
}

TEST_F(CameraTest, ADebugButtonShowsAndTakesAClick) {
    int clicks = 0;
    DebugGui::Pass().Add(&MainCamera(), [&clicks] { clicks += DebugGui::Button({10, 10, 60, 30}, "Go") ? 1 : 0; });
    // The press and the release together make one click; the frames before them must not count.
    for (const bool isDown : {false, false, true, false}) {
        // The pointer counts upwards from the bottom and the button's rectangle downwards from the
        // top: 80 is 20 from the top, within its 10 to 40.
        DebugGui::SetPointer({20, 80}, isDown);
        RunFrames();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(PixelAt(-36, 30).b, 50);
    // The same spot mirrored top to bottom; a button drawn upside down would show here.
    EXPECT_THAT(PixelAt(-36, -30), Looks("#000000"));
}

} // namespace
