/*
 * Paints on small canvases and reads single pixels back, to pin down strokes, erasing, hiding,
 * touches, zones and the measuring of coverage. SpawnCanvas builds a canvas whose texture has one
 * pixel for each world unit, and Paint reads it. RenderLine takes texture pixels, while fingers
 * and the evaluation take world positions about the centre, so world (0, 30) is pixel (50, 80).
 * Brush colour, scale and mode stay on the canvas from one call to the next, so the order of calls
 * within a test matters.
 */
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "steps_finishing/drawing/canvas_progression_helper.h"
#include "steps_finishing/drawing/zone_canvas.h"
#include "steps_finishing/drawing/zone_canvas_evaluation.h"
#include "support/drawing_test.h"
#include "support/finger.h"

namespace OrvikStudios::Drawing {
namespace {

constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr std::string_view BLANK = "#00000000";
constexpr std::string_view ZONE_BRUSH =
    R"(<m_CustomBrush shader="Orvik Studios/Drawing Brushes/Zones" _Color="#ff0000"/>)";

/// Clear canvases of 100 pixels and 100 units a side round the origin, with a square red brush of 10.
class CanvasTest : public EngineTest {
public:
    // The kind serves as both the object's name and the component's tag, so it must be the
    // registered name of T. Neighbours become further components or children of the same object,
    // while the brush goes inside the canvas's own tag. The collider is three times as wide as the
    // picture, so that touches can also land beside it.
    template <class T>
    T& SpawnCanvas(std::string_view kind, std::string_view neighbours = {}, std::string_view brush = {}) {
        CameraManager::Init();
        T& canvas = Spawn<T>(fmt::format(
            R"(<object name="{0}" scale="100,100,1"><MeshRenderer quad="1,1"/><BoxCollider size="3,3,1"/>
                 <{0} m_Renderer="." m_CanvasColor="#00000000">{2}</{0}>{1}
               </object>)",
            kind, neighbours, brush));
        canvas.SetCanvasTexture(Canvas::CreateCanvasTexture(100, 100));
        canvas.SetBrushTexture(std::make_shared<Texture>(Image(10, 10, {255, 255, 255, 255})));
        return canvas;
    }

    // Rows count from the bottom, so a higher world position gives a higher y.
    static Color32 Paint(const Canvas& canvas, int x, int y) { return canvas.GetTexture2D()->Pixels().Pixel(x, y); }
};

TEST_F(CanvasTest, LinesAddUpAndCanBeErased) {
    auto& canvas = SpawnCanvas<Canvas>("Canvas");
    canvas.RenderLine({10, 20}, {90, 20});
    canvas.SetBrushColor(BLUE.WithAlpha(0.5f));
    // Twice the scale makes the brush 20 wide, so a dot at (50, 70) covers 40 to 60 across and 60
    // to 80 up. Pixel (58, 78) is reached only because of that; at scale 1 the dot would end at 55
    // and 75.
    canvas.SetBrushScale(2);
    canvas.RenderLine({50, 70}, {50, 70});
    EXPECT_THAT(Paint(canvas, 50, 20), Looks("#ff0000"));
    EXPECT_THAT(Paint(canvas, 50, 26), Looks(BLANK));
    EXPECT_THAT(Paint(canvas, 58, 78), Looks("#0000ff80"));

    canvas.SetBrushColor(BLUE);
    // The scale is still 2, so the eraser clears 40 to 60 across and leaves the line at x 20
    // alone. The erased pixel must be blank, not blue, though the brush is blue.
    canvas.SwitchBrushMode(Canvas::eBrushMode::ERASE);
    canvas.RenderLine({50, 20}, {50, 20});
    EXPECT_THAT(Paint(canvas, 50, 20), Looks(BLANK));
    EXPECT_THAT(Paint(canvas, 20, 20), Looks("#ff0000"));

    canvas.Clear(GREEN.WithAlpha(0.5f));
    EXPECT_THAT(Paint(canvas, 20, 20), Looks("#00ff0080"));
}

TEST_F(CanvasTest, ACanvasHiddenWhileBlankIsDrawnOnlyOnceSomethingIsPaintedOrItShowsAnotherPicture) {
    CameraManager::Init();
    auto& canvas = Spawn<Canvas>(
        R"(<object name="Canvas" scale="100,100,1"><MeshRenderer quad="1,1"/>
             <Canvas m_Renderer="." m_CanvasColor="#00000000" m_HiddenWhileBlank="true"/>
           </object>)");
    canvas.SetCanvasTexture(Canvas::CreateCanvasTexture(100, 100));
    canvas.SetBrushTexture(std::make_shared<Texture>(Image(10, 10, {255, 255, 255, 255})));
    Renderer& renderer = *canvas.GetRenderer();
    RunFrames();
    EXPECT_TRUE(canvas.IsBlank());
    EXPECT_FALSE(renderer.IsEnabled());

    // The stroke shows in the very frame it is painted in.
    canvas.RenderLine({20, 20}, {20, 20});
    // Showing takes effect at once, with no frame run in between, whereas hiding is checked after
    // a frame has passed.
    EXPECT_TRUE(renderer.IsEnabled());
    RunFrames();
    EXPECT_TRUE(renderer.IsEnabled());

    // Cleared to a colour, it still shows; cleared to nothing, it hides again.
    canvas.Clear(GREEN.WithAlpha(0.5f));
    EXPECT_FALSE(canvas.IsBlank());
    EXPECT_TRUE(renderer.IsEnabled());
    canvas.Clear();
    RunFrames();
    EXPECT_FALSE(renderer.IsEnabled());

    // A picture put on its material in place of its own blank texture is drawn.
    renderer.OwnMaterial()->SetMainTexture(std::make_shared<Texture>(Image(4, 4, {0, 0, 255, 255})));
    RunFrames();
    EXPECT_TRUE(renderer.IsEnabled());
}

TEST_F(CanvasTest, ACanvasIsDrawnWhileBlankUnlessItsContentSaysSo) {
    auto& canvas = SpawnCanvas<Canvas>("Canvas");
    RunFrames();
    EXPECT_TRUE(canvas.IsBlank());
    EXPECT_TRUE(canvas.GetRenderer()->IsEnabled());
}

TEST_F(CanvasTest, TheBrushIsReadiedInTheFramesAfterTheCanvasIsMadeNotAtTheFirstStroke) {
    Screen::SetDrawing(true);
    auto& canvas = SpawnCanvas<Canvas>("Canvas");
    RunFrames(2);
    // The count is taken after two frames, so that whatever the canvas readies by itself is
    // already in it and a difference could come only from the stroke.
    const int coldBefore = Screen::Statistics().coldDrawCalls;
    canvas.RenderLine({10, 20}, {90, 20});
    EXPECT_EQ(Screen::Statistics().coldDrawCalls, coldBefore);
    EXPECT_THAT(Paint(canvas, 50, 20), Looks("#ff0000"));
}

TEST_F(CanvasTest, GlitterLastsUntilAPlainColourIsChosen) {
    auto& canvas = SpawnCanvas<Canvas>("Canvas");
    canvas.SetBrushColor(GREEN.WithAlpha(0.5f), BLUE, BLUE);
    canvas.RenderLine({20, 20}, {20, 20});
    canvas.SetBrushColor(BLUE);
    canvas.RenderLine({60, 60}, {60, 60});
    EXPECT_THAT(Paint(canvas, 20, 20), Looks("#00ff0080"));
    // The dot at (60, 60) covers 55 to 65 each way, so (64, 64) is near its corner. A round dot 10
    // wide would miss it, at over 5 from the centre.
    EXPECT_THAT(Paint(canvas, 64, 64), Looks("#0000ff"));
}

TEST_F(CanvasTest, ATurnIsRoundedOnlyWithinAStroke) {
    auto& canvas = SpawnCanvas<Canvas>("Canvas");
    canvas.SetBrushScale(0.4f);
    canvas.RenderSmoothLine({0, 10}, {40, 10});
    canvas.RenderSmoothLine({40, 10}, {40, 90});
    // Coming out of the first segment heading right, the second swings out past x 40 before it
    // climbs. It passes through (54, 44) and leaves the middle of the straight line, (40, 50),
    // unpainted by a brush only 4 wide.
    EXPECT_THAT(Paint(canvas, 40, 50), Looks(BLANK));
    EXPECT_THAT(Paint(canvas, 54, 44), Looks("#ff0000"));

    // Forgets the segment before, so the same two points now give a straight line through (40,
    // 50).
    canvas.ResetRenderSmoothLine();
    canvas.RenderSmoothLine({40, 10}, {40, 90});
    EXPECT_THAT(Paint(canvas, 40, 50), Looks("#ff0000"));
}

TEST_F(CanvasTest, AFingerPaintsUpToTheEdgeWhileEnabled) {
    auto& canvas = SpawnCanvas<TouchableCanvas>("TouchableCanvas");
    RunFrames(2);
    Finger finger(*this);
    finger.Drag(AtWorld(0, 30), AtWorld(120, 30), 0.2f);
    EXPECT_THAT(Paint(canvas, 50, 80), Looks("#ff0000"));
    EXPECT_THAT(Paint(canvas, 99, 80), Looks("#ff0000"));

    // A drag wholly beside the canvas must not be pulled in to its edge: x 120 is 70 units past
    // it, and the last column stays blank.
    finger.Drag(AtWorld(120, 0), AtWorld(120, -40), 0.2f);
    EXPECT_THAT(Paint(canvas, 99, 30), Looks(BLANK));

    canvas.SetIsEnabled(false);
    finger.Tap(AtWorld(-30, -30));
    EXPECT_THAT(Paint(canvas, 20, 20), Looks(BLANK));
}

TEST_F(CanvasTest, TwoFingersKeepTheirOwnStrokes) {
    auto& canvas = SpawnCanvas<TouchableCanvas>("TouchableCanvas");
    // The events of the two fingers are interleaved on purpose. With one shared last point, finger
    // 0 would draw from (-40, -30) to (40, 30), straight through the centre, which is why pixel
    // (50, 50) must stay blank.
    canvas.OnTouchBegan({.fingerId = 0, .position = AtWorld(-40, 30)});
    canvas.OnTouchBegan({.fingerId = 1, .position = AtWorld(-40, -30)});
    canvas.OnTouchMoved({.fingerId = 0, .position = AtWorld(40, 30)});
    canvas.OnTouchMoved({.fingerId = 1, .position = AtWorld(40, -30)});
    EXPECT_THAT(Paint(canvas, 50, 80), Looks("#ff0000"));
    EXPECT_THAT(Paint(canvas, 50, 20), Looks("#ff0000"));
    EXPECT_THAT(Paint(canvas, 50, 50), Looks(BLANK));
}

TEST_F(CanvasTest, CoverageAndColourSharesAreMeasured) {
    auto& canvas = SpawnCanvas<Canvas>("Canvas", R"(<CanvasEvaluation m_Canvas="." m_TextureRenderer="."/>)");
    auto& evaluation = *canvas.GetComponent<CanvasEvaluation>();
    canvas.Clear(BLUE);
    RunFrames();
    ASSERT_EQ(evaluation.CheckPointCount(), 121);

    EXPECT_TRUE(evaluation.TestHits({-50, 0}, {50, 0}));
    EXPECT_FALSE(evaluation.TestHits({-50, 0}, {50, 0}));
    evaluation.TestHits({-50, 0}, {-20, 0}, "Pink");
    evaluation.TestHits({0, 0}, {40, 0}, "Mint");
    // Giving a point a value when it has already been hit does not count it again, so the total
    // stays at the first line's 10. The percentage is measured against a goal of 0.8 of the
    // points, so 10 of 121 gives about 0.103, while the share of a single value is a plain 4 of
    // 121.
    EXPECT_EQ(evaluation.HitCount(), 10);
    EXPECT_FLOAT_EQ(evaluation.Percentage(), 10.0f / 121 / 0.8f);
    EXPECT_EQ(evaluation.GetHighestPointValue().ToString(), "Mint");
    EXPECT_FLOAT_EQ(evaluation.GetHighestPointValuePercent(), 4.0f / 121);

    evaluation.SetHits("Pink");
    canvas.SetBrushScale(10);
    // At scale 10 the brush is 100 wide, as large as the canvas. Taking hits back lowers the
    // percentage but does not undo completion, and a completed evaluation accepts no new hits.
    evaluation.ReverseHits({0, 0}, {0, 0});
    EXPECT_LT(evaluation.Percentage(), 0.5f);
    EXPECT_TRUE(evaluation.IsCompleted());
    EXPECT_FALSE(evaluation.TestHits({0, 0}, {0, 0}));
}

TEST_F(CanvasTest, StrokesKeepToTheirZoneAndTheAutofillPaintsEveryZone) {
    // Zones are told apart by their green value: 100 in columns 0 to 54 and 200 from column 55 on,
    // so the border lies between pixels 54 and 55.
    Image map(100, 100, {0, 100, 0, 255});
    map.Paste(Image(45, 100, {0, 200, 0, 255}), 55, 0);
    auto& twin = SpawnCanvas<ZoneCanvas>("ZoneCanvas", "", ZONE_BRUSH);
    // Both canvases are spawned under the name of their kind, so this one is renamed to tell them
    // apart.
    twin.Owner().SetName("Twin");
    auto& canvas = SpawnCanvas<ZoneCanvas>("ZoneCanvas", R"(
        <ZoneCanvasEvaluation m_Canvas="." m_TextureRenderer="." m_TextureName="_SrcTex"/>
        <ZoneCanvasProgressionHelper/>)",
                                           ZONE_BRUSH);
    // The component is a ZoneCanvasProgressionHelper, found here by its base type. Its autofill
    // canvas is a separate object, so it is set through the field table once both exist.
    auto& helper = *canvas.GetComponent<CanvasProgressionHelper>();
    *Fields::Of(helper).Find("m_AutofillCanvas")->As<Ref<Canvas>>() = twin;
    const auto zones = std::make_shared<Texture>(map);
    canvas.SetDrawingZones(zones);
    helper.Initialize(Color::CLEAR, true);

    canvas.OnTouchBegan(TouchEvent{.position = AtWorld(-40, 0)});
    canvas.OnTouchMoved({.position = AtWorld(40, 0)});
    helper.TestHits({-40, 0}, {40, 0});
    EXPECT_THAT(Paint(canvas, 54, 50), Looks("#ff0000"));
    EXPECT_THAT(Paint(canvas, 55, 50), Looks(BLANK));
    EXPECT_EQ(helper.CheckpointHitCount(), 5);
    // The value alone is remembered: the brush keeps to the zone that the stroke began in.
    canvas.SetCurrentZoneGreenValue(ZoneCanvas::GreenValueAt(*zones, {60, 50}));
    canvas.RenderLine({40, 20}, {80, 20});
    EXPECT_THAT(Paint(canvas, 50, 20), Looks("#ff0000"));
    EXPECT_THAT(Paint(canvas, 70, 20), Looks(BLANK));

    helper.InitiateCanvasAutofill();
    const Image filled = twin.CanvasTexture()->ReadPixels();
    // The autofill goes to the twin, and every one of its 10,000 pixels must be plain red, with no
    // gap along the border between zones. The twin starts fully transparent and is opaque within
    // 0.2 seconds.
    EXPECT_EQ(std::ranges::count(filled.Pixels(), Color32{255, 0, 0, 255}), 100 * 100);
    EXPECT_EQ(twin.GetRenderer()->SharedMaterial()->MainColor().a, 0.0f);
    RunSeconds(0.2f);
    EXPECT_EQ(twin.GetRenderer()->SharedMaterial()->MainColor().a, 1.0f);
}

} // namespace
} // namespace OrvikStudios::Drawing
