/*
 * Plays the cake payoff over three places and checks which cake it settles on, what the saved
 * counter becomes and when completion is reported. PlayProgressionSequence shows the cake the
 * counter points to and moves the counter on to the place for the next one. PointCounterAtFreeSlot
 * moves the counter alone, for use after a cake was eaten. In both, an inactive place counts as
 * empty.
 */
#include "core/pause/pause_manager.h"
#include "native/device/hardware_manager.h"
#include "persistence/records/data_manager.h"
#include "support/engine_test.h"
#include "worldmap/entities/eatable_cake_entities_data.h"
#include "worldmap/entities/entity.h"
#include "worldmap_inhabitants/progression/creation_payoffs.h"

namespace {

/// Three cake places, of which the test hides some, and the cake payoff that lingers on the newest.
class CakePayoffTest : public EngineTest {
protected:
    CakePayoffTest() {
        DataManager::Instance().Initialize();
        // The order of this list is what the counter indexes: 0 is Cake0 and 2 is Cake2.
        m_Payoff = &Spawn<CakePayoff>(R"(<object name="Cakes">
            <CakePayoff m_MiniGameId="CAKE" m_EatableCakeEntities="Cake0, Cake1, Cake2"/>
            <object name="Cake0"><Entity m_EntityID="Cake0"/></object>
            <object name="Cake1"><Entity m_EntityID="Cake1"/></object>
            <object name="Cake2"><Entity m_EntityID="Cake2"/></object>
          </object>)");
        m_Payoff->OnProgressionCompleted.Add(
            Callback<ProgressionComponent&>::Unowned([this](ProgressionComponent&) { ++m_Completions; }));
        RunFrames(1);
    }

    static std::shared_ptr<EatableCakeEntitiesData> Counter() {
        return DataManager::Instance().GetPersistentData<EatableCakeEntitiesData>(EatableCakeEntitiesData::RECORD_KEY);
    }
    void Hide(const char* slot) { m_Payoff->Owner().FindChild(slot)->SetActive(false); }

    Ref<CakePayoff> m_Payoff;
    int m_Completions = 0;
};

TEST_F(CakePayoffTest, TheNextCakeGoesToTheFirstEmptyPlaceElseTheOldestIsReplaced) {
    struct Case {
        std::vector<const char*> hidden;
        int counter;
        const char* shown;
        int next;
    };
    // With Cake1 hidden and the counter at 0, Cake0 is shown and the counter goes to 1, the empty
    // place. With none hidden, a counter at 2 shows Cake2 and wraps round to 0.
    const std::vector<Case> cases{
        {{"Cake1"}, 0, "Cake0", 1},
        {{}, 2, "Cake2", 0},
        {{}, 0, "Cake0", 1},
        // A counter that the list no longer holds reads as the first place.
        {{}, 7, "Cake0", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.counter);
        for (const char* slot : {"Cake0", "Cake1", "Cake2"}) {
            m_Payoff->Owner().FindChild(slot)->SetActive(true);
        }
        for (const char* slot : test.hidden) {
            Hide(slot);
        }
        Counter()->SetNextEatableCakeIndex(test.counter);
        // Completions add up over the cases, as they share one payoff, so only the difference is
        // compared.
        const int before = m_Completions;
        m_Payoff->PlayProgressionSequence();
        ASSERT_NE(m_Payoff->CurrentEntity(), nullptr);
        EXPECT_EQ(m_Payoff->CurrentEntity()->EntityID(), test.shown);
        EXPECT_EQ(Counter()->NextEatableCakeIndex(), test.next);
        // Together with the 0.4 seconds below this brackets the look: not over at 3.8 seconds,
        // over by 4.2.
        RunSeconds(3.8f);
        EXPECT_EQ(m_Completions, before);
        RunSeconds(0.4f);
        EXPECT_EQ(m_Completions, before + 1);
    }
}

TEST_F(CakePayoffTest, AfterEatingTheNextCakeTakesTheLowestEmptyPlaceNotAFullOne) {
    struct Case {
        std::vector<const char*> hidden;
        int counter;
        int next;
    };
    // Cake1 eaten with the counter on the full Cake0: the next cake would cover an uneaten one.
    const std::vector<Case> cases{{{"Cake1"}, 0, 1}, {{"Cake2", "Cake1"}, 0, 1}, {{}, 2, 2}};
    // With Cake2 and Cake1 both hidden the counter goes to 1, though Cake2 was hidden first. With
    // no place empty it stays at 2.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.next);
        for (const char* slot : {"Cake0", "Cake1", "Cake2"}) {
            m_Payoff->Owner().FindChild(slot)->SetActive(true);
        }
        for (const char* slot : test.hidden) {
            Hide(slot);
        }
        Counter()->SetNextEatableCakeIndex(test.counter);
        m_Payoff->PointCounterAtFreeSlot();
        EXPECT_EQ(Counter()->NextEatableCakeIndex(), test.next);
    }
}

TEST_F(CakePayoffTest, ThePauseHoldsTheLookAtTheNewCake) {
    m_Payoff->PlayProgressionSequence();
    RunSeconds(2.0f);
    PauseManager::Instance().Pause();
    // These five seconds would be more than enough to finish the look if paused time counted.
    // Since it does not, the 2.0 seconds before and the 1.8 after make 3.8, still short of the
    // end.
    RunSeconds(5.0f);
    EXPECT_EQ(m_Completions, 0);
    PauseManager::Instance().Resume();
    RunSeconds(1.8f);
    EXPECT_EQ(m_Completions, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(m_Completions, 1);
}

} // namespace
