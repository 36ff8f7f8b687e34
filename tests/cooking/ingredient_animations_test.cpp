/*
 * Spawns ingredient animations and desserts from XML text and checks them at chosen moments of
 * simulated time. An animation test subscribes counters to the started, ended and finished
 * signals, starts the animation, then steps time to either side of a computed threshold. The
 * counters add up over a whole test, so a second pour reads on top of the first. The dessert tests
 * register a bowl holding milk, point a dessert at it by ID and compare the colours that end up in
 * the materials. Both fixtures run frames after spawning, before a test drives the object.
 */
#include "cooking/bowls/bowl.h"
#include "cooking/desserts/dessert.h"
#include "cooking/ingredients/animations/egg_slide_animation.h"
#include "cooking/ingredients/animations/ingredient_drop_animation.h"
#include "cooking/ingredients/animations/liquid_animation.h"
#include "cooking/ingredients/animations/liquid_drops_animation.h"
#include "cooking/ingredients/animations/spoon_animation.h"
#include "engine/animation/clip_player.h"
#include "engine/base/type_name.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "support/engine_test.h"

namespace {

using AddState = IngredientAnimation::eAddIngredientState;
using Unit = BakingEnums::eIngredientUnit;

// The tip and the tip back take the same 0.4 s over mirrored angles, so an angle reached in one
// has a matching time in the other: 0.2 s into the tip is -50 degrees, which the tip back also
// passes at 0.2 s. The shake loops and so does not end by itself.
constexpr const char* TIP_CLIPS =
    R"(<ClipPlayer>)"
    R"(<clip name="IngredientTool_Rotate" length="0.4"><track field="rotation" keys="0: 0; 0.4: -100"/></clip>)"
    R"(<clip name="IngredientTool_Shake" wrap="Loop" length="0.2"><track field="rotation" keys="0: -100; 0.2: -105"/></clip>)"
    R"(<clip name="IngredientTool_RotateBack" length="0.4"><track field="rotation" keys="0: -100; 0.4: 0"/></clip>)"
    R"(</ClipPlayer>)";

// The object's name has to match the m_Asset="Piece" setting and the FindChild("Piece") calls of
// the tests that use it.
constexpr const char* PIECE =
    R"(<object name="Piece"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Ingredients" m_CurrentSprite="EggYolk"/></object>)";

/// Counts the phases an animation reports to its owner.
struct Phases {
    // The callbacks keep a pointer to this object, so it must stay in place for as long as the
    // animation can still report. The counts are not reset between pours; a test that starts
    // several compares against the earlier value.
    void Watch(IngredientAnimation& animation, Referable& owner) {
        animation.m_OnAddAnimationStarted.Add(&owner, [this] { ++started; });
        animation.m_OnAddAnimationEnded.Add(&owner, [this] { ++ended; });
        animation.m_OnAnimationSequenceEnded.Add(&owner, [this] { ++finished; });
    }

    int started = 0;
    int ended = 0;
    int finished = 0;
};

class IngredientAnimationTest : public EngineTest {
protected:
    // Builds one object that carries the animation, with T's short type name as the XML tag and
    // the settings as its attributes. The children text follows inside the same object, which is
    // how a ClipPlayer ends up beside the animation while nested objects become its children.
    template <class T>
    T& SpawnAnimation(const std::string& settings, const std::string& children = TIP_CLIPS,
                      const std::string& position = "0,0,0") {
        auto& animation = Spawn<T>(R"(<object name="Jug" position=")" + position + R"("><)" + ShortTypeName<T>() + " " +
                                   settings + "/>" + children + "</object>");
        RunFrames();
        // Watching begins after the first frames, so a signal sent during start-up would not be
        // counted. The animation serves as the owner of its own subscriptions.
        m_Phases.Watch(animation, animation);
        return animation;
    }

    Phases m_Phases;
};

TEST_F(IngredientAnimationTest, ALiquidTippedBackHalfWayStartsBackFromTheAngleItReached) {
    auto& jug = SpawnAnimation<LiquidAnimation>("");
    ClipPlayer& clips = *jug.GetComponent<ClipPlayer>();
    jug.StartAnimation();
    // Half of the 0.4 s tip, so the jug leans about -50 degrees.
    RunSeconds(0.2f);
    jug.StartNextAnimation();
    EXPECT_EQ(jug.AddIngredientState(), AddState::BACK_TO_IDLE);
    // The tip back runs from -100 to 0 and passes -50 at 0.2 s, so it has to enter there. Entering
    // at 0 would throw the jug out to -100 first.
    EXPECT_NEAR(clips.Find("IngredientTool_RotateBack")->Time(), 0.2f, 0.02f);
    RunSeconds(0.3f);
    EXPECT_EQ(jug.AddIngredientState(), AddState::IDLE);

    // A pour that went on to shaking tips back from the top of the tip.
    jug.StartAnimation();
    // Longer than the 0.4 s tip, so the loop is running and the full -100 degrees was reached.
    RunSeconds(0.6f);
    ASSERT_EQ(jug.AddIngredientState(), AddState::ADDING);
    jug.StartNextAnimation();
    EXPECT_LT(clips.Find("IngredientTool_RotateBack")->Time(), 0.02f);
    // The first pour was turned back before it reached ADDING, so it reported an end without a
    // start; the second reported both.
    EXPECT_EQ(m_Phases.started, 1);
    EXPECT_EQ(m_Phases.ended, 2);
    // Nobody said the adding was complete, so no sequence end comes.
    RunSeconds(0.5f);
    EXPECT_EQ(m_Phases.finished, 0);
}

TEST_F(IngredientAnimationTest, APourStoppedMidSwaySwaysBackBeforeItTipsBackWithoutAJump) {
    // The sway leans 10 degrees past the tilt that the tip back starts from; at 60 frames a second neither moves the
    // jug more than 2 degrees a frame, so a step above 3 is the jug jumping from one clip to the other.
    auto& jug = SpawnAnimation<LiquidAnimation>(
        R"(m_AddAnimationName="Pour")",
        R"(<ClipPlayer>)"
        R"(<clip name="IngredientTool_Rotate" length="1"><track field="rotation" keys="0: 0; 1: -100"/></clip>)"
        R"(<clip name="Pour" wrap="Loop" length="0.6"><track field="rotation" keys="0: -100; 0.3: -110; 0.6: -100"/></clip>)"
        R"(<clip name="IngredientTool_RotateBack" length="1"><track field="rotation" keys="0: -100; 1: 0"/></clip>)"
        R"(</ClipPlayer>)");
    const Transform& look = jug.Owner().GetTransform();
    // The angle is read as a size without direction: a lean of -110 degrees gives 110 and an
    // upright jug gives 0.
    const auto tilt = [&look] { return glm::degrees(glm::angle(look.LocalRotation())); };
    // Each value stops the 0.6 s sway at another point. With the 0.05 s margin below, the pour is
    // stopped about 0.15 s, 0.1 s and 0.45 s into a loop: twice while leaning out and once while
    // coming back.
    for (const float pouring : {1.3f, 2.45f, 1.6f}) {
        SCOPED_TRACE(pouring);
        jug.StartAnimation();
        // The tip takes 1 s; the extra 0.05 s makes sure that the sway has begun.
        RunSeconds(1.05f + pouring);
        ASSERT_EQ(jug.AddIngredientState(), AddState::ADDING);
        const int endedBefore = m_Phases.ended;
        jug.StopAnimation();
        // The end of adding is reported inside the stop call, before the sway back and the tip
        // back have played.
        EXPECT_EQ(m_Phases.ended, endedBefore + 1);
        float before = tilt();
        float largestStep = 0.0f;
        // Two seconds at 60 frames a second, enough for the rest of a sway (0.6 s at most) and the
        // 1 s tip back.
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            largestStep = std::max(largestStep, std::abs(tilt() - before));
            before = tilt();
        }
        EXPECT_LT(largestStep, 3.0f);
        EXPECT_EQ(jug.AddIngredientState(), AddState::IDLE);
        EXPECT_NEAR(tilt(), 0.0f, 0.5f);
    }
}

TEST_F(IngredientAnimationTest, DropsLeaveAQuarterSecondApartOnceInTheAnimationsLife) {
    // The drops made from this prefab are told apart by its object name, which the counter below
    // matches as a prefix.
    Provide("Prefabs/GameScene/Ingredients/OilDrop.xml", R"(<object name="Drop"/>)");
    auto& bottle = SpawnAnimation<LiquidDropsAnimation>("");
    // Counts only active drops, so one that has been switched off after its fall no longer shows
    // up.
    const auto flying = [&bottle] {
        int count = 0;
        for (const SceneObject* drop : bottle.Owner().Children()) {
            count += drop->Name().starts_with("Drop") && drop->IsActiveSelf() ? 1 : 0;
        }
        return count;
    };
    bottle.StartAnimation();
    // The quarter seconds are counted from the start of ADDING, so the tip has to be over before
    // any time is measured.
    ASSERT_TRUE(RunUntil([&bottle] { return bottle.AddIngredientState() == AddState::ADDING; }));
    // The checks fall between the departures: none at 0.2 s, one at 0.3 s, two at 0.55 s. By 0.8 s
    // the third has left at 0.75 s and the bottle is already tipping back.
    RunSeconds(0.2f);
    EXPECT_EQ(flying(), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(flying(), 1);
    RunSeconds(0.25f);
    EXPECT_EQ(flying(), 2);
    EXPECT_EQ(bottle.AddIngredientState(), AddState::ADDING);
    RunSeconds(0.25f);
    EXPECT_EQ(bottle.AddIngredientState(), AddState::BACK_TO_IDLE);
    RunSeconds(1.0f);

    bottle.StartAnimation();
    // Far beyond the 0.8 s after which the first pour had ended. With its drops used up, the
    // second pour releases none and does not end by itself, so it takes StopAnimation to tip the
    // bottle back.
    RunSeconds(1.5f);
    EXPECT_EQ(bottle.AddIngredientState(), AddState::ADDING);
    EXPECT_EQ(flying(), 0);
    bottle.StopAnimation();
    EXPECT_EQ(bottle.AddIngredientState(), AddState::BACK_TO_IDLE);
}

TEST_F(IngredientAnimationTest, ASpoonfulFeedsTheBowlBeforeItLandsAndFadesAsItFalls) {
    auto& spoon = SpawnAnimation<SpoonAnimation>(
        R"(m_Asset="Piece" m_DropSpeed="500" m_PreStartTime="0.8" m_FadeDropPourcentage="0.5")",
        TIP_CLIPS + std::string(PIECE));
    // The spoon stands at the origin, so the piece has 300 units to fall, which takes 0.6 s at a
    // speed of 500.
    spoon.SetTargetPosition({0, -300, 0});
    const OrvikSprite& piece = *spoon.Owner().FindChild("Piece")->GetComponent<OrvikSprite>();
    spoon.StartAnimation();
    ASSERT_TRUE(RunUntil([&spoon] { return spoon.AddIngredientState() == AddState::ADDING; }));
    // 300 units at 500 a second, whose ratio is its time squared: it fades from 0.42 s, and the bowl starts
    // receiving at 0.48 s.
    RunSeconds(0.4f);
    EXPECT_EQ(piece.Alpha(), 1.0f);
    RunSeconds(0.05f);
    EXPECT_EQ(m_Phases.started, 0);
    EXPECT_LT(piece.Alpha(), 1.0f);
    // Now 0.51 s into the fall. The pre-start value of 0.8 is a share of the plain time, 0.8 x 0.6
    // = 0.48 s; taken as a share of the squared ratio it would come at about 0.54 s and this check
    // would fail.
    RunSeconds(0.06f);
    EXPECT_EQ(m_Phases.started, 1);
    // Past the landing at 0.6 s, which must not report a second start.
    RunSeconds(0.2f);
    EXPECT_EQ(m_Phases.started, 1);
    EXPECT_NEAR(piece.GetTransform().Position().y, -300.0f, 0.5f);
    EXPECT_LT(piece.Alpha(), 0.01f);
}

TEST_F(IngredientAnimationTest, AnEggGrowsTallByHalfItsFallThenWideAndItsWhiteThinsAsItSlides) {
    auto& egg = SpawnAnimation<EggAnimation>(
        R"(m_Asset="Piece" m_DropSpeed="500" m_EggContentMaxScaling="2,3,1" m_EggSlideAnimation="Piece")",
        TIP_CLIPS +
            std::string(
                R"(<object name="Piece"><MeshRenderer quad="20,20"/><EggSlideAnimation m_SlideSpeed="200" m_White="."/></object>)"));
    // The bowl reports no bottom, so the egg falls to the middle of its zone.
    auto& bowl = Spawn<Bowl>(R"(<object name="Bowl"><Bowl m_DraggingZone="Zone"/><BowlContentController/>
        <object name="Zone" position="0,-500,0"><BoxCollider size="100,100,1" enabled="false"/></object></object>)");
    RunFrames();
    // Hands over the bowl that the landing point comes from, so it has to precede StartAnimation.
    // The zone's middle lies 500 below the egg, which at speed 500 gives the one second used
    // below.
    egg.InitAnimatedIngredient(&bowl);
    const Transform& piece = egg.Owner().FindChild("Piece")->GetTransform();
    const auto& slide = *egg.Owner().FindChild("Piece")->GetComponent<EggSlideAnimation>();
    egg.StartAnimation();
    ASSERT_TRUE(RunUntil([&egg] { return egg.AddIngredientState() == AddState::ADDING; }));
    // A fall of one second whose ratio is its time squared: half the height at 0.71 s.
    RunSeconds(0.7f);
    EXPECT_NEAR(piece.LocalScale().y, 3.0f, 0.1f);
    EXPECT_NEAR(piece.LocalScale().x, 1.0f, 0.05f);
    // At 1.02 s the egg has landed at its full width of 2, and the slide has taken over.
    RunSeconds(0.32f);
    EXPECT_NEAR(piece.LocalScale().x, 2.0f, 0.05f);
    EXPECT_EQ(m_Phases.started, 1);
    EXPECT_TRUE(slide.IsSliding());
    RunSeconds(2.0f);
    EXPECT_FALSE(slide.IsSliding());
    // The white is set to ".", the piece itself, so its alpha is read from the piece's own
    // material.
    const Material& white = *egg.Owner().FindChild("Piece")->GetComponent<MeshRenderer>()->OwnMaterial();
    EXPECT_NEAR(white.MainColor().a, EggSlideAnimation::MIN_ASSET_ALPHA, 0.01f);
}

TEST_F(IngredientAnimationTest, AWholeObjectDropKeepsItsAlphaUntilHalfItsHeight) {
    auto& bowl = Spawn<Bowl>(R"(<object name="Bowl"><Bowl/><BowlContentController m_BowlContents="Content"/>
        <object name="Content"><BowlContent/></object></object>)");
    // Spawned 400 above the bowl's content at the origin, so the object itself does the falling.
    auto& drop = SpawnAnimation<IngredientDropAnimation>(
        R"(m_DropSpeed="400" m_FadeDropPourcentage="0.5" m_IdleAnimationName="")", PIECE, "0,400,0");
    drop.InitAnimatedIngredient(&bowl);
    const OrvikSprite& piece = *drop.Owner().FindChild("Piece")->GetComponent<OrvikSprite>();
    drop.StartAnimation();
    // There is no tip to wait for: the adding starts within the StartAnimation call.
    EXPECT_EQ(m_Phases.started, 1);
    // 400 units in a second, whose ratio is its time squared: half the height at 0.71 s.
    RunSeconds(0.68f);
    EXPECT_EQ(piece.Alpha(), 1.0f);
    EXPECT_GT(drop.GetTransform().Position().y, 200.0f);
    RunSeconds(0.07f);
    EXPECT_LT(piece.Alpha(), 1.0f);
    RunSeconds(0.3f);
    EXPECT_EQ(piece.Alpha(), 0.0f);
    EXPECT_NEAR(drop.GetTransform().Position().y, 0.0f, 0.5f);
    EXPECT_EQ(m_Phases.ended, 1);
    // The sequence ends by itself on landing, unlike a liquid pour, which waits to be told that
    // the adding is complete.
    EXPECT_EQ(m_Phases.finished, 1);
    EXPECT_EQ(drop.AddIngredientState(), AddState::IDLE);
}

class DessertTest : public EngineTest {
protected:
    // The milk gives the bowl a tint to copy. The name registered here is the one SpawnDessert
    // passes to SetCopyFromID, so the two have to stay the same.
    DessertTest() {
        m_Bowl = Spawn<Bowl>(R"(<object name="Bowl"><Bowl/><BowlContentController m_BowlContents="Content"/>
            <object name="Content"><BowlContent/></object></object>)");
        RecipeManager::Instance().AddIngredientToRecipe("Milk", 1, Unit::CUP);
        RunFrames();
        m_Bowl->AddIngredient("Milk", 1);
        RecipeManager::Instance().RegisterRecipeItem("MixingBowl", *m_Bowl);
    }

    // Gives the dessert two tinted parts: "Three", whose material uses the icing shader, and
    // "Plain", which has only its sprite. The dessert is linked to the bowl but not yet coloured;
    // the test has to call Copy or set a colour.
    Dessert& SpawnDessert(const std::string& settings) {
        auto& dessert = Spawn<Dessert>(
            R"(<object name="Cake"><Dessert m_AssetsAffectedByAverageColor="Three, Plain" )" + settings + R"(/>
            <object name="Three"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Cakes" m_CurrentSprite="Sponge"/>
              <MeshRenderer><material shader="Orvik Studios/Icing"/></MeshRenderer></object>
            <object name="Plain"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Cakes" m_CurrentSprite="Plate"/></object>
          </object>)");
        dessert.SetCopyFromID("MixingBowl");
        RunFrames();
        return dessert;
    }

    // The child has to exist and carry an OrvikSprite, as each step is dereferenced unchecked.
    static Material& MaterialOf(const Dessert& dessert, const std::string& child) {
        return *dessert.Owner().FindChild(child)->GetComponent<OrvikSprite>()->GetMeshRenderer().OwnMaterial();
    }

    Ref<Bowl> m_Bowl;
};

// Judges by the worst of the four channels, alpha included, so a single channel that is off by
// 0.001 or more fails the comparison.
testing::AssertionResult SameColor(const Color& actual, const Color& expected) {
    const float error = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    return testing::AssertionResult(error < 1e-3f) << actual.r << "," << actual.g << "," << actual.b << " against "
                                                   << expected.r << "," << expected.g << "," << expected.b;
}

TEST_F(DessertTest, ADessertTakesTheBowlsTintUnlessItKeepsItsOwnInARecipeWithoutColouring) {
    const Color tint = m_Bowl->GetAverageTint();
    const Color own{0.9f, 0.7f, 0.4f, 1.0f};
    Dessert& plain = SpawnDessert("");
    plain.Copy();
    EXPECT_TRUE(SameColor(plain.DessertMainColor(), tint));

    Dessert& golden = SpawnDessert(R"(m_UseDefaultColor="true" m_DefaultColor="0.9,0.7,0.4,1")");
    golden.Copy();
    EXPECT_TRUE(SameColor(golden.DessertMainColor(), own));
    // Keeping its own colour leaves a single entry in the list: the default.
    EXPECT_EQ(golden.DessertColors().size(), 1u);

    // The colouring joins the recipe and not the bowl, so the tint taken at the start is still the
    // expected one. The next Copy is what picks up the change.
    RecipeManager::Instance().AddIngredientToRecipe("FoodColoringRed", 1, Unit::DROP);
    golden.Copy();
    EXPECT_TRUE(SameColor(golden.DessertMainColor(), tint));
}

TEST_F(DessertTest, ACopyFromNoBowlLeavesItWhiteAndEachMaterialGetsWhatItHas) {
    Dessert& cake = SpawnDessert("");
    cake.SetCopyFromID("NoSuchBowl");
    cake.Copy();
    EXPECT_TRUE(cake.DessertColors().empty());
    EXPECT_TRUE(SameColor(cake.DessertMainColor(), Color::WHITE));

    // Red is already at 1 and cannot get lighter, so the highlight is checked on green, which has
    // room above 0.2, and the darker outline on red.
    const Color red{1.0f, 0.2f, 0.2f, 1.0f};
    cake.UpdateDessertColor(red);
    const Material& three = MaterialOf(cake, "Three");
    EXPECT_TRUE(SameColor(three.GetColor("_BaseColor"), red));
    EXPECT_GT(three.GetColor("_HighlightColor").g, red.g);
    EXPECT_LT(three.GetColor("_OutlineColor").r, red.r);
    EXPECT_TRUE(SameColor(MaterialOf(cake, "Plain").GetColor("_Color"), red));
}

// Art drawn as a golden sponge is baked in the batter's colour by its shader; white, the default, leaves it golden, as
// a cake saved without colouring is shown again.
TEST_F(DessertTest, ABakedPictureStaysGoldenUntilTheBatterIsColouredAndThenBakesInItsColour) {
    auto& sponge = Spawn<Dessert>(R"(<object name="Sponge"><Dessert m_AssetsAffectedByAverageColor="Top"
        m_UseDefaultColor="true"/>
        <object name="Top"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Cakes" m_CurrentSprite="SpongeTop"/>
          <MeshRenderer><material shader="Orvik Studios/Baked"/></MeshRenderer></object>
      </object>)");
    sponge.SetCopyFromID("MixingBowl");
    RunFrames();
    const Material& top = MaterialOf(sponge, "Top");
    // Taken before any copy, as the colour the batter has to equal while the art is left as drawn.
    const Color golden = top.GetColor("_ArtColor");

    sponge.Copy();
    EXPECT_TRUE(SameColor(top.GetColor("_BatterColor"), golden));
    // The plain tint stays white in both cases, so the art is not multiplied by the batter's
    // colour on top of the baking.
    EXPECT_TRUE(SameColor(top.GetColor("_Color"), Color::WHITE));

    RecipeManager::Instance().AddIngredientToRecipe("FoodColoringBlue", 1, Unit::DROP);
    sponge.Copy();
    EXPECT_TRUE(SameColor(top.GetColor("_BatterColor"), m_Bowl->GetAverageTint()));
    EXPECT_TRUE(SameColor(top.GetColor("_Color"), Color::WHITE));

    // Applied directly and without a Copy, so white restores the golden art even though the recipe
    // still has its colouring.
    sponge.ApplyDessertColor(Color::WHITE);
    EXPECT_TRUE(SameColor(top.GetColor("_BatterColor"), golden));
}

TEST_F(DessertTest, ItsFirstStateShowsTheHiddenFillingAndAStateWithoutAPartChangesNothing) {
    // One state object makes 0 the only valid state; the loop below tries the values on either
    // side of it, -1 and 1.
    auto& sponge = Spawn<Dessert>(R"(<object name="Sponge"><Dessert m_StateObjects="Filling"/>
        <object name="Bottom"/><object name="Filling" active="false"/><object name="Top"/></object>)");
    RunFrames();
    const SceneObject& filling = *sponge.Owner().FindChild("Filling");
    ASSERT_FALSE(filling.IsActiveSelf());

    for (const int outOfRange : {-1, 1}) {
        sponge.UpdateState(outOfRange);
        EXPECT_FALSE(filling.IsActiveSelf()) << outOfRange;
    }
    // Through the item, as the recipe's "UpdateState" action reaches it.
    static_cast<RecipeItem&>(sponge).UpdateState(0);
    EXPECT_TRUE(filling.IsActiveSelf());
    EXPECT_TRUE(sponge.Owner().FindChild("Top")->IsActiveSelf());
}

} // namespace
