/*
 * Checks how a bowl books ingredients and what it passes on to its contents. A quantity given to
 * AddIngredient is turned into millilitres, from which the bowl works out its liquid and solid
 * shares and its tint; solids also become pieces held by the BowlContentController. The fixture
 * supplies a small catalogue, two piece prefabs and a recipe, and its bowls carry contents that
 * record the last update, so tests can read both ends of that path. Later tests cover copying
 * between bowls, mixing and melting of pieces, the mould's rise, the simmering sound and the icon
 * on the pour button.
 */
#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "cooking/bowls/mold.h"
#include "cooking/gestures/pouring_tilt.h"
#include "cooking/gestures/tilt_button.h"
#include "cooking/ingredients/animations/egg_slide_animation.h"
#include "engine/animation/clip_player.h"
#include "engine/base/type_name.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "support/engine_test.h"

namespace {

using BakingEnums::eIngredientCategory;
using BakingEnums::eIngredientUnit;

/// A content that remembers what its bowl last told it.
class RecordingContent : public BowlContent {
public:
    // Overwrites instead of collecting, so a test sees the last update and not a history.
    void UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) override {
        m_Liquid = liquidRatio;
        m_Solid = solidRatio;
        m_Tint = tint;
    }
    // A running count, not a net one: 2 pieces in, 1 out and 2 more in give 4 added and 1 removed.
    void OnSpecialIngredientAdded(SpecialIngredient& piece) override { ++m_Added; }
    void OnSpecialIngredientRemoved(SpecialIngredient& piece) override { ++m_Removed; }

    // Starts below zero, so a content that was not updated can be told from one that was told 0.
    float m_Liquid = -1.0f;
    float m_Solid = -1.0f;
    Color m_Tint;
    int m_Added = 0;
    int m_Removed = 0;
};

class CountingBowl : public Bowl {
public:
    // Keeps the names in the order of removal; Bowl's own version is not called.
    void OnIngredientRemoved(const std::string& ingredientType) override { m_Removed.push_back(ingredientType); }

    std::vector<std::string> m_Removed;
};

// Judges by the worst channel. The bound of 0.001 is less than one step of an 8-bit channel, about
// 0.0039, so a colour that is off by a single step fails.
testing::AssertionResult SameColor(const Color& actual, const Color& expected) {
    const float error = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    return testing::AssertionResult(error < 1e-3f)
           << actual.r << "," << actual.g << "," << actual.b << "," << actual.a << " against " << expected.r << ","
           << expected.g << "," << expected.b << "," << expected.a;
}

class BowlTest : public EngineTest {
protected:
    // The two test types must be registered before XML uses their names as tags, and catalogue,
    // piece prefabs and recipe must stand before a bowl gets its first ingredient.
    BowlTest() {
        TypeRegistry::Current().Add<RecordingContent, CountingBowl>();
        // A Chip is 10 ml by its UnitToMl; Nut names no such value and is booked at 50 ml.
        // Stranger is in the catalogue but is left out of the recipe below.
        Provide("XML/Recipes/Ingredients.xml", R"(<all>
          <ingredient name="Water"><attributes name="Category" value="LIQUID"/><attributes name="Color" value="0,0,255,255"/></ingredient>
          <ingredient name="Flour"><attributes name="Category" value="POWDER"/><attributes name="Color" value="255,255,255,255"/></ingredient>
          <ingredient name="Chip"><attributes name="Category" value="SOLID"/><attributes name="Color" value="0,0,0,255"/><attributes name="UnitToMl" value="10"/></ingredient>
          <ingredient name="Nut"><attributes name="Category" value="SOLID"/><attributes name="Color" value="128,64,0,255"/></ingredient>
          <ingredient name="FoodColoringRed"><attributes name="Category" value="LIQUID"/><attributes name="Color" value="255,0,0,255"/></ingredient>
          <ingredient name="Stranger"><attributes name="Category" value="LIQUID"/></ingredient>
        </all>)");
        // Chip may be carried over to another bowl and Nut does not say so, a difference the copy
        // test depends on.
        Provide("Prefabs/GameScene/SpecialIngredient/Chip.xml",
                R"(<object name="Chip"><SpecialIngredient m_TransferBowls="true"/>
          <object name="Look"><MeshRenderer quad="20,20"><material shader="Orvik Studios/Icing"/></MeshRenderer></object></object>)");
        Provide("Prefabs/GameScene/SpecialIngredient/Nut.xml", R"(<object name="Nut"><SpecialIngredient/></object>)");
        RecipeManager& manager = RecipeManager::Instance();
        // A bowl refuses what the recipe does not list. The unit given here is also the one
        // AddIngredient counts in by default; a cup comes to 250 ml.
        manager.AddIngredientToRecipe("Water", 1, eIngredientUnit::CUP);
        manager.AddIngredientToRecipe("Flour", 2, eIngredientUnit::CUP);
        manager.AddIngredientToRecipe("Chip", 3, eIngredientUnit::UNIT);
        manager.AddIngredientToRecipe("Nut", 1, eIngredientUnit::UNIT);
        manager.AddIngredientToRecipe("FoodColoringRed", 2, eIngredientUnit::DROP);
    }

    // The name of T becomes the component's tag, so T has to be a registered type. With two
    // contents the list reads Content0, Content1, which must match the names of the children.
    template <class T = Bowl>
    T& SpawnBowl(const std::string& name = "Bowl", int contents = 1) {
        std::string children;
        std::string list;
        for (int index = 0; index < contents; ++index) {
            const std::string child = "Content" + std::to_string(index);
            children += R"(<object name=")" + child + R"("><RecordingContent/></object>)";
            list += (index > 0 ? ", " : "") + child;
        }
        auto& bowl =
            Spawn<T>(R"(<object name=")" + name + R"("><)" + ShortTypeName<T>() +
                     R"(/><BowlContentController m_BowlContents=")" + list + R"("/>)" + children + "</object>");
        RunFrames();
        return bowl;
    }

    static BowlContentController& Controller(const Bowl& bowl) { return *bowl.GetBowlContentController(); }
    // The index must name one of the bowl's contents, and that content must be a RecordingContent,
    // as those from SpawnBowl are.
    static RecordingContent& Content(const Bowl& bowl, int index = 0) {
        return *Controller(bowl).BowlContents().at(index).As<RecordingContent>();
    }
};

// With true as last argument the quantity is in millilitres, otherwise in the recipe's unit: 30 ml
// and then 30 cups make 30 + 30 * 250 = 7530.
TEST_F(BowlTest, QuantitiesAreBookedInMillilitresAndSmallRemaindersLeave) {
    auto& bowl = SpawnBowl<CountingBowl>();
    bowl.AddIngredient("Water", 30, true);
    EXPECT_EQ(bowl.CurrentIngredientsInBowl().at("Water"), 30.0f);
    bowl.AddIngredient("Water", 30);
    EXPECT_EQ(bowl.CurrentIngredientsInBowl().at("Water"), 7530.0f);

    bowl.AddIngredient("Flour", 5, true);
    // This leaves 0.0005 ml, so little that the entry is dropped and its removal reported. The
    // limit applies to taking out: the same 0.0005 put in afterwards is kept.
    bowl.AddIngredient("Flour", -4.9995f, true);
    EXPECT_FALSE(bowl.CurrentIngredientsInBowl().contains("Flour"));
    EXPECT_EQ(bowl.m_Removed, std::vector<std::string>{"Flour"});
    EXPECT_FALSE(bowl.ContainsIngredient("Flour"));
    bowl.AddIngredient("Flour", 0.0005f, true);
    EXPECT_NEAR(bowl.CurrentIngredientsInBowl().at("Flour"), 0.0005f, 1e-7f);

    // Neither the catalogue nor the recipe knows these.
    bowl.AddIngredient("Unknown", 1);
    bowl.AddIngredient("Stranger", 1);
    EXPECT_EQ(bowl.CurrentIngredientsInBowl().size(), 2u);
}

TEST_F(BowlTest, TheContentGetsTheLiquidShareAndThePowderShareOfTheRoomLeft) {
    auto& bowl = SpawnBowl();
    EXPECT_EQ(bowl.GetRatio(eIngredientCategory::LIQUID), 0.0f);
    bowl.AddIngredient("Water", 63, true);
    bowl.AddIngredient("Flour", 250, true);
    EXPECT_FLOAT_EQ(Content(bowl).m_Liquid, 0.25f);
    EXPECT_FLOAT_EQ(Content(bowl).m_Solid, 0.375f);
    // 363 ml is more than the bowl holds. The liquid share stops at 1 and leaves no room, so the
    // solid share falls to 0 although no flour was taken out.
    bowl.AddIngredient("Water", 300, true);
    EXPECT_EQ(bowl.GetRatio(eIngredientCategory::LIQUID), 1.0f);
    EXPECT_EQ(bowl.GetRatio(eIngredientCategory::SOLID), 0.0f);
}

TEST_F(BowlTest, FoodColouringTakesItsShareOfTheTintAndClearingTakesItOutOfTheRecipe) {
    auto& bowl = SpawnBowl();
    bowl.AddIngredient("Water", 1);
    const Color water{0, 0, 1, 1};
    EXPECT_TRUE(SameColor(bowl.GetAverageTint(), water));
    bowl.AddFoodColoring("FoodColoringRed", 2);
    // 2/3 * 0.8 is about 0.533, which turns pure blue into about 0.53, 0, 0.47. The content must
    // have been sent the same tint.
    EXPECT_TRUE(SameColor(bowl.GetAverageTint(), Math::Lerp(water, Color{1, 0, 0, 1}, 2.0f / 3.0f * 0.8f)));
    EXPECT_TRUE(SameColor(Content(bowl).m_Tint, bowl.GetAverageTint()));

    // Clearing reaches beyond the bowl: the colouring's quantity in the recipe drops to 0, while
    // its entry stays there.
    bowl.ClearFoodColoring();
    EXPECT_TRUE(SameColor(bowl.GetAverageTint(), water));
    EXPECT_EQ(RecipeManager::Instance().CurrentRecipeIngredients().at("FoodColoringRed").Quantity(), 0.0f);
}

TEST_F(BowlTest, SolidsBecomeStackedPiecesThatOnlyWholeUnitsAddOrRemove) {
    auto& bowl = SpawnBowl();
    BowlContentController& controller = Controller(bowl);
    // Each pair is a quantity and the pieces there should be after it: 2.7 gives 2, -1.5 takes 1
    // away, 0.4 changes nothing and 2 brings the count to 3.
    const std::pair<float, size_t> adds[] = {{2.7f, 2}, {-1.5f, 1}, {0.4f, 1}, {2, 3}};
    for (const auto& [quantity, pieces] : adds) {
        bowl.AddIngredient("Chip", quantity);
        EXPECT_EQ(controller.GetSpecialIngredients().size(), pieces) << quantity;
        RunFrames();
    }
    // In millilitres this is 0.3 of a chip, so no piece appears.
    bowl.AddIngredient("Chip", 3, true);
    EXPECT_EQ(controller.GetSpecialIngredients().size(), 3u);
    EXPECT_EQ(Content(bowl).m_Added, 4);
    EXPECT_EQ(Content(bowl).m_Removed, 1);

    auto& stacked = SpawnBowl("Stacked");
    stacked.AddIngredient("Chip", 3);
    std::vector<float> depths;
    for (const SpecialIngredient* piece : Controller(stacked).GetSpecialIngredients()) {
        depths.push_back(piece->GetTransform().LocalPosition().z);
    }
    // The first piece lies at 0 and the third at -0.2, nearer the camera, so pieces placed later
    // show in front.
    EXPECT_NEAR(depths[0], 0.0f, 1e-5f);
    EXPECT_NEAR(depths[2], -0.2f, 1e-5f);

    // The last piece placed is gone, so the next starts the stack again.
    DestroyNow(&Controller(stacked).GetSpecialIngredients().back()->Owner());
    stacked.AddIngredient("Nut", 1);
    EXPECT_NEAR(Controller(stacked).GetLastAddedSpecialIngredient("Nut")->GetTransform().LocalPosition().z, 0.0f,
                1e-5f);
}

// A content gets the fill times the number of contents, less its own index: 189 of 252 ml is 0.75,
// times 2 is 1.5, so content 1 gets 0.5.
TEST_F(BowlTest, SubContainersShowTheirOwnBandOfTheLiquid) {
    auto& bowl = SpawnBowl("Bowl", 2);
    bowl.SetSubContainerIndex(1);
    bowl.AddIngredient("Water", 189, true);
    EXPECT_FLOAT_EQ(Content(bowl, 1).m_Liquid, 0.5f);
    // An index outside the contents, too high or negative, falls back to 0.
    bowl.SetSubContainerIndex(5);
    EXPECT_EQ(bowl.SubContainerIndex(), 0);
    bowl.SetSubContainerIndex(-1);
    EXPECT_EQ(bowl.SubContainerIndex(), 0);
    // Sends the shares to the content now chosen. It receives 1.5 uncut, so a content has to cope
    // with more than 1.
    bowl.UpdateAverageTint();
    EXPECT_FLOAT_EQ(Content(bowl, 0).m_Liquid, 1.5f);
}

TEST_F(BowlTest, ACopyTakesOverTheSourceAndKeepsItsOwnColouring) {
    auto& source = SpawnBowl("Source");
    source.AddIngredient("Water", 1);
    source.AddIngredient("Chip", 2);
    source.AddIngredient("Nut", 1);
    source.AddFoodColoring("FoodColoringRed", 1);
    auto& copy = SpawnBowl("Copy");
    copy.AddFoodColoring("FoodColoringRed", 1);
    copy.AddIngredient("Flour", 1);

    copy.CopyContentFrom(source);
    // The copy's own Flour is gone, replaced by the source's quantities, whereas colouring adds
    // up: 1 drop of its own and 1 from the source make 2.
    EXPECT_EQ(copy.CurrentIngredientsInBowl(), (QuantityTable{{"Water", 250}, {"Chip", 20}, {"Nut", 50}}));
    EXPECT_EQ(copy.FoodColoringIngredients().at("FoodColoringRed"), 2.0f);
    EXPECT_EQ(Controller(copy).SpecialIngredients().at("Chip").size(), 2u);
    // Quantity and pieces part ways here: the Nut is booked with its 50 ml, but its piece is not
    // carried over.
    EXPECT_FALSE(Controller(copy).SpecialIngredients().contains("Nut"));
    // A bowl that does not show copied pieces keeps them out of sight, where it has no place for them.
    for (const SpecialIngredient* piece : Controller(copy).GetSpecialIngredients()) {
        EXPECT_FALSE(piece->Owner().FindChild("Look")->GetComponent<Renderer>()->IsEnabled());
    }
    EXPECT_EQ(Controller(source).GetSpecialIngredients().size(), 3u);
    EXPECT_EQ(source.CurrentIngredientsInBowl().size(), 3u);

    // Copying a bowl onto itself must change nothing; emptying the target first would empty the
    // source too.
    copy.CopyContentFrom(copy);
    EXPECT_EQ(copy.CurrentIngredientsInBowl().size(), 3u);
}

TEST_F(BowlTest, MixingShrinksAPieceOnceAndTheTintTakesItInAsItMixes) {
    auto& bowl = SpawnBowl();
    bowl.AddIngredient("Water", 1, true);
    bowl.AddIngredient("Chip", 1);
    SpecialIngredient& chip = *Controller(bowl).GetLastAddedSpecialIngredient("Chip");
    // The chip is black but unmixed, so it does not darken the water's blue yet.
    EXPECT_TRUE(SameColor(bowl.GetAverageTint(), {0, 0, 1, 1}));
    SceneObject& look = *chip.Owner().FindChild("Look");
    chip.AddIngredientVisual(&look);

    // The controller passes 0.6 on to the piece, and the lower 0.3 that follows is ignored. The
    // scale is 1 - 0.6 = 0.4, so being told twice does not shrink the piece twice.
    Controller(bowl).OnMixingAction(0.6f);
    chip.OnMixed(0.3f);
    EXPECT_FLOAT_EQ(chip.MixedRatio(), 0.6f);
    EXPECT_NEAR(look.GetTransform().LocalScale().x, 0.4f, 1e-5f);
    EXPECT_FALSE(SameColor(bowl.GetAverageTint(), {0, 0, 1, 1}));

    // A blender's ratio passes 1: the piece is gone, not mirrored.
    chip.OnMixed(1.4f);
    EXPECT_EQ(look.GetTransform().LocalScale().x, 0.0f);
    // The reset has to restore ratio, scale and tint together and tell the content, or the bowl
    // would keep the colour of a chip that is whole again.
    bowl.ResetMixingIngredient("Chip");
    EXPECT_EQ(chip.MixedRatio(), 0.0f);
    EXPECT_EQ(look.GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(SameColor(Content(bowl).m_Tint, {0, 0, 1, 1}));
}

TEST_F(BowlTest, AMeltingPieceMeltsOnceBetweenResetsAndOnlyWhileShown) {
    Provide("Clips/Test/Melt.xml",
            R"(<Clip name="Melt" wrap="Hold"><track field="scaleY" keys="0: 1; 1: 0.2"/></Clip>)");
    Provide("Clips/Test/Rest.xml", R"(<Clip name="Rest" wrap="Hold"><track field="scaleY" keys="0: 1"/></Clip>)");
    auto& butter = Spawn<MeltingSpecialIngredient>(
        R"(<object name="Butter"><MeltingSpecialIngredient m_MeltingAnimation="Melt" m_IdleAnimation="Rest"/></object>)");
    auto& piece =
        Spawn<ClipPlayer>(R"(<object name="Piece"><ClipPlayer clips="Clips/Test/Melt, Clips/Test/Rest"/></object>)");
    butter.AddMeltingAnimation(&piece);
    RunFrames();

    // A ratio of exactly 0.2 is not enough to start the melt; 0.21 is.
    butter.OnMixed(0.2f);
    EXPECT_FALSE(butter.HasMelt());
    butter.OnMixed(0.21f);
    EXPECT_TRUE(butter.HasMelt());
    EXPECT_TRUE(piece.IsPlaying("Melt"));
    butter.Reset();
    EXPECT_FALSE(butter.HasMelt());
    EXPECT_TRUE(piece.IsPlaying("Rest"));

    // While the butter is hidden the 0.5 is passed over and does not use up the melt, so 0.6 can
    // still start it once the butter shows again.
    butter.Owner().SetActive(false);
    butter.OnMixed(0.5f);
    EXPECT_FALSE(butter.HasMelt());
    butter.Owner().SetActive(true);
    butter.OnMixed(0.6f);
    EXPECT_TRUE(butter.HasMelt());

    butter.Reset();
    // A ratio already at 1 starts no melt, even straight after a reset.
    butter.OnMixed(1.0f);
    EXPECT_FALSE(butter.HasMelt());
}

TEST_F(BowlTest, AMouldOnlyRisesAndACopyIdNamesItsSource) {
    auto& batter = SpawnBowl("MixingBowl");
    batter.AddIngredient("Flour", 1);
    auto& mould = SpawnBowl<MoldInOven>("Mold");
    mould.SetCopyFromID("MixingBowl");
    // The id is not registered yet, so there is no source to find and the mould stays empty.
    mould.Copy();
    EXPECT_TRUE(mould.CurrentIngredientsInBowl().empty());

    RecipeManager::Instance().RegisterRecipeItem("MixingBowl", batter);
    mould.Copy();
    EXPECT_EQ(mould.CurrentIngredientsInBowl().at("Flour"), 250.0f);
    // The rise keeps its highest value, so 0.5 after 0.7 changes nothing until Reset sets it to 0.
    mould.UpdateRise(0.7f);
    mould.UpdateRise(0.5f);
    EXPECT_EQ(mould.CurrentRatio(), 0.7f);
    mould.Reset();
    EXPECT_EQ(mould.CurrentRatio(), 0.0f);
}

TEST_F(BowlTest, AnEggShrinksFromTheSizeItsSlideEndsAt) {
    auto& egg = Spawn<EggSpecialIngredient>(R"(<object name="Egg"><EggSpecialIngredient/></object>)");
    SceneObject& content =
        Spawn(R"(<object name="Content" scale="0.2,0.2,1"><EggSlideAnimation m_TargetLocalScale="2,2,1"/></object>)");
    SceneObject& plain = Spawn(R"(<object name="Plain" scale="0.5,0.5,1"/>)");
    egg.AddIngredientVisual(&content);
    egg.AddIngredientVisual(&plain);
    // The first visual shrinks from its slide's target, 2 * 0.5 = 1, although it still stands at
    // 0.2. The plain one has no slide and shrinks from its own scale, 0.5 * 0.5 = 0.25. Depth
    // keeps its 1 in both.
    egg.OnMixed(0.5f);
    EXPECT_EQ(content.GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(plain.GetTransform().LocalScale(), Vector3(0.25f, 0.25f, 1));
    EXPECT_EQ(content.Parent(), &egg.Owner());
}

TEST_F(BowlTest, LiquidGoingInOrOutSimmersUntilTheBowlIsStirred) {
    auto& bowl = Spawn<Bowl>(R"(<object name="Pot"><Bowl/><BowlContentController m_BowlContents="Content"
        m_SimmeringSFXLoop="Audio/SFX/Bowls/Simmer"/><object name="Content"><RecordingContent/></object></object>)");
    RunFrames();
    const std::string simmering(BowlContentController::SIMMERING_TAG);
    bowl.AddIngredient("Flour", 1);
    EXPECT_FALSE(AudioManager::Instance().IsLoopingSFXPlaying(simmering));
    // Taking liquid out starts the sound just as pouring it in does, while the flour before it did
    // not.
    bowl.AddIngredient("Water", -1);
    EXPECT_TRUE(AudioManager::Instance().IsLoopingSFXPlaying(simmering));
    Controller(bowl).OnMixingAction(0.1f);
    // The loop need not fall silent at the first stir, so the check comes 2 s later.
    RunSeconds(2);
    EXPECT_FALSE(AudioManager::Instance().IsLoopingSFXPlaying(simmering));
}

} // namespace

// The pour button shows the very bowl it pours: the slush pitchers must not borrow the cake's batter bowl.
TEST_F(BowlTest, EachPouringBowlsButtonShowsThatBowl) {
    // Pairs a bowl's prefab with the atlas and the two sprites that its button's icon must draw.
    struct Case {
        std::string prefab;
        std::string atlas;
        std::string back;
        std::string fill;
    };
    const Case cases[] = {
        {"PouringBowl", "SpriteAtlases/Kitchen/Bowls", "PouringBowlBack", "PouringBowlBatter"},
        {"IcePitcher", "SpriteAtlases/Slush/Prep", "IceJugBack", "CrushedIce"},
        {"FruitPitcher", "SpriteAtlases/Slush/Prep", "FruitJugBack", "JugMixture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        auto& tilt =
            Spawn<PouringTilt>(R"(<object template="Prefabs/GameScene/Bowl/)" + c.prefab + R"(" name="Poured"/>)");
        // The hint is activated and frames are run before the button is asked for, as it is
        // expected to exist by then.
        tilt.ActivateHint();
        RunFrames();
        ASSERT_NE(tilt.GetTiltButton(), nullptr);
        const SceneObject* icon = tilt.GetTiltButton()->Owner().FindDescendant("Icon");
        ASSERT_NE(icon, nullptr);
        // The icon's parts are called Back and Batter for the pitchers too, where Batter shows ice
        // or fruit mixture.
        for (const auto& [part, sprite] : {std::pair{"Back", c.back}, std::pair{"Batter", c.fill}}) {
            const auto* drawn = icon->FindChild(part)->GetComponent<OrvikSprite>();
            EXPECT_EQ(drawn->AtlasData()->ResourcePath(), c.atlas);
            EXPECT_EQ(drawn->CurrentSprite(), sprite);
        }
    }
}
