#include "cast_test.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap_inhabitants/creations/eatable_cake_entity.h"

namespace {

class CakePlaceTest : public CastTest {
protected:
    EatableCakeEntity& OpenCakePlace() {
        OpenMap();
        return *Ref(Spawn(R"(<object name="CakeEntityObject1" position="300,300">
                               <EatableCakeEntity m_EntityID="CakeEntityObject1"/>
                               <RectCollider size="200,200"/>
                               <Touchable/>
                             </object>)")
                        .GetComponent<EatableCakeEntity>());
    }

    static std::shared_ptr<CakeEntityData> Record() {
        return DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject1");
    }

    static void Tap(EatableCakeEntity& cake) { cake.GetFirstEntityComponent<Touchable>()->OnPressed(TouchEvent{}); }
};

TEST_F(CakePlaceTest, APlaceThatNeverHadACakeShowsNothingAndATapStartsNothing) {
    EatableCakeEntity& cake = OpenCakePlace();
    cake.Load();
    EXPECT_FALSE(cake.Owner().IsActiveSelf());
    Tap(cake);
    EXPECT_EQ(MinigameManager::Instance().CurrentMiniGameId(), WorldMap::eMiniGameId::NONE);
}

TEST_F(CakePlaceTest, ANewCakeComesIntoViewOnceAndATapSitsTheChildDownToEatIt) {
    EatableCakeEntity& cake = OpenCakePlace();
    cake.Load();
    Record()->SetEated(false);
    Record()->SetIsDirty(true);
    cake.Load();
    EXPECT_TRUE(cake.Owner().IsActiveSelf());
    EXPECT_FALSE(Record()->IsDirty());

    // Without its picture an unchanged cake stays hidden.
    cake.Load();
    EXPECT_FALSE(cake.Owner().IsActiveSelf());

    Record()->SetIsDirty(true);
    cake.Load();
    Tap(cake);
    EXPECT_EQ(MinigameManager::Instance().CurrentMiniGameId(), WorldMap::eMiniGameId::STEP_EAT);
}

} // namespace
