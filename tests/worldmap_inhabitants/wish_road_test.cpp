/*
 * Follows a wish from an activity back to the map, through the real flow, request and minigame
 * managers. PlayTheCake() gives the heroine the cake wish, starts and ends the minigame and lets
 * the flow change views; the tests then wait for the map's flow to reach its running state before
 * they look at hearts and wishes. Two things decide the outcome: whether the request's items were
 * accomplished, and which end event the activity sent.
 */
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "goals/requests/request_item.h"
#include "goals/requests/request_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "persistence/records/data_manager.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "worldmap/gameflow/game_flow_manager.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/progression/meter_entities_manager.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"
#include "worldmap_inhabitants/progression/progression_meter_entity_data.h"

namespace {

using WorldMap::eMiniGameId;
using FlowId = WorldMap::GameFlow::eStateId;

// Only two views are needed: the one the test is launched in, and the map that the action leads to
// when the activity is over.
constexpr const char* FLOW = R"(<flow>
  <action key="GO_TO_WORLD_MAP" view="WORLD_MAP_VIEW"/>
  <view key="HOME" name="Home"/><view key="WORLD_MAP_VIEW" name="WorldMap"/>
</flow>)";

/// The festival itself, reached from an activity that has just ended, after the first-time tutorial.
class WishRoadTest : public EngineTest {
protected:
    // The managers are set up and the files provided before Launch(), which starts the flow from
    // them. The tutorial is switched off first, so the map opens into ordinary play. The recipe
    // has no steps, as the tests end the activity themselves.
    WishRoadTest() {
        TouchManager::PrewarmInstance();
        SaveManager::Instance().SetIsFTUX(false);
        DataManager::Instance().Initialize();
        RequestManager::Instance().Initialize();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        Provide("XML/TestFlow.xml", FLOW);
        Provide("XML/Recipes/Cake.xml", "<recipe><steps/></recipe>");
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        // The cast has to exist while Home is still the view, because PlayTheCake() gives the
        // heroine her wish there, and it has to survive the change of scene to be found again on
        // the map.
        Spawn(R"(<object template="Prefabs/Characters/CharacterManager"/>)").KeepAcrossLoads();
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this, 5); }

    /// As a booth does, then as the cake recipe does once it is over.
    void PlayTheCake(bool isWishGranted, std::string_view ending) {
        CharacterEntity& heroine = Heroine();
        // Despite its name, this call sets the wish. It must come before the minigame starts,
        // since the request name passed along below is dereferenced and belongs to this wish.
        heroine.GetSpecificWish(eMiniGameId::CAKE);
        MinigameManager::Instance().StartMinigame(
            eMiniGameId::CAKE, MakeTable({{MinigameManager::CHARACTER_ENTITY_ID_KEY, "TDW"},
                                          {MinigameManager::REQUEST_ID_KEY, *heroine.GetRequestName()}}));
        // Every item gets the same value, so the request is either wholly granted or not at all.
        // This happens before the end event, so that the ending finds the result in place.
        for (const RequestItemPtr& item : RequestManager::Instance().GetRequest("TDW_Cake")->RequestItems()) {
            item->SetIsAccomplished(isWishGranted);
        }
        MinigameManager::Instance().EndMinigame(MakeTable({{"END_EVENT", std::string(ending)}}));
        Settle();
    }

    static CharacterEntity& Heroine() { return *Ref(CharacterManager::Instance().GetCharacterByID("TDW")); }
    static WorldMap::Entities::ProgressionMeterEntity& HeroineMeter() {
        return *Ref(MeterEntitiesManager::Instance().GetProgressionMeterEntity("TDW"));
    }
    static bool IsFlowIn(FlowId id) { return Ref(GameFlowManager::Instance())->Context().IsIn(id); }
};

// The view is asserted first, since the map's managers are asked only after that. Waiting for the
// running state leaves time for the payoff to finish, so the heart and the new wish can be read as
// final.
TEST_F(WishRoadTest, AGrantedWishComesBackThroughThePayoffWithANewWish) {
    PlayTheCake(true, "FINISHED");
    ASSERT_EQ(Ref(FlowManager::Instance().CurrentView())->Key(), "WORLD_MAP_VIEW");
    EXPECT_TRUE(RunUntil([] { return IsFlowIn(FlowId::RUNNING_STATE); }));
    // The heart landed in the heroine's meter, which wrote it at once.
    EXPECT_EQ(HeroineMeter().CurrentHeartCount(), 1);
    EXPECT_EQ(DataManager::Instance()
                  .GetPersistentData<WorldMap::Entities::ProgressionMeterEntityData>(HeroineMeter().EntityID())
                  ->HeartCount(),
              1);

    EXPECT_TRUE(RequestManager::Instance().GetRequest("TDW_Cake")->IsCompleted());
    ASSERT_TRUE(Heroine().GetWishActivityName().has_value());
    EXPECT_NE(*Heroine().GetWishActivityName(), "Cake");
    // The payoff must also give the touches back, or the child would look at a map that doesn't
    // answer.
    EXPECT_TRUE(WorldMap::Touch::TouchManager::Instance()->Context().IsIn(WorldMap::Touch::eStateId::SELECTION_STATE));
}

// The end event alone earns nothing: with the items unaccomplished the meter stays at 0 hearts and
// the same wish stands for another try.
TEST_F(WishRoadTest, AnActivityFinishedWithoutTheWishKeepsTheWish) {
    PlayTheCake(false, "FINISHED");
    EXPECT_TRUE(RunUntil([] { return IsFlowIn(FlowId::RUNNING_STATE); }));
    EXPECT_EQ(HeroineMeter().CurrentHeartCount(), 0);
    EXPECT_EQ(Heroine().GetWishActivityName(), "Cake");
}

// The opposite case: the items are accomplished, but the STOPPED event outweighs them and the wish
// is kept.
TEST_F(WishRoadTest, AQuitActivityReturnsToFreePlayWithoutAPayoff) {
    PlayTheCake(true, "STOPPED");
    EXPECT_TRUE(RunUntil([] { return IsFlowIn(FlowId::RUNNING_STATE); }));
    EXPECT_FALSE(WasLogged("the map has no"));
    EXPECT_EQ(Heroine().GetWishActivityName(), "Cake");
}

} // namespace
