/*
 * Drives the request system from its XML tables to a finished minigame. Most tests put a challenge
 * table in place, launch so that the save is read before the request manager sets itself up, then
 * draw requests and look at the items inside. Draws are random, so the tests repeat them and check
 * what must hold for every draw or for the pooled result. The last two tests start a minigame
 * through Play and add items to its current step, which ticks the very request objects the test
 * holds.
 */
#include "engine/scene/type_registry.h"
#include "flow/minigames/game_tables.h"
#include "flow/navigation/flow_manager.h"
#include "goals/challenges/request_item_category.h"
#include "goals/requests/request_manager.h"
#include "goals/requests/request_ui_controller.h"
#include "persistence/records/data_manager.h"
#include "persistence/save/save_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "support/engine_test.h"
#include "worldmap/tutorial/ftux_controller.h"

#include <set>

// Both classes add nothing to their bases. Play registers them so that the Flavor element of its
// recipe and the TryOn element of its flow have step types to match, and FLOW holds an action for
// each.
class FlavorRecipeStep : public RecipeStep {};
class TryOnStep : public Step {};

namespace {

using Names = std::set<std::string>;

// Feast lists the forced Flavor category last, so finding it first in a request shows that the
// flag, not the file order, decides. Cocoa sits in both Flavor and Topping, which leaves Mint as
// the only topping once Cocoa is taken. Cakes lists no items of its own; they come from its icon
// atlas, less the ignored name.
constexpr const char* CHALLENGES = R"(<Challenges>
  <ItemCategory name="Flavor" prefabPath="Food" forced="true"><Item name="Cocoa"/></ItemCategory>
  <ItemCategory name="Topping" prefabPath="Food"><Item name="Cocoa"/><Item name="Mint"/></ItemCategory>
  <ItemCategory name="Hat" prefabPath="Hats" unique="true"><Item name="Cap"/><Item name="Crown"/></ItemCategory>
  <ItemCategory name="Cakes" iconPath="SpriteAtlases/Kitchen/Cakes" useDefaultPathPrefix="false">
    <Ignore name="Plate"/>
  </ItemCategory>
  <Activity name="Cake" activityType="Baking"><ItemCategory name="Flavor"/><Challenge items="1"/></Activity>
  <Activity name="DressUp" activityType="StepActivities"><ItemCategory name="Hat"/><Challenge items="1"/></Activity>
  <Activity name="Feast">
    <ItemCategory name="Topping"/><ItemCategory name="Hat"/><ItemCategory name="Flavor"/>
    <Challenge level="4" items="5" reward="Star"/><Challenge level="7"/>
  </Activity>
</Challenges>)";

// Both step actions lead to the same STEP view, so one plain scene serves the recipe as well as
// the dress-up flow. The view names must match the scene files that Play provides.
constexpr const char* FLOW = R"(<flow>
  <action key="GO_TO_FLAVOR_RECIPE_STEP" view="STEP"/><action key="GO_TO_TRY_ON_STEP" view="STEP"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/><view key="STEP" name="Step"/>
</flow>)";

// Stands in for a character's stored look with one attribute, the hair style Bun, so that a test
// can change what the character wears.
class BunWearerData : public ObjectData {
public:
    void SaveAttributes(LooseTable& attributes) const override { attributes.Set("Hair", "Bun"); }
};

class RequestsTest : public EngineTest {
protected:
    static RequestManager& Requests() { return RequestManager::Instance(); }

    // The save has to be loaded first, because Initialize restores the saved requests from it.
    static void Launch() {
        SaveManager::Instance().Load();
        Requests().Initialize();
    }

    // The table must be provided before Launch, since Initialize is what reads it.
    void LaunchWithFixture() {
        Provide("XML/Challenges/Challenges.xml", CHALLENGES);
        Launch();
    }

    /// Everything that many wishes of that character ask for.
    static Names Wishes(const std::string& character, const std::string& activity) {
        Names names;
        // Sampling proves presence well but absence only by likelihood: an item with a chance of 1
        // in 100 would escape 1000 draws about once in 23,000 runs. Only the first item of each
        // request is gathered, and the activity must be known, because an unknown one yields a
        // null request.
        for (int draw = 0; draw < 1000; ++draw) {
            names.insert(Requests().GenerateRequest(character, activity)->RequestItems().at(0)->RequestValue());
        }
        return names;
    }

    // Brings a minigame up to its first step with a fresh request of Pim's attached. Types and
    // files are put in place before the flow starts, and the flow gets a second to reach HOME
    // before the minigame begins. The returned pointer is the manager's own request, so ticks made
    // by the step show up in it.
    RequestPtr Play(WorldMap::eMiniGameId id, const std::string& activity) {
        TypeRegistry::Current().Add<FlavorRecipeStep, TryOnStep>();
        Provide("XML/TestFlow.xml", FLOW);
        Provide("XML/Recipes/Cake.xml", "<recipe><steps><Flavor specialOrderType='Flavor'/></steps></recipe>");
        Provide("XML/InGameFlow/DressUp.xml", "<flow><Steps><TryOn/></Steps></flow>");
        for (const std::string name : {"Home", "Step"}) {
            Provide("Scenes/" + name + ".xml", "<scene><object name='" + name + "'><View/></object></scene>");
        }
        LaunchWithFixture();
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        RunSeconds(1.0f);
        RequestPtr request = Requests().GenerateRequest("Pim", activity);
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        // The minigame finds its request by name, which is the character and the activity joined
        // by an underscore, such as Pim_Cake.
        MinigameManager::Instance().StartMinigame(id, MakeTable({{"MinigameRequestID", request->RequestName()}}));
        RunSeconds(1.0f);
        return request;
    }
};

// The level 4 challenge asks for five items, but only three can be had: Cocoa from Flavor, Mint
// from Topping because Cocoa is already used, and one hat because Hat is unique. The request is
// still made with those three, and the shortfall is reported.
TEST_F(RequestsTest, ForcedCategoriesComeFirstAndNoNameOrUniqueCategoryComesTwice) {
    LaunchWithFixture();
    for (int draw = 0; draw < 20; ++draw) {
        const RequestItemList items = Requests().GenerateRequest("Pim", "Feast")->RequestItems();
        ASSERT_EQ(items.size(), 3U);
        EXPECT_EQ(items[0]->RequestType(), "Flavor");
        // The two categories that are not forced may come in either order, so they are compared as
        // a set.
        EXPECT_EQ((Names{items[1]->RequestType(), items[2]->RequestType()}), (Names{"Hat", "Topping"}));
    }
    EXPECT_TRUE(TakeError("ran out of items"));
    EXPECT_EQ(Requests().GenerateRequest("Pim", "Juggling"), nullptr);

    const auto& sprites = Requests().ItemCategories().at("Cakes")->Items();
    EXPECT_EQ(std::ranges::count(sprites, "CakeRound"), 1);
    EXPECT_EQ(std::ranges::count(sprites, "Plate"), 0);
}

// Bad entries are reported and passed over: the category stays known but empty, and the nameless
// activity is dropped while the launch goes on.
TEST_F(RequestsTest, AMissingIconAtlasAndAnUnnamedActivitySaySo) {
    Provide("XML/Challenges/Challenges.xml", R"(<Challenges>
      <ItemCategory name="Lost" iconPath="SpriteAtlases/Kitchen/Nowhere" useDefaultPathPrefix="false"/>
      <Activity activityType="Baking"><ItemCategory name="Lost"/><Challenge items="1"/></Activity>
    </Challenges>)");
    Launch();
    EXPECT_TRUE(TakeError("category Lost names the icon atlas SpriteAtlases/Kitchen/Nowhere, which does not exist"));
    EXPECT_TRUE(TakeError("an Activity without a name is left out"));
    EXPECT_TRUE(Requests().ItemCategories().at("Lost")->Items().empty());
}

TEST_F(RequestsTest, RequestsAndChallengesSurviveARestart) {
    LaunchWithFixture();
    EXPECT_EQ(Requests().GetNextChallengeLevel("Feast"), 4);
    // A finished challenge is a flag under the activity's name and the challenge level. With level
    // 4 marked, the next level for Feast is 7.
    SaveManager::Instance().Save("REQUEST_Feast_CHALLENGE_4", true);
    Requests().GenerateRequest("Pim", "Cake")->RequestItems()[0]->SetIsAccomplished(true);
    Requests().SetRequestAsCompleted("Pim_Cake");
    Requests().SaveRequests();
    const std::string saved = R"({"Pim_Cake":{"RequestID":"Pim_Cake","ActivityID":"Cake","IsCompleted":"True",)"
                              R"("Reward":"","RequestList":{"Cocoa":{"IsAccomplished":"True","RequestType":"Flavor",)"
                              R"("RequestValue":"Cocoa","ItemPath":"Prefabs/Requests/Icons/Food",)"
                              R"("PositionIndex":"1","UsesPrefab":"True"}}}})";

    // Saving again after the restart writes out what was read back, so the comparison covers both
    // directions. Spaces are stripped first, which keeps the check free of the writer's layout.
    Restart();
    Launch();
    Requests().SaveRequests();
    std::string text = SaveManager::Instance().Load("RequestsSave", "");
    std::erase(text, ' ');
    EXPECT_EQ(text, saved);
    EXPECT_EQ(Requests().GetNextChallengeLevel("Feast"), 7);

    // Reset clears the challenge flags and the completion, yet the request itself stays and can
    // still be looked up.
    Requests().Reset();
    EXPECT_EQ(Requests().GetNextChallengeLevel("Feast"), 4);
    EXPECT_FALSE(Requests().GetRequest("Pim_Cake")->IsCompleted());
}

TEST_F(RequestsTest, ADamagedSaveCostsOnlyWhatIsDamaged) {
    Launch();
    // A is no object and B holds a word that is no truth value, so both are refused by name. C has
    // nothing but its ID and is still accepted, so the other fields are optional.
    SaveManager::Instance().Save("RequestsSave", R"({"A":3,"B":{"IsCompleted":"Maybe"},"C":{"RequestID":"C"}})");
    Requests().Initialize();
    EXPECT_TRUE(TakeError("saved request A"));
    EXPECT_TRUE(TakeError("saved request B"));
    EXPECT_EQ(Requests().GetRequest("B"), nullptr);
    EXPECT_NE(Requests().GetRequest("C"), nullptr);

    // Text that cannot be parsed at all costs the saved requests, but new ones can still be drawn.
    SaveManager::Instance().Save("RequestsSave", "{oops");
    Requests().Initialize();
    EXPECT_TRUE(TakeError("cannot be read"));
    EXPECT_NE(Requests().GenerateRequest("Pim", "Cake"), nullptr);
}

TEST_F(RequestsTest, NobodyWishesForWhatTheyWearOrForTheDressOfAnother) {
    Launch();
    const Names clothes = Wishes("TDW", "DressUp");
    EXPECT_TRUE(clothes.contains("TillyFrillyDress"));
    for (const char* item : {"TillyDress", "TillyHat", "TillyShoes", "KirsaFrillyDress"}) {
        EXPECT_FALSE(clothes.contains(item)) << item;
    }
    EXPECT_FALSE(Wishes("Kirsa", "HairSalon").contains("KirsaHairStyle"));

    // Once Kirsa's data says she wears Bun, the two styles swap places: her usual one may be
    // wished for and Bun may not.
    DataManager::Instance().CreatePersistentData<BunWearerData>("Kirsa");
    const Names styles = Wishes("Kirsa", "HairSalon");
    EXPECT_TRUE(styles.contains("KirsaHairStyle"));
    EXPECT_FALSE(styles.contains("Bun"));
}

TEST_F(RequestsTest, TheTutorialWishesOnlyForThePiano) {
    Launch();
    // While the tutorial is active, 1000 draws must give exactly the four piano items; switching
    // it off lets other instruments in.
    EXPECT_EQ(Wishes("TDW", "MusicStage"), (Names{"PianoFolks", "PianoPop", "PianoReggae", "PianoRock"}));
    FTUXController::SetIsActive(false);
    EXPECT_TRUE(Wishes("TDW", "MusicStage").contains("DrumRock"));
}

TEST_F(RequestsTest, ARecipeTicksTheWishedItemWhileItIsInAndCompletesTheRequestAtItsEnd) {
    const RequestPtr request = Play(WorldMap::eMiniGameId::CAKE, "Cake");
    RecipeStep* step = RecipeManager::Instance().GetCurrentRecipeStep();
    ASSERT_NE(step, nullptr);
    // An item that is already in no longer counts as one the step can accomplish, and taking it
    // out brings it back. It is added once more below because the request completes only if the
    // item is in when the minigame ends.
    step->AddItem("Cocoa", 1.0f);
    EXPECT_TRUE(Requests().RetrieveAccomplishableItems("Pim_Cake", step).empty());
    step->RemoveItem("Cocoa", 1.0f);
    EXPECT_EQ(Requests().RetrieveAccomplishableItems("Pim_Cake", step), request->RequestItems());

    step->AddItem("Cocoa", 1.0f);
    MinigameManager::Instance().EndMinigame();
    EXPECT_TRUE(request->IsCompleted());
}

TEST_F(RequestsTest, AFlowTicksTheItemOnlyUnderItsOwnTypeAndQuittingForgetsIt) {
    const RequestPtr request = Play(WorldMap::eMiniGameId::DRESS_UP, "DressUp");
    const RequestItemPtr hat = request->RequestItems().at(0);
    Step* step = StepManager::Instance().GetCurrentStep();
    ASSERT_NE(step, nullptr);
    // The right value under the wrong component type must not tick the hat, nor may the step be
    // offered as able to meet it. The same value counts as soon as the type is Hat.
    step->SetCurrentComponentType("Shoes");
    step->AddItem(hat->RequestValue(), 1.0f);
    EXPECT_FALSE(hat->IsAccomplished());
    ASSERT_FALSE(RequestUIController::IsInstanceNull()) << "ticking makes the panel that follows it";
    EXPECT_NE(RequestUIController::Instance().LoadedRequestPanel(), nullptr);
    EXPECT_TRUE(Requests().RetrieveAccomplishableItems("Pim_DressUp", step).empty());

    step->SetCurrentComponentType("Hat");
    EXPECT_EQ(Requests().RetrieveAccomplishableItems("Pim_DressUp", step), request->RequestItems());
    step->AddItem(hat->RequestValue(), 1.0f);
    EXPECT_TRUE(hat->IsAccomplished());
    // A forced end takes back the tick, unlike EndMinigame in the recipe test, which completes the
    // request.
    MinigameManager::Instance().ForceMinigameEnd();
    EXPECT_FALSE(hat->IsAccomplished());
}

} // namespace
