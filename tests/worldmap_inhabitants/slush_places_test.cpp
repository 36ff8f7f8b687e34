/*
 * Checks how three places for a slush are filled, emptied and shown. A slush payoff and a drink
 * payoff list the same places and share one saved counter that names the place to be used next.
 * The tests set which places are active and where the counter stands, run a payoff, and read back
 * the place it chose and the new counter. An active place counts as full and an inactive one as
 * empty.
 */
#include "persistence/records/data_manager.h"
#include "steps_finishing/slush/slush_entity_data.h"
#include "support/engine_test.h"
#include "worldmap/entities/drinkable_slush_entities_data.h"
#include "worldmap/entities/entity.h"
#include "worldmap_inhabitants/creations/drinkable_slush_entity.h"
#include "worldmap_inhabitants/progression/slush_payoffs.h"

namespace {

/// Three slush places, the slush payoff that lingers on the newest and the drink payoff that frees a place.
class SlushPlacesTest : public EngineTest {
protected:
    SlushPlacesTest() {
        // The records live in the data manager, so it is initialized before the entities that use
        // them are spawned.
        DataManager::Instance().Initialize();
        SceneObject& map = Spawn(R"(<object name="Slushes">
            <SlushPayoff m_MiniGameId="RAINBOW_SLUSH" m_DrinkableSlushEntities="SlushGlass0, SlushGlass1, SlushGlass2"/>
            <DrinkPayoff m_MiniGameId="STEP_DRINK" m_DrinkableSlushEntities="SlushGlass0, SlushGlass1, SlushGlass2"/>
            <object name="VFX"><VFXAnimator/></object>
            <object name="SlushGlass0"><DrinkableSlushEntity m_EntityID="SlushGlass0" m_VFXAnimator="../VFX"/></object>
            <object name="SlushGlass1"><DrinkableSlushEntity m_EntityID="SlushGlass1" m_VFXAnimator="../VFX"/></object>
            <object name="SlushGlass2"><DrinkableSlushEntity m_EntityID="SlushGlass2" m_VFXAnimator="../VFX"/></object>
          </object>)");
        m_Slush = map.GetComponent<SlushPayoff>();
        m_Drink = map.GetComponent<DrinkPayoff>();
        // Counts the completions of the slush payoff only, and the drink payoff adds nothing to
        // it.
        m_Slush->OnProgressionCompleted.Add(
            Callback<ProgressionComponent&>::Unowned([this](ProgressionComponent&) { ++m_Completions; }));
        RunFrames(1);
    }

    // The tests write to the record itself, so the payoffs see a changed counter on their next
    // run.
    static std::shared_ptr<DrinkableSlushEntitiesData> Counter() {
        return DataManager::Instance().GetPersistentData<DrinkableSlushEntitiesData>(
            DrinkableSlushEntitiesData::RECORD_KEY);
    }
    void Show(const char* slot, bool isShown) { m_Slush->Owner().FindChild(slot)->SetActive(isShown); }

    Ref<SlushPayoff> m_Slush;
    Ref<DrinkPayoff> m_Drink;
    int m_Completions = 0;
};

TEST_F(SlushPlacesTest, TheNextSlushGoesToTheFirstEmptyPlaceElseTheOldestIsReplaced) {
    struct Case {
        std::vector<const char*> hidden;
        int counter;
        const char* shown;
        int next;
    };
    // The slush goes where the counter points, and the counter then moves on. From 2 with all
    // places full it wraps to 0. A counter of 7 is out of range and is treated as 0, not as the
    // remainder 1.
    const std::vector<Case> cases{
        {{"SlushGlass1"}, 0, "SlushGlass0", 1},
        {{}, 2, "SlushGlass2", 0},
        {{}, 0, "SlushGlass0", 1},
        {{}, 7, "SlushGlass0", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.counter);
        for (const char* slot : {"SlushGlass0", "SlushGlass1", "SlushGlass2"}) {
            // Every place is filled again first, because the case before may have left one hidden.
            Show(slot, true);
        }
        for (const char* slot : test.hidden) {
            Show(slot, false);
        }
        Counter()->SetNextDrinkableSlushIndex(test.counter);
        // The count runs on through all cases, so each one compares with its own start. The
        // sequence completes between 3.8 and 4.2 seconds after it began.
        const int before = m_Completions;
        m_Slush->PlayProgressionSequence();
        ASSERT_NE(m_Slush->CurrentEntity(), nullptr);
        EXPECT_EQ(m_Slush->CurrentEntity()->EntityID(), test.shown);
        EXPECT_EQ(Counter()->NextDrinkableSlushIndex(), test.next);
        RunSeconds(3.8f);
        EXPECT_EQ(m_Completions, before);
        RunSeconds(0.4f);
        EXPECT_EQ(m_Completions, before + 1);
    }
}

TEST_F(SlushPlacesTest, ADrunkSlushFreesItsPlaceForTheNext) {
    Show("SlushGlass1", false);
    Counter()->SetNextDrinkableSlushIndex(2);
    m_Drink->PlayProgressionSequence();
    EXPECT_EQ(m_Drink->CurrentEntity()->EntityID(), "SlushGlass2");
    // Place 1 was empty already and the drink is taken from place 2, so the counter goes back to
    // 1, the lower of them.
    EXPECT_EQ(Counter()->NextDrinkableSlushIndex(), 1);
}

TEST_F(SlushPlacesTest, BackFromDrinkingTheCounterPointsAtTheLowestEmptyPlace) {
    Show("SlushGlass2", false);
    Show("SlushGlass1", false);
    // The counter starts on a full place, so it has to move, and of the empty places 1 and 2 it
    // must take the lower.
    Counter()->SetNextDrinkableSlushIndex(0);
    m_Slush->PointCounterAtFreeSlot();
    EXPECT_EQ(Counter()->NextDrinkableSlushIndex(), 1);
    // With every place full the counter keeps its turn.
    Show("SlushGlass2", true);
    Show("SlushGlass1", true);
    m_Slush->PointCounterAtFreeSlot();
    EXPECT_EQ(Counter()->NextDrinkableSlushIndex(), 1);
}

TEST_F(SlushPlacesTest, APlaceShowsItsSlushOnlyWhileItIsNotDrunk) {
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>("SlushGlass0");
    auto& place = *m_Slush->Owner().FindChild("SlushGlass0")->GetComponent<DrinkableSlushEntity>();
    // The record is set before each Show, which decides by it at the time of the call. The place
    // is active only with both its picture and a slush that is not empty.
    record->SetIsEmpty(false);
    place.Show(true);
    EXPECT_TRUE(place.Owner().IsActiveSelf());
    // Without its picture the slush stays hidden.
    place.Show(false);
    EXPECT_FALSE(place.Owner().IsActiveSelf());
    record->SetIsEmpty(true);
    place.Show(true);
    EXPECT_FALSE(place.Owner().IsActiveSelf());
}

} // namespace
