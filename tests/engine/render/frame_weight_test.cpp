/*
 * Checks when a picture that is ready may be sent to the screen's textures behind costly frames.
 * The first two tests are pure tables: they build weights by hand and ask for the decision and the
 * sending share, with nothing drawn. The last two draw real frames, using stacked full-screen
 * covers to make the last draw heavy or light, and count frames until a large picture or a whole
 * scene is in. Both drawing tests turn screen drawing on at their start and off at their end, and
 * clear away each pass's objects so the next pass measures only its own covers.
 */
#include "engine/render/frame_weight.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/drawing_test.h"
#include "support/wait_until.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

TEST(FrameWeightTest, AHeavyFrameSendsOnlyWhatTheScreenLacksOrWhatHasWaitedItsBound) {
    constexpr int BOUND = FrameWeight::MOST_FRAMES_HELD;
    const FrameWeight light{.screensFilled = 2.0};
    // Filled exactly to the threshold, so the table also pins that the limit itself already counts
    // as heavy.
    const FrameWeight filled{.screensFilled = FrameWeight::HEAVY_SCREENS_FILLED};
    // Fills half of what the light frame does, so only the directly drawn layers can make it
    // heavy.
    const FrameWeight zooming{.screensFilled = 1.0, .drewLayersDirectly = true};
    const FrameWeight remade{.screensFilled = 1.0, .screensRemadeInLayers = 1.0};
    // Scrolling uncovers strips of a kept layer's picture every frame: that is no remake.
    const FrameWeight scrolled{.screensFilled = 1.0, .screensRemadeInLayers = 0.1};
    struct Case {
        const char* name;
        FrameWeight weight;
        bool isNeededNow;
        int framesHeld;
        bool sends;
    };
    // The rows step across the bound: at BOUND - 1 frames held a heavy frame still refuses, at
    // BOUND it sends, and past it goes on sending. A picture needed now is sent with no frames
    // held at all.
    for (const Case& test : {
             Case{"light", light, false, 0, true},
             Case{"scrolled", scrolled, false, 0, true},
             Case{"filled", filled, false, 0, false},
             Case{"zooming", zooming, false, BOUND - 1, false},
             Case{"remade", remade, false, 0, false},
             Case{"zooming, drawn as nothing", zooming, true, 0, true},
             Case{"remade, at its bound", remade, false, BOUND, true},
             Case{"filled, past its bound", filled, false, BOUND + 3, true},
         }) {
        EXPECT_EQ(test.weight.MaySend(test.isNeededNow, test.framesHeld), test.sends) << test.name;
    }
}

TEST(FrameWeightTest, AFinerCopyOfOneShownWaitsOutAZoomAndHeavyFramesSendLess) {
    constexpr int BOUND = FrameWeight::MOST_FRAMES_HELD_BESIDE_SHOWN;
    // The gap between the two bounds is what lets the rows below tell them apart: a picture held
    // for the short bound is still far from the long one.
    static_assert(BOUND > FrameWeight::MOST_FRAMES_HELD * 4);
    const FrameWeight light{.screensFilled = 1.9};
    const FrameWeight zooming{.screensFilled = 1.0, .drewLayersDirectly = true};
    struct Case {
        const char* name;
        FrameWeight weight;
        bool isNeededNow;
        int framesHeld;
        bool isBesideShown;
        bool sends;
    };
    // The first and fifth rows have the same weight and the same frames held, and differ only in
    // whether a copy is already shown: with one the picture goes on waiting, without one it is
    // sent.
    for (const Case& test : {
             Case{"beside shown, zooming past the short bound", zooming, false, FrameWeight::MOST_FRAMES_HELD, true,
                  false},
             Case{"beside shown, zooming just short of its bound", zooming, false, BOUND - 1, true, false},
             Case{"beside shown, at its bound", zooming, false, BOUND, true, true},
             Case{"beside shown, the zoom ended", light, false, 10, true, true},
             Case{"shown nowhere, at the short bound", zooming, false, FrameWeight::MOST_FRAMES_HELD, false, true},
             Case{"beside shown, drawn as nothing", zooming, true, 0, true, true},
         }) {
        EXPECT_EQ(test.weight.MaySend(test.isNeededNow, test.framesHeld, test.isBesideShown), test.sends) << test.name;
    }
    EXPECT_EQ(light.SendingShare(), 1.0);
    EXPECT_EQ(FrameWeight{.screensFilled = FrameWeight::SHARED_DOWN_SCREENS_FILLED}.SendingShare(),
              FrameWeight::HEAVY_SHARE);
    // One screen filled is less than the 1.9 of the light frame, which keeps its full share, so
    // the cut here comes from the directly drawn layers alone.
    EXPECT_EQ(zooming.SendingShare(), FrameWeight::HEAVY_SHARE);
    // With a share of 1.0 the equalities above could hold without heavy frames sending any less.
    EXPECT_LT(FrameWeight::HEAVY_SHARE, 1.0);
}

using FrameWeightDrawingTest = DrawingTest;

// The screen is covered four times over by translucent squares, or once, while a large picture is read in the
// background: after the heavy frames it waits its bound, after light ones not at all, nor when the screen draws it as
// nothing.
TEST_F(FrameWeightDrawingTest, ALargePictureWaitsOutHeavyFramesUnlessTheScreenDrawsItAsNothing) {
    Provide("Cover.png", Image(SIDE, SIDE, {0, 0, 255, 64}).EncodePng());
    Screen::SetDrawing(true);
    struct Case {
        const char* name;
        int covers;
        bool isLargeDrawn;
        int framesHeld;
    };
    int picture = 0;
    for (const Case& test : {Case{"light", 1, false, 0}, Case{"heavy", 4, false, FrameWeight::MOST_FRAMES_HELD},
                             Case{"heavy, drawn", 4, true, 0}}) {
        SCOPED_TRACE(test.name);
        // A new name for each case, so that none finds its picture already loaded by the one
        // before.
        const std::string large = fmt::format("Large{}", ++picture);
        Provide(large + ".png", Image(1024, 1024, {255, 0, 0, 255}).EncodePng());
        std::vector<Ref<SceneObject>> covers;
        for (int cover = 0; cover < test.covers; ++cover) {
            covers.emplace_back(
                &Spawn(fmt::format(R"(<object name="Cover{}"><SpriteRenderer sprite="Cover"/></object>)", cover)));
        }
        // The weight is that of the last draw, so the covers must be drawn once before it is
        // checked and before the large picture is asked for.
        RunFrames();
        ASSERT_EQ(FrameWeight::OfLastDraw().IsHeavy(), test.covers > 1);
        SceneObject& shown = Spawn(fmt::format(R"(<object name="{0}" scale="0.04,0.04,1" active="{1}">)"
                                               R"(<SpriteRenderer sprite="{0}"/></object>)",
                                               large, test.isLargeDrawn));
        // The object is inactive in two of the three cases, and its renderer has to be found all
        // the same.
        const std::shared_ptr<Texture> texture =
            shown.GetComponentInChildren<SpriteRenderer>(true)->GetSprite().texture;
        int framesHeld = 0;
        // The cap turns a picture that never arrives into a failed expectation below instead of an
        // endless loop.
        for (int frame = 0; frame < 100 && !texture->IsReady(); ++frame) {
            RunFrames();
            // Counts only the frames after which the picture is waiting to be sent, so the loop
            // may run for more frames than are counted.
            framesHeld += texture->IsWaitingToBeSent() ? 1 : 0;
        }
        EXPECT_TRUE(texture->IsReady());
        EXPECT_EQ(framesHeld, test.framesHeld);
        // Still as heavy or light as at the start, so the count above was not helped by the weight
        // changing midway.
        EXPECT_EQ(FrameWeight::OfLastDraw().IsHeavy(), test.covers > 1);
        DestroyNow(&shown);
        for (const Ref<SceneObject>& cover : covers) {
            DestroyNow(cover.Get());
        }
        RunFrames();
    }
    Screen::SetDrawing(false);
}

// A scene that waits for its pictures before it opens, as a popup over a busy menu does, keeps the screen before
// until then: its pictures go as soon behind heavy frames as behind light ones, and the child who tapped waits no
// longer for them.
TEST_F(FrameWeightDrawingTest, AScenesPicturesGoAsSoonBehindHeavyFramesAsBehindLightOnes) {
    Provide("Cover.png", Image(SIDE, SIDE, {0, 0, 255, 64}).EncodePng());
    Screen::SetDrawing(true);
    std::vector<int> framesToOpen;
    int picture = 0;
    for (const int coverCount : {1, 4}) {
        SCOPED_TRACE(fmt::format("{} covers", coverCount));
        const std::string large = fmt::format("Board{}", ++picture);
        Provide(large + ".png", Image(1024, 1024, {255, 0, 0, 255}).EncodePng());
        Provide(fmt::format("Scenes/Gate{}.xml", picture),
                fmt::format(R"(<scene><object name="Gate" scale="0.04,0.04,1"><SpriteRenderer sprite="{}"/>)"
                            R"(</object></scene>)",
                            large));
        std::vector<Ref<SceneObject>> covers;
        for (int cover = 0; cover < coverCount; ++cover) {
            covers.emplace_back(
                &Spawn(fmt::format(R"(<object name="Cover{}"><SpriteRenderer sprite="Cover"/></object>)", cover)));
        }
        RunFrames();
        ASSERT_EQ(FrameWeight::OfLastDraw().IsHeavy(), coverCount > 1);
        // Loaded beside what is already there, so the covers stay and keep the frames heavy while
        // the scene waits.
        const SceneTask loading = Scenes::Load(fmt::format("Gate{}", picture), eSceneLoadMode::Additive);
        int frames = 0;
        for (; frames < 100 && !loading.IsDone(); ++frames) {
            RunFrames();
        }
        // Stops the test here if the scene never opened, so both entries exist when they are
        // compared at the end.
        ASSERT_TRUE(loading.IsDone());
        framesToOpen.push_back(frames);
        // The heavy frames went on meanwhile.
        EXPECT_EQ(FrameWeight::OfLastDraw().IsHeavy(), coverCount > 1);
        Scenes::Unload(loading.LoadedScene());
        for (const Ref<SceneObject>& cover : covers) {
            DestroyNow(cover.Get());
        }
        RunFrames(2);
    }
    // The two passes are compared with each other, not with a fixed number, since only a
    // difference between light and heavy frames matters.
    EXPECT_EQ(framesToOpen[1], framesToOpen[0]);
    Screen::SetDrawing(false);
}

} // namespace
