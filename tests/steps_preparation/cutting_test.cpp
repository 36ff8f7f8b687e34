/*
 * Moves knives along cuts with a simulated finger and checks how far they travel, what they report
 * and what they leave behind. The cutting tests spawn a sequence and a knife, hand the knife over,
 * wait until it stands at the current section, and then move the finger in world coordinates.
 * Positions are read back from transforms, and events from a log listening to the fruit or the
 * knife. The last two tests need no finger: one swaps knives on an anchor, the other fills a
 * recipe step.
 */
#include "cooking/desserts/dessert.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "input_ui/touch_test.h"
#include "steps_preparation/cutting/cutting_tool.h"
#include "steps_preparation/cutting/ingredient_cutting_recipe_step.h"
#include "steps_preparation/cutting/slice_section.h"
#include "steps_preparation/cutting/slicing_sequence.h"

#include <cmath>

namespace {

using eSlicingEvent = SlicingSequence::eSlicingEvent;
using eCuttingEvents = CuttingTool::eCuttingEvents;

/// Three cuts across a fruit, 100 apart, each from x = -150 to x = 150.
constexpr const char* FRUIT = R"(<object name="Fruit">
  <SlicingSequence m_SliceSections="A, B, C" m_HorizontalAngle="0" m_SubjectsList="A, B, C"/>
  <object name="A" position="0,100,0"><SliceSection m_StartTip="Start" m_EndTip="End" m_IsHorizontal="true"/>
    <object name="Start" position="-150,0,0"/><object name="End" position="150,0,0"/></object>
  <object name="B" position="0,0,0"><SliceSection m_StartTip="Start" m_EndTip="End" m_IsHorizontal="true"/>
    <object name="Start" position="-150,0,0"/><object name="End" position="150,0,0"/></object>
  <object name="C" position="0,-100,0"><SliceSection m_StartTip="Start" m_EndTip="End" m_IsHorizontal="true"/>
    <object name="Start" position="-150,0,0"/><object name="End" position="150,0,0"/></object>
</object>)";

class CuttingTest : public TouchTest {
protected:
    CuttingTest() { Provide("Prefabs/GameScene/Hints/HintArrow.xml", R"(<object name="HintArrow"/>)"); }

    // The template argument names the component element in the XML, and fields is pasted in as
    // further attributes of that element. The knife starts at (-400, -300), well off the cuts, so
    // finding it on a cut later shows that the sequence moved it there.
    template <class Knife>
    Knife& SpawnKnife(const std::string& fields = {}) {
        return Spawn<Knife>(R"(<object name="Knife" position="-400,-300,0"><BoxCollider size="60,60,1"/>
            <BakingTouchableObject m_IsDraggable="false"/>
            <)" + ShortTypeName<Knife>() +
                            R"( m_TouchableObject="." m_ItemID="Knife" )" + fields + "/></object>");
    }

    SlicingSequence& SpawnFruit() {
        auto& fruit = Spawn<SlicingSequence>(FRUIT);
        RunFrames();
        return fruit;
    }

    /// Brings the knife to the current section and waits until it may cut.
    void Hand(SlicingSequence& fruit, CuttingTool& knife) {
        fruit.SetTool(knife);
        // The extra tenth of a second is a margin, since a touch before the knife has arrived
        // would test the approach and not the cut.
        RunSeconds(SlicingSequence::APPEND_KNIFE_TO_SLICER_DURATION + 0.1f);
    }

    static float X(const Component& component) { return component.GetTransform().Position().x; }
    static float Y(const Component& component) { return component.GetTransform().Position().y; }
};

TEST_F(CuttingTest, EachSectionTakesATouchOfItsOwnAndTheLastEndsTheSequence) {
    SlicingSequence& fruit = SpawnFruit();
    auto& knife = SpawnKnife<FineKnife>();
    NotificationLog& heard = Listen(fruit);
    Hand(fruit, knife);
    EXPECT_NEAR(X(knife), -150.0f, 0.5f);
    EXPECT_NEAR(Y(knife), 100.0f, 0.5f);

    // A finger that leaves the cut backwards moves nothing.
    m_Finger.Down(AtWorld(-150, 100));
    m_Finger.MoveTo(AtWorld(-250, 100));
    EXPECT_NEAR(X(knife), -150.0f, 0.5f);
    // Past the end, the first cut is done; the same finger then cuts nothing more.
    m_Finger.MoveTo(AtWorld(200, 100), 0.3f);
    // Aiming at 200 overshoots the End tip at 150, and the wait gives the knife time to move on to
    // the start of section B at (-150, 0).
    RunSeconds(0.4f);
    EXPECT_EQ(heard.Take<eSlicingEvent>(), std::vector{eSlicingEvent::SECTION_FINISHED});
    EXPECT_NEAR(X(knife), -150.0f, 0.5f);
    EXPECT_NEAR(Y(knife), 0.0f, 0.5f);
    m_Finger.MoveTo(AtWorld(150, 0), 0.3f);
    m_Finger.Up();
    EXPECT_NEAR(X(knife), -150.0f, 0.5f);

    for (const float y : {0.0f, -100.0f}) {
        m_Finger.Drag(AtWorld(-150, y), AtWorld(200, y), 0.3f);
        RunSeconds(0.4f);
    }
    // Take emptied the log after the first cut, so these are the events of B and C alone: the last
    // section reports SEQUENCE_FINISHED in place of SECTION_FINISHED, not in addition to it.
    EXPECT_EQ(heard.Take<eSlicingEvent>(),
              (std::vector{eSlicingEvent::SECTION_FINISHED, eSlicingEvent::SEQUENCE_FINISHED}));
    EXPECT_TRUE(fruit.IsSequenceDone());
}

TEST_F(CuttingTest, ASpongeBakedInItsBattersColourShowsItsSeamInThatColourDarkerAndAGoldenOneInCrustBrown) {
    const Color crust = Color32{0xb9, 0x70, 0x2a, 0xff}.ToColor();
    const Color blue{0.3f, 0.5f, 0.95f, 1.0f};
    for (const bool coloured : {true, false}) {
        auto& sponge = Spawn<Dessert>(R"(<object template="Prefabs/GameScene/Dessert/Sponge"/>)");
        RunFrames();
        sponge.ApplyDessertColor(coloured ? blue : sponge.DefaultColor());
        auto& knife = SpawnKnife<FineKnife>();
        Hand(*sponge.Owner().GetComponent<SlicingSequence>(), knife);
        const Color seam = sponge.Owner().FindChild("Cut")->FindChild("Seam")->GetComponent<SpriteRenderer>()->Tint();
        if (coloured) {
            // The exact darkening is left open: the seam has to stay more blue than red and fall
            // below the batter's blue of 0.95.
            EXPECT_GT(seam.b, seam.r);
            EXPECT_LT(seam.b, blue.b);
        } else {
            EXPECT_NEAR(seam.r, crust.r, 0.01f);
            EXPECT_NEAR(seam.g, crust.g, 0.01f);
            EXPECT_NEAR(seam.b, crust.b, 0.01f);
        }
        EXPECT_FLOAT_EQ(seam.a, 1.0f);
        Destroy(&sponge.Owner());
        Destroy(&knife.Owner());
        RunFrames();
    }
}

TEST_F(CuttingTest, OnlyTheFingersAdvanceAlongTheCutCounts) {
    SlicingSequence& fruit = SpawnFruit();
    auto& knife = SpawnKnife<FineKnife>();
    Hand(fruit, knife);

    // 120 units at 60 degrees to the cut advance the knife by 60.
    m_Finger.Down(AtWorld(-150, 100));
    // The x part is 120 * cos(60) = 60 and the y part 120 * sin(60), about 104, so the knife
    // should go from -150 to -90 and stay on y = 100.
    m_Finger.MoveTo(AtWorld(-150 + 60, 100 + 120 * std::sin(glm::radians(60.0f))), 0.2f);
    EXPECT_NEAR(X(knife), -90.0f, 1.5f);
    EXPECT_NEAR(Y(knife), 100.0f, 0.5f);
    // Going back along the cut never takes it back.
    m_Finger.MoveTo(AtWorld(-140, 100), 0.2f);
    EXPECT_NEAR(X(knife), -90.0f, 1.5f);
    // Lifting before the end leaves it there.
    m_Finger.Up();
    RunSeconds(0.5f);
    EXPECT_NEAR(X(knife), -90.0f, 1.5f);
    // 60 of the cut's 300 units gives 0.2, and the half second of waiting shows that a cut this
    // short is not finished by itself.
    EXPECT_NEAR(knife.CuttingRatio(), 0.2f, 0.01f);
}

TEST_F(CuttingTest, AKnifeLiftedPastItsFinishingRatioEndsTheCutByItself) {
    SlicingSequence& fruit = SpawnFruit();
    auto& knife = SpawnKnife<FineKnife>(R"(m_AutoCompleteRatio="0.6")");
    NotificationLog& heard = Listen(fruit);
    Hand(fruit, knife);

    m_Finger.Drag(AtWorld(-150, 100), AtWorld(60, 100), 0.3f);
    // From -150 to 60 is 210 of 300 units, or 0.7. That is past the 0.6 set above, so the knife
    // covers the rest without a finger.
    EXPECT_NEAR(knife.CuttingRatio(), 0.7f, 0.01f);
    // 90 units at 150 a second.
    RunSeconds(0.5f);
    // After 0.5 seconds about 75 of the remaining 90 units are done, a ratio near 0.95. The whole
    // rest takes 0.6 seconds, which the next wait exceeds.
    EXPECT_LT(knife.CuttingRatio(), 1.0f);
    RunSeconds(0.2f);
    EXPECT_EQ(heard.Take<eSlicingEvent>(), std::vector{eSlicingEvent::SECTION_FINISHED});
}

TEST_F(CuttingTest, TheSawingKnifeTrailsTheFingerAndRestsWhenItCatchesUp) {
    SlicingSequence& fruit = SpawnFruit();
    // Written out instead of using SpawnKnife because this knife needs a child object: the sawing
    // moves Blade, while the knife's own position follows the cut.
    auto& knife = Spawn<RegularKnife>(R"(<object name="Knife" position="-400,-300,0"><BoxCollider size="60,60,1"/>
        <BakingTouchableObject m_IsDraggable="false"/>
        <RegularKnife m_TouchableObject="." m_ToolObject="Blade" m_Displacement="10,0,0"/>
        <object name="Blade"/></object>)");
    NotificationLog& heardKnife = Listen(knife);
    Hand(fruit, knife);

    m_Finger.Down(AtWorld(-150, 100));
    m_Finger.MoveTo(AtWorld(0, 100), 0.05f);
    RunSeconds(0.5f);
    // 150 units a second, behind the finger.
    EXPECT_NEAR(X(knife), -150.0f + 150.0f * 0.5f, 10.0f);
    // The local position separates the sawing from the advance along the cut, and the
    // m_Displacement of 10 bounds it on both sides.
    const float blade = knife.Owner().FindChild("Blade")->GetTransform().LocalPosition().x;
    EXPECT_LE(std::abs(blade), 10.0f);
    // By the end of this wait 1.1 seconds have passed, enough for 165 units, so the knife has
    // closed the 150 to the finger.
    RunSeconds(0.6f);
    EXPECT_NEAR(X(knife), 0.0f, 0.5f);
    std::vector<eCuttingEvents> events = heardKnife.Take<eCuttingEvents>();
    // The events were taken while the finger was still down, so the stop comes from the knife
    // catching up and not from a lift. Other events may surround it, hence the search.
    EXPECT_NE(std::ranges::find(events, eCuttingEvents::CuttingStopped), events.end());
    m_Finger.Up();
}

TEST_F(CuttingTest, ASawingKnifeWithoutASpanCutsWithoutSawing) {
    SlicingSequence& fruit = SpawnFruit();
    auto& knife = Spawn<RegularKnife>(R"(<object name="Knife" position="-400,-300,0"><BoxCollider size="60,60,1"/>
        <BakingTouchableObject m_IsDraggable="false"/>
        <RegularKnife m_TouchableObject="." m_ToolObject="Blade"/><object name="Blade"/></object>)");
    Hand(fruit, knife);

    m_Finger.Down(AtWorld(-150, 100));
    m_Finger.MoveTo(AtWorld(0, 100), 0.05f);
    RunSeconds(0.3f);
    const Vector3 blade = knife.Owner().FindChild("Blade")->GetTransform().LocalPosition();
    // m_Displacement is left out of this knife, and a division by a span of zero would show up as
    // NaN in the blade's position.
    EXPECT_FALSE(std::isnan(blade.x) || std::isnan(blade.y));
    EXPECT_EQ(blade, Vector3(0.0f));
    EXPECT_GT(X(knife), -150.0f);
    m_Finger.Up();
}

TEST_F(CuttingTest, AChosenKnifeTakesThePlaceAndTouchOfTheOneItReplaces) {
    SceneObject& board = Spawn(R"(<object name="Board" position="100,50,0"/>)");
    SceneObject& elsewhere = Spawn(R"(<object name="Elsewhere" position="-200,0,0"/>)");
    auto& observer = SpawnWith<NotificationLog>();
    auto& first = SpawnKnife<FineKnife>();
    Ref<CuttingTool> knife;

    // With no knife yet the first stands at the anchor's origin, and waits for its step to let it be touched.
    EXPECT_EQ(ReplaceCuttingTool(knife, &first, board, observer), &first);
    EXPECT_EQ(first.Owner().Parent(), &board);
    EXPECT_EQ(first.GetTransform().LocalPosition(), Vector3(0.0f));
    EXPECT_FALSE(first.TouchableObject()->IsActive());

    first.TouchableObject()->SetIsActive(true);
    first.GetTransform().SetLocalPosition({30.0f, -20.0f, 0.0f});
    auto& second = SpawnKnife<RegularKnife>(R"(m_ToolObject=".")");
    // A second reference to the first knife, because the call below points knife at the new one.
    // It turns empty once the old knife is destroyed.
    const Ref<CuttingTool> replaced = knife;
    // With a knife already in place the anchor passed here is ignored: the new knife takes over
    // the parent, local position and touchable state of the old one.
    EXPECT_EQ(ReplaceCuttingTool(knife, &second, elsewhere, observer), &second);
    EXPECT_EQ(knife.Get(), &second);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(second.Owner().Parent(), &board);
    EXPECT_EQ(second.GetTransform().LocalPosition(), Vector3(30.0f, -20.0f, 0.0f));
    EXPECT_TRUE(second.TouchableObject()->IsActive());

    // An appliance that is no knife leaves the step without one.
    EXPECT_EQ(ReplaceCuttingTool(knife, nullptr, board, observer), nullptr);
    EXPECT_FALSE(knife);
}

TEST_F(CuttingTest, TheCuttingStepRecordsEachFruitInOneUnit) {
    IngredientCuttingRecipeStep step;
    step.AddIngredientsForStep("Strawberry", 1.0f, BakingEnums::eIngredientUnit::UNIT);
    step.AddIngredientsForStep("Strawberry", 1.0f, BakingEnums::eIngredientUnit::UNIT);
    // The first addition fixes the unit, so CUP is refused with an error and adds nothing, and the
    // total stays at 1 + 1 = 2.
    step.AddIngredientsForStep("Strawberry", 1.0f, BakingEnums::eIngredientUnit::CUP);
    EXPECT_TRUE(TakeError("Trying to add a different unit to an already added ingredient"));
    step.AddIngredientsForStep("Kiwi", 1.0f, BakingEnums::eIngredientUnit::UNIT);
    EXPECT_EQ(step.AddedIngredients().at("Strawberry").Quantity(), 2.0f);
    // Without a localization service only the separators are left.
    EXPECT_EQ(step.GetIngredientText(), "@, @");
}

} // namespace
