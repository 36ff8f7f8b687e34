/*
 * Loads a cake from its saved CakeEntityData on the cast's open map and follows it from hidden to
 * tapped. The record's two flags drive the display: a cake that is not eaten and is marked dirty
 * twirls into view, and loading it clears the dirty flag. A tap then starts STEP_EAT, and the
 * current id in MinigameManager tells the tests whether the activity opened. The record is fetched
 * only after a first Load, and changes to it reach the cake at the next Load.
 */
#include "cast_test.h"
#include "engine/animation/tween.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "support/finger.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap_inhabitants/creations/eatable_cake_entity.h"

namespace {

class CakePlaceTest : public CastTest {
protected:
    EatableCakeEntity& OpenCakePlace() {
        OpenMap();
        // The m_EntityID here must match the key in Record(); it is also the name the missing
        // picture is reported under.
        return *Ref(Spawn(R"(<object name="CakePlace">
                               <object name="VFX"><VFXAnimator/></object>
                               <object name="CakeEntityObject1" position="300,300">
                                 <EatableCakeEntity m_EntityID="CakeEntityObject1" m_VFXAnimator="../VFX"/>
                                 <RectCollider size="200,200"/>
                                 <Touchable/>
                               </object>
                             </object>)")
                        .GetComponentInChildren<EatableCakeEntity>(true));
    }

    static std::shared_ptr<CakeEntityData> Record() {
        return DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject1");
    }

    static Vector2 OnScreen(const EatableCakeEntity& cake) {
        return WorldMap::Camera::CameraManager::Instance()->Camera().WorldToScreen(cake.GetTransform().Position());
    }

    // Calls the Touchable directly, with no screen position, so it tests the cake's own answer to
    // a tap. The blocked-map test uses Finger instead, because there the route through the touch
    // states matters.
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
    EXPECT_FALSE(Record()->IsDirty());
    // It appears within the twirl that brings it.
    EXPECT_TRUE(RunUntil([&] { return cake.Owner().IsActiveSelf(); }, 2.0f));

    // Without its picture an unchanged cake stays hidden, and the loss is said.
    cake.Load();
    EXPECT_FALSE(cake.Owner().IsActiveSelf());
    EXPECT_TRUE(TakeError("CakeEntityObject1.png is missing"));

    // Marking the record dirty again sends Load back through the arrival, which brings the cake
    // into view even though its picture is still missing.
    Record()->SetIsDirty(true);
    cake.Load();
    ASSERT_TRUE(RunUntil([&] { return cake.Owner().IsActiveSelf(); }, 2.0f));
    Tap(cake);
    EXPECT_EQ(MinigameManager::Instance().CurrentMiniGameId(), WorldMap::eMiniGameId::STEP_EAT);
}

// While the payoff holds the map on the new cake, a tap on it cannot sit the child down yet; the cake wobbles back to
// its own size, and once the map is free the same tap opens it.
TEST_F(CakePlaceTest, ATapWhileThePayoffHoldsTheMapWobblesTheCakeAndOpensNothing) {
    EatableCakeEntity& cake = OpenCakePlace();
    EntityManager::Instance()->AddEntity(cake);
    cake.Load();
    Record()->SetEated(false);
    Record()->SetIsDirty(true);
    cake.Load();
    EXPECT_TRUE(TakeError("CakeEntityObject1.png is missing"));
    ASSERT_TRUE(RunUntil([&] { return cake.Owner().IsActiveSelf(); }, 2.0f));
    TouchContext& touches = WorldMap::Touch::TouchManager::Instance()->Context();
    touches.SetCurrentState(WorldMap::Touch::eStateId::BLOCK_STATE);
    RunFrames(1);
    // Read before the tap, so the wobble can be checked to end on exactly this scale.
    const Vector3 size = cake.GetTransform().LocalScale();

    Finger finger(*this);
    finger.Tap(OnScreen(cake));
    EXPECT_EQ(MinigameManager::Instance().CurrentMiniGameId(), WorldMap::eMiniGameId::NONE);
    // A running tween shows that the finger did hit the cake, so the unopened activity above is a
    // refusal and not a missed tap.
    EXPECT_TRUE(Tween::IsAnyOn(cake.GetTransform()));
    RunSeconds(1.0f);
    EXPECT_EQ(cake.GetTransform().LocalScale(), size);

    touches.SetCurrentState(WorldMap::Touch::eStateId::SELECTION_STATE);
    RunFrames(1);
    finger.Tap(OnScreen(cake));
    EXPECT_EQ(MinigameManager::Instance().CurrentMiniGameId(), WorldMap::eMiniGameId::STEP_EAT);
}

} // namespace
