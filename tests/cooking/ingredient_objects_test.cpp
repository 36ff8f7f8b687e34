/*
 * Plays whole touch gestures on ingredient containers and checks what reaches the bowl and the
 * recipe step. A test spawns a container at (-300, 0), listens to its notifications, drags it into
 * the bowl's zone, and lets simulated time carry it through the glide to the anchor, the tip, the
 * adding and the exit. Tapped, melting, egg and tilted containers stop at the anchor and wait for
 * further input. The amounts are read from a step that the fixture owns, so they add up across the
 * containers of one test.
 */
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "cooking/gestures/tilt_button.h"
#include "cooking/ingredients/animations/liquid_drops_animation.h"
#include "cooking/ingredients/food_coloring_ingredient_object.h"
#include "cooking/ingredients/ingredient_egg.h"
#include "cooking/ingredients/melting_ingredient_object.h"
#include "cooking/ingredients/melting_tiltable_ingredient_object.h"
#include "cooking/ingredients/tappable_particle_ingredient_object.h"
#include "cooking/ingredients/tiltable_ingredient_object.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "input_ui/touch_test.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/add_ingredients_recipe_step.h"

namespace {

using enum IngredientObject::eIngredientObjectEvent;
using State = IngredientObject::eIngredientObjectState;
using Unit = BakingEnums::eIngredientUnit;
using TapAction = TappableIngredientObject::eTappableIngredientAction;

/// Tips over 0.2 s, shakes in a loop, tips back over 0.2 s.
constexpr std::string_view TIPPING_CLIPS =
    R"(<ClipPlayer>)"
    R"(<clip name="IngredientTool_Rotate" length="0.2"><track field="rotation" keys="0: 0; 0.2: 60"/></clip>)"
    R"(<clip name="IngredientTool_Shake" wrap="Loop" length="0.1"><track field="rotation" keys="0: 60; 0.1: 70"/></clip>)"
    R"(<clip name="IngredientTool_RotateBack" length="0.2"><track field="rotation" keys="0: 60; 0.2: 0"/></clip>)"
    R"(</ClipPlayer>)";

/// The container's picture, with its animation and clips.
std::string Look(std::string_view animation, std::string_view clips = TIPPING_CLIPS) {
    return R"(<object name="Look">)" + std::string(animation) + std::string(clips) + "</object>";
}

// Allows 1.5 units of distance in all three axes together, so a container at the right spot but
// the wrong depth fails as well.
testing::AssertionResult StandsAt(const Transform& transform, Vector3 expected) {
    const Vector3 at = transform.Position();
    return testing::AssertionResult(glm::distance(at, expected) < 1.5f) << at.x << "," << at.y << "," << at.z;
}

/// A bowl at (300, 0) with a zone of 300 by 300 around it and its anchor 150 above, a step that records what is
/// added, and the ingredients of a small recipe.
class IngredientTest : public TouchTest {
protected:
    // The tests hand their containers the same amounts of milk, flour, eggs and chocolate as the
    // recipe asks for here. The ingredient definitions are provided first, before the recipe calls
    // that name them.
    IngredientTest() {
        Provide("XML/Recipes/Ingredients.xml", R"(<all>
          <ingredient name="Milk"><attributes name="Category" value="LIQUID"/><attributes name="Color" value="250,250,240,255"/></ingredient>
          <ingredient name="Flour"><attributes name="Category" value="POWDER"/></ingredient>
          <ingredient name="Egg"><attributes name="Category" value="LIQUID"/></ingredient>
          <ingredient name="Chocolate"><attributes name="Category" value="LIQUID"/><attributes name="Color" value="120,60,20,255"/></ingredient>
          <ingredient name="FoodColoringRed"><attributes name="Category" value="LIQUID"/></ingredient>
        </all>)");
        Provide("Prefabs/GameScene/Ingredients/OilDrop.xml", R"(<object name="Drop"/>)");
        RecipeManager& recipe = RecipeManager::Instance();
        recipe.AddIngredientToRecipe("Milk", 1, Unit::CUP);
        recipe.AddIngredientToRecipe("Flour", 2, Unit::CUP);
        recipe.AddIngredientToRecipe("Egg", 1, Unit::UNIT);
        recipe.AddIngredientToRecipe("Chocolate", 4, Unit::UNIT);
        // In world units the zone covers x from 150 to 450 and y from -150 to 150, and the rim is
        // a strip from y 90 to 110. The drag targets and release points in the tests are chosen
        // against these edges.
        m_Bowl = Spawn<Bowl>(R"(<object name="Bowl" position="300,0,0">
            <Bowl m_AddIngredientAnchor="Anchor" m_DraggingZone="Zone" m_TopEdgeDraggingZone="Rim"/>
            <BowlContentController m_BowlContents="Content"/>
            <object name="Content" position="0,-40,0"><BowlContent/></object>
            <object name="Anchor" position="0,150,-5"/>
            <object name="Zone"><BoxCollider size="300,300,1" enabled="false"/></object>
            <object name="Rim" position="0,100,0"><BoxCollider size="240,20,1" enabled="false"/></object>
          </object>)");
        RunFrames();
    }

    /// A container of 200 by 200 at (-300, 0) with the given components, holding the ingredient.
    template <class T>
    T& SpawnContainer(const std::string& components, const RecipeIngredient& ingredient,
                      const std::string& children = Look("<GenericDropIngredientAnimation/>")) {
        // This start position is also where a container that glides back has to end up. The
        // container gets its ingredient, then the bowl and the step, and is made active last. The
        // step is passed by address, so the fixture's copy is the one being filled.
        T& container = SpawnTouchable<T>(R"(<BakingTouchableObject/>)" + components + children, "-300,0,10");
        container.InitIngredient(ingredient);
        container.SetIngredientParameters(m_Bowl.Get(), &m_Step, false);
        container.SetIsActive(true);
        RunFrames();
        return container;
    }

    // An ingredient that was not added has no entry in the table, so it is reported as 0 rather
    // than looked up.
    [[nodiscard]] float Added(const std::string& type) const {
        const RecipeIngredientTable& added = m_Step.AddedIngredientsForInstruction();
        return added.contains(type) ? added.at(type).Quantity() : 0.0f;
    }

    // Starts on the container's centre and ends inside the zone, which is what makes the drag
    // succeed.
    void DragIntoBowl() { m_Finger.Drag(AtWorld(-300, 0), AtWorld(300, 20), 0.3f); }

    Ref<Bowl> m_Bowl;
    AddIngredientsRecipeStep m_Step;
};

TEST_F(IngredientTest, ADraggedContainerGlidesInTipsAndPoursItsExactQuantity) {
    auto& jug = SpawnContainer<IngredientObject>("<IngredientObject/>", {"Milk", 1.0f, Unit::CUP});
    const NotificationLog& heard = Listen(jug);
    int over = 0;
    jug.m_OnAnimationOver.Add(&jug, [&over](IngredientObject&) { ++over; });
    EXPECT_EQ(jug.CurrentState(), State::IDLE);

    m_Finger.Down(AtWorld(-300, 0));
    EXPECT_EQ(heard.Count(DRAG_BEGAN), 1);
    EXPECT_FALSE(jug.IsReadyToExit());
    // Reaching the zone ends the drag at once; the finger is no longer heard.
    m_Finger.MoveTo(AtWorld(300, 20), 0.3f);
    EXPECT_EQ(heard.Count(DRAG_SUCCESSFUL), 1);
    EXPECT_EQ(jug.CurrentState(), State::MOVE_TO_CONTAINER_ANCHOR);
    // The finger goes on to a point outside the zone. If the jug still followed it, it would miss
    // the anchor position checked below.
    m_Finger.MoveTo(AtWorld(600, 300), 0.1f);
    m_Finger.Up();

    RunSeconds(0.5f);
    EXPECT_EQ(heard.Count(ADD_INGREDIENTS_START), 1);
    EXPECT_TRUE(StandsAt(jug.GetTransform(), {300, 150, -5}));
    // Leaves room for the 0.2 s tip, the 0.9 s a cup takes to flow and the 0.2 s tip back.
    RunSeconds(1.5f);
    EXPECT_EQ(Added("Milk"), 1.0f);
    EXPECT_TRUE(m_Bowl->ContainsIngredient("Milk"));
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(jug.CurrentState(), State::NONE);
    EXPECT_FALSE(jug.IsActive());
    EXPECT_TRUE(jug.IsReadyToExit());
    // It was spawned at a depth of 10 and poured at the anchor's -5; after the exit it rests at
    // -10.
    EXPECT_NEAR(jug.GetTransform().Position().z, -10.0f, 0.01f);
}

TEST_F(IngredientTest, ReleasedOutsideTheZoneItGlidesBackAndWaitsUnlessItIsBeingHidden) {
    for (const bool isHiding : {false, true}) {
        auto& jug = SpawnContainer<IngredientObject>("<IngredientObject/>", {"Milk", 1.0f, Unit::CUP});
        const NotificationLog& heard = Listen(jug);
        jug.SetMarkedAsHiding(isHiding);
        // The release point is left of the zone's edge at x 150 and above its top at y 150, so the
        // drag ends without success.
        m_Finger.Drag(AtWorld(-300, 0), AtWorld(-100, 250), 0.3f);
        EXPECT_EQ(heard.Count(DRAG_RELEASE_OUTSIDE_TARGET_ZONE), 1);
        RunSeconds(1.0f);
        EXPECT_TRUE(StandsAt(jug.GetTransform(), {-300, 0, 10}));
        // A container marked as hiding makes the same way back, but ends inactive and does not
        // announce that it is idle again.
        EXPECT_EQ(heard.Count(BACK_TO_IDLE), isHiding ? 0 : 1);
        EXPECT_EQ(jug.CurrentState(), isHiding ? State::NONE : State::IDLE);
        EXPECT_EQ(jug.IsActive(), !isHiding);
        EXPECT_EQ(Added("Milk"), 0.0f);
        // The next jug is spawned on the same spot, where a leftover one could take its touches.
        Destroy(&jug.Owner());
        RunFrames(2);
    }
}

TEST_F(IngredientTest, AddingThatEndsBeforeTheFlowStillAddsTheRestAndFinishes) {
    // Three drops leave by 0.75 s, before the 0.9 s that a cup takes to flow in.
    auto& bottle = SpawnContainer<IngredientObject>("<IngredientObject/>", {"Milk", 1.0f, Unit::CUP},
                                                    Look("<LiquidDropsAnimation/>"));
    const NotificationLog& heard = Listen(bottle);
    DragIntoBowl();
    RunSeconds(3.0f);
    // The full cup shows that whatever had not flowed when the drops ran out is added at the end,
    // not lost.
    EXPECT_EQ(Added("Milk"), 1.0f);
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
}

TEST_F(IngredientTest, WithoutAClipPlayerTheAnimationSaysSoAndTheContainerStillFinishes) {
    // The empty clip text leaves the picture without a ClipPlayer, so there is no clip whose end
    // could move the container on.
    auto& spoon = SpawnContainer<IngredientObject>("<IngredientObject/>", {"Flour", 2.0f, Unit::CUP},
                                                   Look("<GenericDropIngredientAnimation/>", ""));
    const NotificationLog& heard = Listen(spoon);
    DragIntoBowl();
    RunSeconds(2.0f);
    EXPECT_TRUE(TakeError("could not play animation named"));
    EXPECT_EQ(Added("Flour"), 2.0f);
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
}

TEST_F(IngredientTest, AStepChangeStopsAGlideWhereItIsAndResolvesADragAsARelease) {
    auto& jug = SpawnContainer<IngredientObject>("<IngredientObject/>", {"Milk", 1.0f, Unit::CUP});
    DragIntoBowl();
    // Just a few frames, so the glide has begun but is still far from the anchor.
    RunFrames(3);
    ASSERT_EQ(jug.CurrentState(), State::MOVE_TO_CONTAINER_ANCHOR);
    jug.OnStepChange();
    // Compared again a second later: a glide that kept running would have reached the anchor by
    // then.
    const Vector3 stopped = jug.GetTransform().Position();
    RunSeconds(1.0f);
    EXPECT_EQ(jug.CurrentState(), State::NONE);
    EXPECT_TRUE(StandsAt(jug.GetTransform(), stopped));
    EXPECT_EQ(Added("Milk"), 0.0f);

    auto& cup = SpawnContainer<IngredientObject>("<IngredientObject/>", {"Milk", 1.0f, Unit::CUP});
    const NotificationLog& heard = Listen(cup);
    m_Finger.Down(AtWorld(-300, 0));
    m_Finger.MoveTo(AtWorld(-200, 100), 0.1f);
    // The finger is still down and outside the zone, so the step change itself has to end the
    // drag. The later Up must not report a second release, hence the count of exactly 1.
    cup.OnStepChange();
    m_Finger.Up();
    EXPECT_EQ(heard.Count(DRAG_RELEASE_OUTSIDE_TARGET_ZONE), 1);
    EXPECT_EQ(cup.CurrentState(), State::NONE);
}

TEST_F(IngredientTest, ADirectlyPlacedContainerTakesTheOffsetTwiceAndTurnsToTheAnchorsAngle) {
    auto& jug = SpawnContainer<IngredientObject>(
        R"(<IngredientObject m_AnchorPositionOffset="20,10,0" m_AnchorRotation="0,0,30"/>)", {"Milk", 1.0f, Unit::CUP});
    // Called directly, without a drag. The anchor is at (300, 150) and the offset is (20, 10), so
    // taking it twice gives 300 + 2 x 20 = 340 and 150 + 2 x 10 = 170.
    jug.MoveToAnchorPosition(m_Bowl->m_AddIngredientAnchor.Get());
    RunSeconds(1.2f);
    EXPECT_NEAR(jug.GetTransform().Position().x, 340.0f, 1.0f);
    EXPECT_NEAR(jug.GetTransform().Position().y, 170.0f, 1.0f);
    EXPECT_NEAR(jug.GetTransform().Angle(), 30.0f, 0.5f);
}

TEST_F(IngredientTest, TapsReleaseATappedContainerAndThePulseComesBackBetweenThem) {
    auto& bag = SpawnContainer<TappableIngredientObject>(
        R"(<TappableIngredientObject m_NumberOfTap="3" m_PulseHint="Pulse"/>)", {"Egg", 1.0f, Unit::UNIT},
        R"(<object name="Pulse"><MeshRenderer quad="10,10"/><BakingPulseHint/></object>)");
    const NotificationLog& heard = Listen(bag);
    const SceneObject& pulse = *bag.Owner().FindChild("Pulse");
    DragIntoBowl();
    RunSeconds(0.6f);
    EXPECT_EQ(bag.CurrentState(), State::ADD_INGREDIENTS);
    EXPECT_TRUE(pulse.IsActiveSelf());

    for (int tap = 1; tap <= 2; ++tap) {
        // The container now stands at the anchor, so the taps go to (300, 150) and not to where it
        // was spawned.
        m_Finger.Tap(AtWorld(300, 150));
        EXPECT_FALSE(pulse.IsActiveSelf()) << tap;
        // A tap hides the pulse at once; 1.6 s without another tap is long enough for it to
        // return.
        RunSeconds(1.6f);
        EXPECT_TRUE(pulse.IsActiveSelf()) << tap;
    }
    // The quantity is not split over the taps: two of three add nothing, and the last one adds the
    // whole egg.
    EXPECT_EQ(Added("Egg"), 0.0f);
    m_Finger.Tap(AtWorld(300, 150));
    EXPECT_EQ(heard.Count(TapAction::Tapped), 3);
    EXPECT_EQ(heard.Count(TapAction::AllIngredientTapped), 1);
    // No time passes after the last tap. The bag has no picture with an animation to wait for, so
    // it finishes within the tap.
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
    EXPECT_EQ(Added("Egg"), 1.0f);
    EXPECT_FALSE(bag.IsActive());
    // The bag is inactive by now, so a fourth tap is not counted.
    m_Finger.Tap(AtWorld(300, 150));
    EXPECT_EQ(bag.TapCount(), 3);
}

TEST_F(IngredientTest, AParticleContainerTakesTheNextTapOnlyOnceItsBurstHasPoured) {
    // Unlike the shared clips, the shake here does not loop. It ends after 0.3 s, and that end is
    // what makes the container ready for the next tap.
    const std::string burst =
        R"(<ClipPlayer>)"
        R"(<clip name="IngredientTool_Rotate" length="0.2"><track field="rotation" keys="0: 0; 0.2: 60"/></clip>)"
        R"(<clip name="IngredientTool_Shake" length="0.3"><track field="rotation" keys="0: 60; 0.3: 70"/></clip>)"
        R"(<clip name="IngredientTool_RotateBack" length="0.2"><track field="rotation" keys="0: 60; 0.2: 0"/></clip>)"
        R"(</ClipPlayer>)";
    auto& shaker = SpawnContainer<TappableParticleIngredientObject>(
        R"(<TappableParticleIngredientObject m_NumberOfTap="2"/>)", {"Egg", 1.0f, Unit::UNIT},
        Look(
            R"(<TappableIngredientParticleAnimation m_Particles="Grains"/><object name="Grains"><ParticleEmitter/></object>)",
            burst));
    const NotificationLog& heard = Listen(shaker);
    DragIntoBowl();
    RunSeconds(1.0f);
    ASSERT_EQ(shaker.CurrentState(), State::ADD_INGREDIENTS);

    m_Finger.Tap(AtWorld(300, 150));
    // The whole quantity goes in with the first tap, so the second one must not add it again.
    EXPECT_EQ(Added("Egg"), 1.0f);
    // Comes while the burst is still playing, so it is dropped and not saved up for later.
    m_Finger.Tap(AtWorld(300, 150));
    EXPECT_EQ(shaker.TapCount(), 1);
    // Longer than the 0.3 s burst, so the next tap is accepted.
    RunSeconds(0.4f);
    m_Finger.Tap(AtWorld(300, 150));
    EXPECT_EQ(shaker.TapCount(), 2);
    // The last tap has been counted, but its own burst has to pour before the sequence may finish.
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 0);
    RunSeconds(0.4f);
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
    EXPECT_EQ(Added("Egg"), 1.0f);
}

TEST_F(IngredientTest, AColouringBottleDropsOneDropATapAndLandsThoseInFlightWhenItStops) {
    auto& bottle = SpawnContainer<FoodColoringIngredientObject>(
        R"(<FoodColoringIngredientObject m_NumberOfTap="3" m_Drop="Drop"/>)", {"FoodColoringRed", 3.0f, Unit::DROP},
        R"(<object name="Drop" position="-300,120,0"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Ingredients" m_CurrentSprite="Drop"/></object>)");
    const NotificationLog& heard = Listen(bottle);
    // Being displayed is enough to make the bottle ready: it is not dragged, so the taps below go
    // to its spawn position.
    bottle.OnItemDisplayed();
    EXPECT_EQ(bottle.CurrentState(), State::ADD_INGREDIENTS);
    // The child only serves as the pattern for the drops, so it is hidden itself.
    EXPECT_FALSE(bottle.Owner().FindChild("Drop")->IsActiveSelf());

    m_Finger.Tap(AtWorld(-300, 0));
    m_Finger.Tap(AtWorld(-300, 0));
    EXPECT_EQ(bottle.DropsInFlight(), 2);
    // Lands both drops at once instead of discarding them, so that each tap still leads to one
    // splash.
    bottle.StopSplash();
    EXPECT_EQ(heard.Count(FoodColoringIngredientObject::eEvents::SplashEnded), 2);
    EXPECT_EQ(bottle.DropsInFlight(), 0);

    // Stopping the splashes does not use up the bottle; the third tap still counts and completes
    // it.
    m_Finger.Tap(AtWorld(-300, 0));
    EXPECT_EQ(heard.Count(FoodColoringIngredientObject::eEvents::AllIngredientsTapped), 1);
    // The sequence finishes with the last tap while its drop is still falling. The splash follows
    // within the next 0.6 s, so a listener has to expect it after the finish.
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(heard.Count(FoodColoringIngredientObject::eEvents::SplashEnded), 3);
    // The bottle itself adds nothing: the step adds a drop of colour at each landing.
    EXPECT_EQ(Added("FoodColoringRed"), 0.0f);
    m_Finger.Tap(AtWorld(-300, 0));
    EXPECT_EQ(heard.Count(FoodColoringIngredientObject::eEvents::SplashEnded), 3);
}

/// Pieces that each fall for 0.3 s, then rest.
std::string Pieces(int count) {
    std::string pieces;
    for (int index = 0; index < count; ++index) {
        // The pieces are stacked 40 units apart. The fall is keyed relative to where a piece
        // stands, so each one drops 100 from its own height.
        pieces += R"(<object name="Piece)" + std::to_string(index) + R"(" position="0,)" + std::to_string(40 * index) +
                  R"(,0"><ClipPlayer>)"
                  R"(<clip name="Fall" length="0.3"><track field="y" keys="0: 0; 0.3: -100" relative="true"/></clip>)"
                  R"(<clip name="Rest" wrap="Loop" length="1"><track field="scaleY" keys="0: 1; 1: 1"/></clip>)"
                  R"(</ClipPlayer></object>)";
    }
    return pieces;
}

// Names the objects that Pieces builds, so both need the same count: 3 gives "Piece0, Piece1,
// Piece2", and 0 gives an empty list.
std::string PieceList(int count) {
    std::string list;
    for (int index = 0; index < count; ++index) {
        list += (index > 0 ? ", Piece" : "Piece") + std::to_string(index);
    }
    return list;
}

TEST_F(IngredientTest, UntappedPiecesNeverHoldAMeltingObjectsExit) {
    // Four pieces but only two required taps, so some pieces are still untapped when the container
    // has to leave.
    auto& chocolate = SpawnContainer<MeltingIngredientObject>(
        R"(<MeltingIngredientObject m_NumberOfTap="2" m_FallingAnimationName="Fall" m_FellIdleAnimationName="Rest" m_FallingAnimations=")" +
            PieceList(4) + R"("/>)",
        {"Chocolate", 4.0f, Unit::UNIT}, Pieces(4));
    const NotificationLog& heard = Listen(chocolate);
    DragIntoBowl();
    RunSeconds(0.6f);
    m_Finger.Tap(AtWorld(300, 150));
    m_Finger.Tap(AtWorld(300, 150));
    // The second tap completes the adding, and all four units are in before any piece has finished
    // falling.
    EXPECT_EQ(Added("Chocolate"), 4.0f);
    // Melting pieces stay touchable while they fall, and a further tap only counts.
    m_Finger.Tap(AtWorld(300, 150));
    EXPECT_EQ(chocolate.TapCount(), 3);
    // Lets the 0.3 s fall end, which the finish waits for. The extra tap must not have added the
    // quantity again.
    RunSeconds(0.5f);
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
    EXPECT_EQ(Added("Chocolate"), 4.0f);
}

TEST_F(IngredientTest, AMeltingObjectLeftEarlyAddsWhatItStartedAndGlidesBack) {
    // One tap has started the melting, none has not; these are the two ways to leave early.
    for (const int taps : {1, 0}) {
        auto& chocolate = SpawnContainer<MeltingIngredientObject>(
            R"(<MeltingIngredientObject m_NumberOfTap="4" m_FallingAnimationName="Fall" m_FallingAnimations=")" +
                PieceList(4) + R"("/>)",
            {"Chocolate", 4.0f, Unit::UNIT}, Pieces(4));
        // The step keeps its amounts from one round to the next, so the check below looks at the
        // difference. Without it the second round would see the 4 added in the first.
        const float before = Added("Chocolate");
        DragIntoBowl();
        RunSeconds(0.6f);
        for (int tap = 0; tap < taps; ++tap) {
            m_Finger.Tap(AtWorld(300, 150));
        }
        // Longer than the 0.3 s fall, so a tapped piece has landed before the step changes.
        RunSeconds(0.4f);
        chocolate.OnStepChange();
        RunSeconds(1.5f);
        // One tap of the four required is enough for the whole quantity of 4; without a tap
        // nothing is added.
        EXPECT_EQ(Added("Chocolate") - before, taps > 0 ? 4.0f : 0.0f) << taps;
        EXPECT_TRUE(StandsAt(chocolate.GetTransform(), {-300, 0, 10})) << taps;
        Destroy(&chocolate.Owner());
        RunFrames(2);
    }
}

/// An egg whose shake ends by itself, as the falling content ends it.
std::string EggLook() {
    // The shake has no loop, so it ends after 0.3 s and the container can go on to tip back
    // without being told to stop.
    return Look(
        "<GenericDropIngredientAnimation/>",
        R"(<ClipPlayer>)"
        R"(<clip name="IngredientTool_Rotate" length="0.2"><track field="rotation" keys="0: 0; 0.2: 60"/></clip>)"
        R"(<clip name="IngredientTool_Shake" length="0.3"><track field="rotation" keys="0: 60; 0.3: 70"/></clip>)"
        R"(<clip name="IngredientTool_RotateBack" length="0.2"><track field="rotation" keys="0: 60; 0.2: 0"/></clip>)"
        R"(</ClipPlayer>)");
}

TEST_F(IngredientTest, AnEggCracksOnTheRimGlidesOverTheBowlAndOpensOnATap) {
    auto& egg = SpawnContainer<IngredientEgg>("<IngredientEgg/>", {"Egg", 1.0f, Unit::UNIT}, EggLook());
    const NotificationLog& heard = Listen(egg);
    m_Finger.Down(AtWorld(-300, 0));
    // The target is inside the zone but below the rim, so the egg still has to move up to be
    // cracked.
    m_Finger.MoveTo(AtWorld(300, 0), 0.3f);
    EXPECT_TRUE(egg.IsCracking());
    RunSeconds(0.05f);
    // It slides to the nearest point of the rim's zone.
    EXPECT_GE(egg.GetTransform().Position().y, 80.0f);
    m_Finger.Up();
    RunSeconds(1.0f);
    // The egg keeps this state while it waits over the bowl; TapEnabled tells the wait from the
    // glide.
    EXPECT_EQ(egg.CurrentState(), State::MOVE_TO_CONTAINER_ANCHOR);
    EXPECT_TRUE(egg.TapEnabled());
    EXPECT_EQ(Added("Egg"), 0.0f);

    m_Finger.Tap(AtWorld(300, 150));
    EXPECT_EQ(heard.Count(IngredientEgg::eEggState::CRACKED), 1);
    RunSeconds(1.5f);
    EXPECT_EQ(Added("Egg"), 1.0f);
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
}

TEST_F(IngredientTest, AnEggLetGoOverTheBowlWithoutAMoveThereCracksAllTheSame) {
    auto& egg = SpawnContainer<IngredientEgg>("<IngredientEgg/>", {"Egg", 1.0f, Unit::UNIT}, EggLook());
    // Placed inside the zone by hand. The tap then goes down and up without moving, so the release
    // has to start the cracking by itself.
    egg.GetTransform().SetPosition({250, 0, 10});
    RunFrames();
    m_Finger.Tap(AtWorld(250, 0));
    EXPECT_TRUE(egg.IsCracking());
    RunSeconds(1.5f);
    EXPECT_EQ(egg.CurrentState(), State::MOVE_TO_CONTAINER_ANCHOR);
    EXPECT_TRUE(egg.TapEnabled());
}

class TiltTest : public IngredientTest {
protected:
    // The base fixture's constructor has run by now, so the bowl and the recipe exist. The prefabs
    // have to be provided before a container refers to them, as Tilt() does with "@Prefabs/Pour".
    TiltTest() {
        Provide("Prefabs/GameScene/Hints/TiltHint.xml",
                R"(<object name="Hint"><TiltHint m_TiltObject="Tablet"/><object name="Tablet"/></object>)");
        Provide("Prefabs/Pour.xml",
                R"(<object name="Pour" position="0,-300,0"><BoxCollider size="200,200,1"/><TiltButton/></object>)");
    }

    static std::string Tilt() {
        return R"(<object name="Tilt"><PouringTilt m_TiltContainer="@Prefabs/Pour"/></object>)";
    }

    // The value stays in force until the next call, which is how a pour goes on through the
    // RunSeconds after it. In these tests -1 tips far enough to pour and 0 is level. The two
    // frames let the containers notice the change.
    void TiltDevice(float x) {
        InputFeed::SetAcceleration({x, 0, 0});
        RunFrames(2);
    }
};

TEST_F(TiltTest, ATiltedJugPoursWhileTiltedPausesWhenLevelAndFinishesFull) {
    auto& jug = SpawnContainer<TiltableIngredientObject>(
        R"(<TiltableIngredientObject m_Tilt="Tilt"/>)", {"Milk", 1.0f, Unit::CUP}, Look("<LiquidAnimation/>") + Tilt());
    const NotificationLog& heard = Listen(jug);
    DragIntoBowl();
    RunSeconds(1.0f);
    ASSERT_EQ(jug.CurrentState(), State::ADD_INGREDIENTS);
    // A tilted container reports the successful drag twice, where the plain one reports it once.
    EXPECT_EQ(heard.Count(DRAG_SUCCESSFUL), 2);
    // Arriving is not enough to pour: the container waits for the tilt, and its pours are
    // announced by events of their own.
    EXPECT_EQ(heard.Count(ADD_INGREDIENTS_START), 0);

    TiltDevice(-1.0f);
    // About 0.2 s of this goes into the tip, which leaves too little of the 0.9 s that a cup
    // needs, so the amount is certain to be partial.
    RunSeconds(0.6f);
    EXPECT_EQ(heard.Count(POUR_INGREDIENT_START), 1);
    EXPECT_TRUE(jug.IsPouring());
    TiltDevice(0.0f);
    RunSeconds(0.3f);
    EXPECT_EQ(heard.Count(POUR_INGREDIENT_PAUSED), 1);
    const float poured = Added("Milk");
    EXPECT_GT(poured, 0.0f);
    EXPECT_LT(poured, 1.0f);
    RunSeconds(0.5f);
    // Compared exactly, as nothing at all may flow while the jug is level.
    EXPECT_EQ(Added("Milk"), poured);
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 0);

    TiltDevice(-1.0f);
    RunSeconds(3.0f);
    // The second start is the resumed pour. It adds only what was missing, so the total ends at
    // exactly one cup and not at one plus the first part.
    EXPECT_EQ(heard.Count(POUR_INGREDIENT_START), 2);
    EXPECT_EQ(Added("Milk"), 1.0f);
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
    TiltDevice(0.0f);
}

TEST_F(TiltTest, AMeltingContainerDropsItsPieceOnceAndAStepChangeWithoutAnAnimationRests) {
    auto& butter = SpawnContainer<MeltingTiltableIngredientObject>(
        R"(<MeltingTiltableIngredientObject m_Tilt="Tilt" m_FallingAnimation="Piece0" m_FallingAnimationName="Fall"/>)",
        {"Chocolate", 4.0f, Unit::UNIT}, Pieces(1) + Tilt());
    const NotificationLog& heard = Listen(butter);
    DragIntoBowl();
    RunSeconds(1.0f);
    TiltDevice(-1.0f);
    // Covers the 0.3 s fall of the single piece. The device stays tilted well beyond that, yet the
    // four units are added once.
    RunSeconds(1.0f);
    EXPECT_EQ(heard.Count(POUR_INGREDIENT_START), 1);
    EXPECT_EQ(Added("Chocolate"), 4.0f);
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
    TiltDevice(0.0f);

    // No falling piece is set here, so the step change has nothing to wait for and the container
    // has to reach NONE within the call.
    auto& other = SpawnContainer<MeltingTiltableIngredientObject>(R"(<MeltingTiltableIngredientObject m_Tilt="Tilt"/>)",
                                                                  {"Chocolate", 4.0f, Unit::UNIT}, Tilt());
    DragIntoBowl();
    RunSeconds(1.0f);
    ASSERT_EQ(other.CurrentState(), State::ADD_INGREDIENTS);
    other.OnStepChange();
    EXPECT_EQ(other.CurrentState(), State::NONE);
}

} // namespace
