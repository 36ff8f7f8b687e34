#include "engine/assets/assets.h"
#include "engine/render/layer_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pixel_snap.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/drawing_test.h"

namespace {

/// A backdrop of overlapping layers, some translucent and one turned, over a sky that shows above its lawn, with
/// something standing in front of it.
constexpr std::string_view BACKDROP = R"(<object name="Ground" position="0,0,100">
    <LayerCache/>
    <object name="Lawn" position="0,-40,10"><MeshRenderer quad="900,120" gradient="#204060 #60a040"/></object>
    <object name="Patch" position="13,-7,5" rotation="0,0,30"><MeshRenderer quad="37,23" color="#ff800080"/></object>
    <object name="Glow" position="-20,15,0"><MeshRenderer quad="30,31" color="#ffffff40"/></object>
    <object name="Far" position="160,10,0"><MeshRenderer quad="60,60" color="#8040ff80"/></object>
  </object>)";

constexpr double SCREEN = static_cast<double>(DrawingTest::SIDE) * DrawingTest::SIDE;

class LayerCacheTest : public DrawingTest {
public:
    LayerCacheTest() {
        Spawn<MeshRenderer>(
            R"(<object name="Sky" position="0,0,300"><MeshRenderer quad="2000,2000" gradient="#302080 #f0a080"/></object>)");
        m_Cache = &Spawn<LayerCache>(std::string(BACKDROP));
        Spawn<MeshRenderer>(
            R"(<object name="Stall" position="5,5,0"><MeshRenderer quad="10,10" color="#0000ff80"/></object>)");
    }

    LayerCache& Cache() const { return *m_Cache; }
    /// A member drawn with a sheet too large to be waited for, read in the background as the frames are drawn.
    std::shared_ptr<Texture> AddPathSheet() {
        Provide("Path.png", Image(1024, 1024, {200, 120, 40, 255}).EncodePng());
        auto& path = Spawn<SpriteRenderer>(
            R"(<object name="Path" position="-25,-25,2" scale="0.02,0.02,1"><SpriteRenderer sprite="Path"/></object>)");
        path.Owner().SetParent(&Cache().Owner(), false);
        Screen::SetDrawing(true);
        Screen::Capture();
        EXPECT_TRUE(WaitFor([&] { return path.GetSprite().texture->IsReady(); }));
        Settle();
        return path.GetSprite().texture;
    }
    /// Puts a backdrop whose cache is written `cacheElement` in place of the first one.
    void ReplaceCache(const std::string& cacheElement) {
        Cache().Owner().SetActive(false);
        std::string backdrop(BACKDROP);
        backdrop.replace(backdrop.find("<LayerCache/>"), std::string_view("<LayerCache/>").size(), cacheElement);
        m_Cache = &Spawn<LayerCache>(backdrop);
    }
    MeshRenderer& Member(const std::string& name) const {
        return *Cache().Owner().FindChild(name)->GetComponent<MeshRenderer>();
    }

    /// The screen as the cache draws it, and how many of its pixels differ from the screen drawn without it by more
    /// than `tolerance` in a channel.
    int DifferencesFromDirectDrawing(int tolerance = 1) {
        const Image cached = Screen::Capture();
        const double redrawn = Cache().PixelsRedrawn();
        const double kept = Cache().PixelsKept();
        const bool direct = Cache().DrewDirectly();
        Cache().SetEnabled(false);
        const Image plain = Screen::Capture();
        Cache().SetEnabled(true);
        m_Redrawn = redrawn;
        m_Kept = kept;
        m_Direct = direct;
        int differences = 0;
        for (int y = 0; y < plain.Height(); ++y) {
            for (int x = 0; x < plain.Width(); ++x) {
                const Color32 a = cached.Pixel(x, y);
                const Color32 b = plain.Pixel(x, y);
                const auto apart = [&](uint8_t first, uint8_t second) { return std::abs(first - second) > tolerance; };
                differences += apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b) ? 1 : 0;
            }
        }
        return differences;
    }
    /// Of the last comparison's cached frame.
    double Redrawn() const { return m_Redrawn; }
    double Kept() const { return m_Kept; }
    bool WasDirect() const { return m_Direct; }
    /// Whether the picture was made anew for all the view: drawn into, or taken from what its members drew directly.
    bool WasMadeAnew() const { return Redrawn() == SCREEN || (WasDirect() && Kept() > 0.0); }

    void ExpectsThePictureOfTheViewAloneInTwoFrames();

    /// Draws frames until the picture holds its whole margin.
    void Settle() {
        constexpr int MOST_FRAMES = 64;
        Screen::Capture();
        for (int frame = 0; frame < MOST_FRAMES && (Cache().PixelsRedrawn() > 0.0 || Cache().DrewDirectly()); ++frame) {
            Screen::Capture();
        }
    }

private:
    LayerCache* m_Cache = nullptr;
    double m_Redrawn = 0.0;
    double m_Kept = 0.0;
    bool m_Direct = false;
};

/// The rows of the first view that the lawn covers whole, a pixel short of its top edge: its pixels are those of the
/// members drawn directly, since nothing behind shows through them.
constexpr double LAWN_ROWS = 69.0 * DrawingTest::SIDE;

/// From a first frame drawn directly, a picture without a margin: taken from the screen where the lawn covers the
/// view, the rest drawn a frame later, and then nothing more drawn into it while the view rests.
void LayerCacheTest::ExpectsThePictureOfTheViewAloneInTwoFrames() {
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasDirect());
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_EQ(Kept(), LAWN_ROWS);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_EQ(Redrawn(), SCREEN - LAWN_ROWS);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
        EXPECT_FALSE(WasDirect());
        EXPECT_EQ(Redrawn(), 0.0) << "there is no margin to fill";
    }
}

TEST_F(LayerCacheTest, DrawsWhatItsMembersWouldAndThenOnlyShowsItsPicture) {
    // The first frame of a view draws the members themselves; the next draws them so again, and keeps what they drew
    // where the lawn covers it; the one after draws only the rest into the picture.
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasDirect());
    EXPECT_EQ(Kept(), 0.0);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasDirect());
    EXPECT_EQ(Kept(), LAWN_ROWS);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_FALSE(WasDirect());
    EXPECT_EQ(Redrawn(), SCREEN - LAWN_ROWS);

    // A resting view fills the margin round it by narrow strips, a side at a time, and then draws one layer for them
    // all: without blending where the lawn covers it, as the sky behind is drawn.
    double mostRedrawn = 0.0;
    for (int frame = 0; frame < 64 && Redrawn() > 0.0; ++frame) {
        EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
        mostRedrawn = std::max(mostRedrawn, Redrawn());
    }
    EXPECT_GT(mostRedrawn, 0.0);
    EXPECT_LE(mostRedrawn, SCREEN / 8);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_EQ(Redrawn(), 0.0);
    Screen::Capture();
    EXPECT_LT(Screen::Statistics().filledPixels, 2.2 * SCREEN);
    EXPECT_LT(Screen::Statistics().blendedPixels, 0.5 * SCREEN);
    EXPECT_EQ(Screen::Statistics().drawCalls, 4);
}

TEST_F(LayerCacheTest, OneKeptWithoutAMarginHoldsTheViewAloneAndDrawsNothingMoreOnceItRests) {
    ReplaceCache(R"(<LayerCache m_KeepsMargin="false"/>)");
    ExpectsThePictureOfTheViewAloneInTwoFrames();
    // A view that moves after all has what it uncovers drawn, and shows as its members would.
    MainCamera().GetTransform().SetLocalPosition({30, 0, -500});
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_GT(Redrawn(), 0.0);
    EXPECT_LT(Redrawn(), SCREEN);
}

TEST_F(LayerCacheTest, AViewUnderACoverKeepsACoarserPictureWithoutAMarginUntilItIsShownInFullDetail) {
    // A texel for each two pixels across, and one more round the view: the picture is drawn into at once, as the
    // screen's pixels are too fine to be taken, and then rests.
    constexpr double COVERED_TEXELS = (SIDE / 2 + 2) * (SIDE / 2 + 2);
    MainCamera().SetDetailScale(0.5f);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasDirect());
    for (int frame = 0; frame < 4; ++frame) {
        // Laid smoothly over the view, it shows as its members would but at their edges, which it softens by a pixel.
        EXPECT_LT(DifferencesFromDirectDrawing(frame % 2 == 0 ? 1 : 48), frame % 2 == 0 ? SCREEN / 10 : SCREEN / 50);
        EXPECT_FALSE(WasDirect());
        EXPECT_EQ(Kept(), 0.0);
        EXPECT_EQ(Redrawn(), frame == 0 ? COVERED_TEXELS : 0.0);
    }
    // Its edges and corners read only what was drawn, not the far side of the picture.
    for (const auto [x, y] : {std::pair{0, 0}, {SIDE - 1, 0}, {0, SIDE - 1}, {SIDE - 1, SIDE - 1}}) {
        const Color32 cached = Screen::Capture().Pixel(x, y);
        Cache().SetEnabled(false);
        const Color32 plain = Screen::Capture().Pixel(x, y);
        Cache().SetEnabled(true);
        EXPECT_NEAR(cached.r, plain.r, 4) << x << "," << y;
        EXPECT_NEAR(cached.g, plain.g, 4) << x << "," << y;
        EXPECT_NEAR(cached.b, plain.b, 4) << x << "," << y;
    }

    MainCamera().SetDetailScale(1.0f);
    double marginRedrawn = 0.0;
    for (int frame = 0; frame < 64; ++frame) {
        EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
        if (frame > 1) {
            marginRedrawn += Redrawn();
        }
    }
    EXPECT_GT(marginRedrawn, 0.0) << "shown in full, the view fills a margin again";
}

TEST_F(LayerCacheTest, AViewItWarmedUpForHasItsPictureMadeAtItsFirstFrame) {
    // The picture is made at once, rather than a frame after its members were first drawn directly.
    ASSERT_TRUE(MainCamera().WarmUp(Cache(), false));
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasMadeAnew());
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_FALSE(WasDirect());
    EXPECT_LT(Redrawn(), SCREEN);
}

TEST_F(LayerCacheTest, AViewWarmedUpOutOfSightHasItsPictureMadeThenAndOnlyItsMarginWhenItShows) {
    ASSERT_TRUE(MainCamera().WarmUp(Cache(), true));
    EXPECT_EQ(Cache().PixelsRedrawn(), SCREEN);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_FALSE(WasDirect());
    EXPECT_GT(Redrawn(), 0.0);
    EXPECT_LT(Redrawn(), SCREEN);
}

TEST_F(LayerCacheTest, AViewThatChangedSinceItsWarmUpIsDrawnDirectlyAtItsFirstFrame) {
    ASSERT_TRUE(MainCamera().WarmUp(Cache(), false));
    MainCamera().SetOrthographicSize(37.0f);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasDirect());
    EXPECT_FALSE(WasMadeAnew());
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasMadeAnew());
}

TEST_F(LayerCacheTest, AMovingViewHasOnlyWhatItUncoversDrawn) {
    Settle();
    // Within the margin nothing is drawn anew; beyond it, the strip uncovered.
    MainCamera().GetTransform().SetLocalPosition({30, 0, -500});
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_EQ(Redrawn(), 0.0);
    MainCamera().GetTransform().SetLocalPosition({140, -20, -500});
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_GT(Redrawn(), 0.0);
    EXPECT_LT(Redrawn(), 2 * SCREEN);
    // A jump far away draws the new view whole: directly, as its picture is taken from the screen where the lawn
    // covers it all, or into the picture where the lawn covers too little of it.
    MainCamera().GetTransform().SetLocalPosition({-300, -40, -500});
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasDirect());
    EXPECT_EQ(Kept(), SCREEN);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_FALSE(WasDirect());
    EXPECT_LE(Redrawn(), SCREEN / 8);
    MainCamera().GetTransform().SetLocalPosition({300, 70, -500});
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_FALSE(WasDirect());
    EXPECT_EQ(Redrawn(), SCREEN);
}

TEST_F(LayerCacheTest, AViewMovingByPartsOfAPixelIsDrawnExactlyOnceItRests) {
    Settle();
    MainCamera().GetTransform().SetLocalPosition({10.4f, -3.7f, -500});
    DifferencesFromDirectDrawing();
    EXPECT_EQ(Redrawn(), 0.0);
    MainCamera().GetTransform().SetLocalPosition({12.9f, -5.2f, -500});
    DifferencesFromDirectDrawing();
    EXPECT_EQ(Redrawn(), 0.0);
    // At rest, at a new part of a pixel.
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasMadeAnew());

    // A camera that keeps to whole pixels shows the picture exactly wherever it moves.
    MainCamera().Owner().AddComponent<PixelSnap>();
    Settle();
    for (const Vector3& position :
         {Vector3(31.3f, 7.8f, -500), Vector3(40.6f, 2.1f, -500), Vector3(-3.5f, 0.5f, -500)}) {
        MainCamera().GetTransform().SetLocalPosition(position);
        EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
        EXPECT_EQ(Redrawn(), 0.0);
    }
}

TEST_F(LayerCacheTest, WhatChangesTheMembersPictureDrawsItAnew) {
    const auto texture = std::make_shared<Texture>(Image(4, 4));
    auto& sprite = Spawn<SpriteRenderer>(R"(<object name="Sign" position="-30,-30,2"><SpriteRenderer/></object>)");
    sprite.Owner().SetParent(&Cache().Owner(), false);
    sprite.SetSprite(Sprite::Of(texture, 0.25f));
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes = {
        {"a tint", [&] { Member("Patch").SetTint({1, 1, 1, 0.5f}); }},
        {"a move", [&] { Member("Glow").GetTransform().SetLocalPosition({-22, 15, 0}); }},
        {"a member disabled", [&] { Member("Patch").SetEnabled(false); }},
        {"a member made",
         [&] {
             Spawn("<object name=\"Dot\" position=\"0,20,1\"><MeshRenderer quad=\"6,6\" color=\"#ff0000\"/></object>")
                 .SetParent(&Cache().Owner(), false);
         }},
        {"a picture's pixels", [&] { texture->EditPixels().Pixels()[5] = Color32{255, 255, 0, 255}; }},
    };
    for (const auto& [change, make] : changes) {
        Settle();
        make();
        EXPECT_EQ(DifferencesFromDirectDrawing(), 0) << change;
        EXPECT_TRUE(WasMadeAnew()) << change;
        EXPECT_EQ(DifferencesFromDirectDrawing(), 0) << change;
    }
}

TEST_F(LayerCacheTest, ANewScaleOrScreenSizeIsDrawnDirectlyUntilItHoldsForAFrame) {
    Settle();
    MainCamera().SetOrthographicSize(37.0f);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasDirect());
    EXPECT_FALSE(WasMadeAnew());
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasMadeAnew());

    Screen::SetSize(160, 90);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasDirect());
    EXPECT_EQ(Kept(), 0.0);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasDirect());
    const double kept = Kept();
    EXPECT_GT(kept, 0.0);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_EQ(Redrawn() + kept, 160.0 * 90.0);
    Screen::SetSize(SIDE, SIDE);
}

TEST_F(LayerCacheTest, AZoomThatCreepsToItsEndIsDrawnAnewOnlyOnceItHoldsStill) {
    Settle();
    float size = 37.0f;
    MainCamera().SetOrthographicSize(size);
    Screen::Capture();
    Screen::Capture();
    // Easing to its end, the scale moves by the least steps, and keeps still for a frame now and then.
    int wholeRedraws = 0;
    for (int frame = 0; frame < 24; ++frame) {
        if (frame % 3 != 2) {
            size *= 1.000002f;
            MainCamera().SetOrthographicSize(size);
        }
        DifferencesFromDirectDrawing();
        EXPECT_FALSE(WasDirect());
        wholeRedraws += WasMadeAnew() ? 1 : 0;
    }
    EXPECT_EQ(wholeRedraws, 0);

    // Still at last, it is drawn once at its own scale, as its members would draw it.
    constexpr int MOST_FRAMES = 20;
    int differences = -1;
    for (int frame = 0; frame < MOST_FRAMES && wholeRedraws == 0; ++frame) {
        differences = DifferencesFromDirectDrawing();
        wholeRedraws += WasMadeAnew() ? 1 : 0;
    }
    EXPECT_EQ(wholeRedraws, 1);
    EXPECT_EQ(differences, 0);
}

TEST_F(LayerCacheTest, AZoomCreepingByUnseenStepsIsShownFromAPictureMadeAnewEachHalfPixel) {
    Settle();
    float size = 37.0f;
    MainCamera().SetOrthographicSize(size);
    Screen::Capture();
    Screen::Capture();
    // Each step moves the farthest pixel of the view by about a tenth of a pixel: too far for the picture to be shown
    // exactly, too little to be seen.
    constexpr int STEPS = 30;
    constexpr float STEP = 1.0f + 1.0f / 640.0f;
    int direct = 0;
    for (int frame = 0; frame < STEPS; ++frame) {
        size *= STEP;
        MainCamera().SetOrthographicSize(size);
        const int differences = DifferencesFromDirectDrawing();
        direct += WasDirect() ? 1 : 0;
        // Out by half a pixel at most, only pixels along the layers' edges differ.
        EXPECT_LT(differences, SIDE * 4) << "at step " << frame;
    }
    EXPECT_GE(direct, 2) << "made anew as it drifts";
    EXPECT_LE(direct, STEPS / 3);

    // Still at last, it is drawn once at its own scale, as its members would draw it.
    int differences = -1;
    for (int frame = 0; frame < 20; ++frame) {
        differences = DifferencesFromDirectDrawing();
    }
    EXPECT_EQ(differences, 0);
    EXPECT_FALSE(WasDirect());

    // Steps that show are drawn directly, every one of them.
    for (int frame = 0; frame < 4; ++frame) {
        size *= 1.05f;
        MainCamera().SetOrthographicSize(size);
        EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
        EXPECT_TRUE(WasDirect());
    }
}

TEST_F(LayerCacheTest, ItsMembersAreDrawnOnlyThroughItAndAPhotoDrawsThemAsTheyAre) {
    Settle();
    const auto visits = [] {
        return Renderer::InDrawOrder(LayerMask::Everything(), {-1000, -1000, 2000, 2000}, -10000, 10000);
    };
    EXPECT_EQ(std::ranges::count(visits(), &Member("Glow")), 0);
    EXPECT_EQ(std::ranges::count(visits(), &Cache()), 1);

    const auto photo = std::make_shared<RenderTexture>(SIDE, SIDE);
    MainCamera().SetTarget(photo);
    Screen::Capture();
    EXPECT_TRUE(Cache().DrewDirectly());
    MainCamera().SetTarget(nullptr);
}

// At rest, the members are drawn only into the picture, which then shows for as long as the view stays: their sheets
// are shown all that while, and are not let go as long unused, which would have the picture made anew without them.
TEST_F(LayerCacheTest, ASheetShownOnlyThroughItsPictureStaysLoadedAndThePictureIsNotMadeAnew) {
    const std::shared_ptr<Texture> sheet = AddPathSheet();
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_THAT(PixelAt(-25, -25), Looks("#c87828"));
    RunSeconds(25.0f);
    Assets::UnloadUnused();
    EXPECT_TRUE(sheet->IsUploaded());
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_FALSE(WasDirect());
    EXPECT_EQ(Redrawn(), 0.0);
    EXPECT_THAT(PixelAt(-25, -25), Looks("#c87828"));
    Screen::SetDrawing(false);
}

// Let go while out of sight and shown again, a sheet is read anew; the picture as it was shows it meanwhile rather
// than its blank stand-in, and is made anew once it is in. A view that moves beyond the picture cannot wait for it.
TEST_F(LayerCacheTest, APictureShowsAsItWasUntilASheetReadAgainIsIn) {
    const std::shared_ptr<Texture> sheet = AddPathSheet();
    const auto letGo = [&] {
        Cache().Owner().SetActive(false);
        RunSeconds(25.0f);
        Assets::UnloadUnused();
        ASSERT_FALSE(sheet->IsUploaded());
        Cache().Owner().SetActive(true);
    };
    letGo();
    EXPECT_THAT(PixelAt(-25, -25), Looks("#c87828"));
    EXPECT_TRUE(sheet->IsOnItsWay());
    EXPECT_FALSE(Cache().DrewDirectly());
    EXPECT_EQ(Cache().PixelsRedrawn(), 0.0);
    int framesDrawnIntoWhileOnItsWay = 0;
    ASSERT_TRUE(WaitFor([&] {
        if (!sheet->IsOnItsWay()) {
            return true;
        }
        framesDrawnIntoWhileOnItsWay += Cache().DrewDirectly() || Cache().PixelsRedrawn() > 0.0 ? 1 : 0;
        return false;
    }));
    EXPECT_EQ(framesDrawnIntoWhileOnItsWay, 0);
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_THAT(PixelAt(-25, -25), Looks("#c87828"));

    Settle();
    letGo();
    MainCamera().GetTransform().SetLocalPosition({150, 0, -500});
    EXPECT_EQ(DifferencesFromDirectDrawing(), 0);
    EXPECT_TRUE(WasMadeAnew());
    EXPECT_TRUE(sheet->IsOnItsWay());
    Screen::SetDrawing(false);
}

} // namespace
