/*
 * Runs a roll of credits from small XML documents written in the tests and checks which lines it
 * builds, where they stand and when it reports its end. The fixture supplies the line and picture
 * prefabs, and a helper spawns the roll between two fixed limits. A test then starts the roll,
 * advances frames or sends touches, and reads back entries, positions and speeds. Expected
 * positions are worked out from the limits and line heights, so the order of start, measurement
 * and frames matters.
 */
#include "engine/physics/colliders_3d.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_renderer.h"
#include "input_ui/touch/touch_event.h"
#include "settings/credits/credits.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace {

using OrvikStudios::Settings::Credits;
using TextType = Credits::TextType;

// The limits lie 400 units apart and mark both where lines scroll and where they are clipped.
constexpr float TOP_LIMIT = 200.0f;
constexpr float BOTTOM_LIMIT = -200.0f;

/// Counts the ends of the roll.
class RollListener : public Component {
public:
    int ends = 0;
};

class CreditsTest : public EngineTest {
protected:
    // The files are provided with their .xml ending, while the roll's attributes name the same
    // paths without it.
    CreditsTest() {
        Provide("Prefabs/Test/CreditsLine.xml",
                R"(<object name="Line"><TextRenderer fontSize="20" anchor="MiddleCenter"/></object>)");
        Provide("Prefabs/Test/CreditsPicture.xml", R"(<object name="Picture"><MeshRenderer quad="80,40"/></object>)");
    }

    // The credits file is provided before the roll is spawned, under the path that
    // m_FileName="Test" and the EN folder lead to. StartCredits is left to the caller.
    Credits& Roll(const std::string& file, bool isAutoScroll, bool isLooping = false, float speed = 50.0f) {
        Provide("XML/Credits/EN/Test.xml", file);
        return Spawn<Credits>(fmt::format(R"(
            <object name="Roll">
              <BoxCollider size="400,400,1"/>
              <object name="Top" position="0,{0},0"/>
              <object name="Bottom" position="0,{1},0"/>
              <Credits m_FileName="Test" m_CreditsTextLineObj="Prefabs/Test/CreditsLine"
                       m_TopLimitTransform="Top" m_BottomLimitTransform="Bottom"
                       m_TopClipLimitTransform="Top" m_BottomClipLimitTransform="Bottom"
                       m_ImageObjects="Prefabs/Test/CreditsPicture" m_ScrollSpeed="{2}"
                       m_IsAutoScroll="{3}" m_IsLooping="{4}"/>
            </object>)",
                                          TOP_LIMIT, BOTTOM_LIMIT, speed, isAutoScroll, isLooping));
    }

    // Each call spawns a new listener and points m_Listener at it, so a test that called this
    // twice would see only the second count.
    Callback<> Counting() {
        RollListener* listener = &SpawnWith<RollListener>();
        m_Listener = listener;
        return {listener, [listener] { ++listener->ends; }};
    }

    static std::vector<TextType> Kinds(const Credits& roll) {
        std::vector<TextType> kinds;
        for (const auto& entry : roll.Entries()) {
            kinds.push_back(entry.m_TextType);
        }
        return kinds;
    }

    // Neither prefab's XML names a BoxCollider, so this relies on the line having one by the time
    // it is in the roll.
    static float Height(const SceneObject* line) { return line->GetComponent<BoxCollider>()->Size().y; }
    static float Y(const SceneObject* line) { return line->GetTransform().Position().y; }

    static TouchEvent At(float y) { return {.position = {0.0f, y}}; }

    Ref<RollListener> m_Listener;
};

TEST_F(CreditsTest, ThreeEntriesTakeThreeSlotsAndTheRollEndsOnceTheLastLineHasPassedTheTop) {
    Credits& roll = Roll(R"(<credits><section>
        <text type="sectionTitle">LumaGala</text>
        <text type="heading">Music</text>
        <text>Pim</text>
        <other>ignored</other>
      </section><section><text type="copyright">2026</text></section></credits>)",
                         true, false, 400.0f);
    roll.StartCredits(Counting());
    EXPECT_EQ(Kinds(roll),
              (std::vector{TextType::SectionTitle, TextType::Heading, TextType::Name, TextType::Copyright}));
    EXPECT_EQ(roll.NumLinesToScroll(), 4);
    const std::vector<SceneObject*> lines = roll.Lines();
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_FLOAT_EQ(Y(lines[0]), BOTTOM_LIMIT);
    // The heading keeps a gap of its own height above it; the names below follow without one.
    EXPECT_FLOAT_EQ(Y(lines[1]), Y(lines[0]) - Height(lines[0]) - Height(lines[1]));
    EXPECT_FLOAT_EQ(Y(lines[2]), Y(lines[1]) - Height(lines[1]));
    EXPECT_EQ(lines[2]->GetComponent<TextRenderer>()->Text(), "Pim");

    ASSERT_TRUE(RunUntil([&] { return roll.IsCreditsEnded(); }, 5.0f));
    EXPECT_EQ(roll.LinesLeftToScroll(), 0);
    // The extra frames would expose a callback that repeats after the end.
    RunFrames(2);
    EXPECT_EQ(m_Listener->ends, 1);
    EXPECT_FALSE(roll.IsScrolling());
}

TEST_F(CreditsTest, WithoutSectionsTheRootIsReadAndAPictureThatCannotBeFoundIsLeftOut) {
    Credits& roll = Roll(R"(<credits>
        <text type="image"> +0 </text>
        <text type="image">7</text>
        <text type="image">two</text>
        <text type="thanks">Kirsa</text>
      </credits>)",
                         false);
    roll.StartCredits({});
    // Text " +0 " still reads as index 0. Index 7 lies beyond the single picture and "two" is no
    // number, so both are dropped and logged, while the unknown type "thanks" becomes a Name.
    EXPECT_EQ(Kinds(roll), (std::vector{TextType::Image, TextType::Name}));
    EXPECT_TRUE(WasLogged("no picture \"7\""));
    EXPECT_TRUE(WasLogged("no picture \"two\""));
    const std::vector<SceneObject*> lines = roll.Lines();
    ASSERT_EQ(lines.size(), 2U);
    // A picture stands a fifth taller than it is drawn, and without scrolling the roll starts at the top.
    EXPECT_FLOAT_EQ(Height(lines[0]), 48.0f);
    EXPECT_FLOAT_EQ(Y(lines[0]), TOP_LIMIT);
    // At the default speed of 50, a scrolling roll would have moved about 50 units by now.
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Y(lines[0]), TOP_LIMIT);
}

TEST_F(CreditsTest, AFlickGlidesUntilItsSpeedIsSpentAndASlowDragDoesNot) {
    Credits& roll = Roll(R"(<credits><text>A</text><text>B</text></credits>)", false);
    roll.StartCredits({});
    const float start = Y(roll.Lines()[0]);

    roll.OnTouchBegan(At(0.0f));
    roll.OnTouchMoved(At(5.0f));
    EXPECT_FALSE(roll.IsDragging());
    roll.OnTouchMoved(At(20.0f));
    ASSERT_TRUE(roll.IsDragging());
    // Movement of 5 is too little to start a drag and 20 is enough, but the distance spent on
    // starting it does not shift the lines.
    EXPECT_FLOAT_EQ(Y(roll.Lines()[0]), start);
    // A frame must pass so that the next move has a duration: 200 * FRAME_SECONDS units over one
    // frame gives a speed of 200.
    RunFrames(1);
    roll.OnTouchMoved(At(20.0f + 200.0f * FRAME_SECONDS));
    EXPECT_NEAR(roll.DragSpeed(), 200.0f, 1.0f);
    // A second move within the same frame has no time of its own: the speed stays as it was.
    roll.OnTouchMoved(At(20.0f + 200.0f * FRAME_SECONDS));
    EXPECT_NEAR(roll.DragSpeed(), 200.0f, 1.0f);
    roll.OnTouchEnded(At(0.0f));
    EXPECT_TRUE(roll.IsAutoMoving());
    // The two waits bracket the glide, which must last beyond 0.45 seconds and be over by about
    // 0.55. A speed falling evenly from 200 to zero in half a second covers 50 units, hence the
    // margin of 40 below.
    RunSeconds(0.45f);
    EXPECT_TRUE(roll.IsAutoMoving());
    RunSeconds(0.1f);
    EXPECT_FALSE(roll.IsAutoMoving());
    EXPECT_GT(Y(roll.Lines()[0]), start + 200.0f * FRAME_SECONDS + 40.0f);

    roll.OnTouchBegan(At(0.0f));
    roll.OnTouchMoved(At(-20.0f));
    // Six frames make the drag slow: 4 units down in about 0.1 seconds is -40, too little for a
    // glide on release.
    RunFrames(6);
    roll.OnTouchMoved(At(-24.0f));
    EXPECT_NEAR(roll.DragSpeed(), -40.0f, 1.0f);
    roll.OnTouchEnded(At(-24.0f));
    EXPECT_FALSE(roll.IsAutoMoving());
}

TEST_F(CreditsTest, ALoopingRollCallsBackAtEachEndAndStartsAgainFromItsFirstEntry) {
    Credits& roll = Roll(R"(<credits><text>First</text><text>Last</text></credits>)", true, true, 600.0f);
    roll.StartCredits(Counting());
    ASSERT_TRUE(RunUntil([&] { return m_Listener->ends == 1; }, 5.0f));
    // Two lines, not four, show that the new round replaces the old lines instead of adding to
    // them.
    ASSERT_EQ(roll.Lines().size(), 2U);
    EXPECT_EQ(roll.Lines()[0]->GetComponent<TextRenderer>()->Text(), "First");
    EXPECT_TRUE(RunUntil([&] { return m_Listener->ends == 2; }, 5.0f));
}

TEST_F(CreditsTest, AMissingFileEndsAScrollingRollAtOnce) {
    // No file is provided under this name, and the roll has no limits or prefabs either, so
    // reaching the end must not depend on them.
    Credits& roll = Spawn<Credits>(R"(<object><Credits m_FileName="Nowhere" m_IsAutoScroll="true"/></object>)");
    roll.StartCredits(Counting());
    RunFrames(3);
    EXPECT_EQ(m_Listener->ends, 1);
    EXPECT_TRUE(roll.Entries().empty());
}

} // namespace
