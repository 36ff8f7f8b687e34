/*
 * Tests the flower basket and the flowers that fill it, first with hand-built objects and then in
 * the garden as the flow opens it. Dropping a flower on a place makes that place hold it, and a
 * separate call to the basket's flower component registers the flower and checks whether the
 * basket is full. Saving writes the flowers into a numbered bouquet record. A picked flower hides
 * itself and can be touched again after a delay, which the tests measure by running the clock.
 */
#include "activities_party/flowers/basquet_step_item.h"
#include "activities_party/flowers/draggable_flower.h"
#include "activities_party/flowers/flower_draggable_item_zone.h"
#include "activities_party/flowers/flower_step_component.h"
#include "core/pause/pause_manager.h"
#include "engine/physics/colliders_3d.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// A basket with three places, and two flowers of a bed: a rose that grows back and a daisy without an animator.
class FlowerTest : public EngineTest {
protected:
    FlowerTest() {
        DataManager::Instance().Initialize();
        std::string slots;
        // The places stand at x 300, 360 and 420 and are 60 wide, so their edges meet at 330 and
        // 390 without overlapping.
        for (int index = 0; index < 3; ++index) {
            slots += fmt::format(R"(<object name="Slot{0}" position="{1},0,0"><RectCollider size="60,200"/>
                <FlowerDraggableItemZone m_Anchor="." m_Sprite="Flower" m_Highlight="Glow" m_FlowerAnchors="Anchors/Rose"/>
                <object name="Glow"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Flowers" m_CurrentSprite="FlowerSlotGlow"/></object>
                <object name="Anchors"><object name="Rose" position="0,30,0"><FlowerBasketFlowerAnchor m_FlowerId="Rose"/></object></object>
                <object name="Flower"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Flowers" m_CurrentSprite="Daisy"/></object>
              </object>)",
                                 index, 300 + 60 * index);
        }
        // The order of the zones listed here is the order of the places, which decides the order
        // of the saved flowers.
        m_Basket = Spawn<BasquetStepItem>(R"(<object name="Basket">
            <BasquetStepItem m_ItemID="Basket"/>
            <FlowerStepComponent m_ID="Flowers" m_FlowerZones="Slot0, Slot1, Slot2"/>)" +
                                          slots + "</object>");
        m_Rose = Spawn<DraggableFlower>(R"(<object name="Rose" position="-200,0,0"><BoxCollider size="90,170,1"/>
            <DraggableFlower m_Sprite="Look" m_Animator="." m_FlowerId="Rose"/><FlowerAnimator m_Sprite="Look"/>
            <object name="Look"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Flowers" m_CurrentSprite="RosePatch"/></object>
          </object>)");
        m_Daisy = Spawn<DraggableFlower>(R"(<object name="Daisy" position="-100,0,0"><BoxCollider size="90,170,1"/>
            <DraggableFlower m_Sprite="Look" m_FlowerId="Daisy"/>
            <object name="Look"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Flowers" m_CurrentSprite="DaisyPatch"/></object>
          </object>)");
        // Must come before the flower component is asked for, because the basket answers from the
        // list that this call builds.
        m_Basket->RefreshComponentList();
        m_Flowers = m_Basket->GetFlowerStepComponent();
        // Counts the calls, so that a basket reported full twice would be noticed. The callback
        // does not own the fixture it points to, so it must not run after the fixture is gone.
        m_Flowers->OnBasketFull.Add(Callback<>::Unowned([this] { ++m_Full; }));
        RunFrames(2);
    }

    // The index is not checked and must be from 0 to 2.
    [[nodiscard]] FlowerDraggableItemZone& Slot(int index) const { return *m_Flowers->FlowerZones()[size_t(index)]; }
    // A flower can be picked only if its collider is enabled and it calls itself touchable; either
    // one alone is not enough.
    [[nodiscard]] static bool Touchable(const DraggableFlower& flower) {
        return flower.Owner().GetComponent<BoxCollider>()->IsEnabled() && flower.IsTouchable();
    }

    Ref<BasquetStepItem> m_Basket;
    Ref<FlowerStepComponent> m_Flowers;
    Ref<DraggableFlower> m_Rose;
    Ref<DraggableFlower> m_Daisy;
    int m_Full = 0;
};

TEST_F(FlowerTest, APlaceTakesOneFlowerAtTheAnchorOfItsKindAndATakenPlaceRefuses) {
    EXPECT_TRUE(m_Rose->DropOnInZone(Slot(1)));
    EXPECT_EQ(Slot(1).Flower(), m_Rose.Get());
    const SceneObject& shown = *Slot(1).Owner().FindDescendant("Flower");
    EXPECT_TRUE(shown.IsActiveSelf());
    // The place's picture starts out as a daisy, so seeing a rose proves that the drop changed it.
    EXPECT_EQ(shown.GetComponent<OrvikSprite>()->CurrentSprite(), "Rose");
    // The place itself is at height 0 and its rose anchor at 30, so the picture has moved to the
    // anchor of its kind.
    EXPECT_EQ(shown.GetTransform().Position().y, 30.0f);
    EXPECT_FALSE(m_Daisy->DropOnInZone(Slot(1)));
    // Being over a place that is already taken does not count as being inside an empty one.
    EXPECT_FALSE(m_Daisy->IsInsideEmptyZone());
    // A kind without an anchor of its own stands at the place's.
    EXPECT_TRUE(m_Daisy->DropOnInZone(Slot(2)));
    EXPECT_EQ(Slot(2).Owner().FindDescendant("Flower")->GetTransform().Position().y, 0.0f);
}

TEST_F(FlowerTest, TheBasketIsFullWhenEveryPlaceHoldsAFlowerAndKeepsThemInPlaceOrder) {
    // The places are filled in the order 2, 0, 1 with rose, daisy, rose. Read by place this gives
    // Daisy, Rose, Rose, which differs from the order of picking.
    m_Rose->DropOnInZone(Slot(2));
    // The drop fills the place, and this call makes the basket take note of it. The full signal is
    // counted after the third such call.
    m_Flowers->AddFlower("Rose");
    m_Daisy->DropOnInZone(Slot(0));
    m_Flowers->AddFlower("Daisy");
    EXPECT_EQ(m_Full, 0);
    EXPECT_FALSE(m_Flowers->IsBasketFull());
    // The same rose is used twice, so it first needs time to grow back. The regrowth test below
    // puts that between 5.1 and 6.1 seconds.
    RunSeconds(6.5f);
    m_Rose->DropOnInZone(Slot(1));
    m_Flowers->AddFlower("Rose");
    EXPECT_EQ(m_Full, 1);
    EXPECT_THAT(m_Flowers->FlowerIds(), ElementsAre("Daisy", "Rose", "Rose"));

    // The counter's index picks the record: with 2 the bouquet is stored as FlowerBouquetEntity2.
    // The index still reads 2 after the save.
    BouquetSlots::FlowerCounter()->SetNextFlowerBouquetIndex(2);
    m_Basket->Save();
    const auto record = DataManager::Instance().GetPersistentData<FlowerBouquetEntityData>("FlowerBouquetEntity2");
    ASSERT_TRUE(record);
    EXPECT_THAT(record->FlowersIds(), ElementsAre("Daisy", "Rose", "Rose"));
    EXPECT_TRUE(record->IsDirty());
    EXPECT_EQ(BouquetSlots::FlowerCounter()->NextFlowerBouquetIndex(), 2);

    // A basket without a flower component must survive a save. It logs an error with its own name
    // and does not throw.
    auto& empty = Spawn<BasquetStepItem>(R"(<object name="EmptyBasket"><BasquetStepItem m_ItemID="Basket"/></object>)");
    empty.RefreshComponentList();
    empty.Save();
    EXPECT_TRUE(TakeError("EmptyBasket: there is no Flowers component"));
}

TEST_F(FlowerTest, APickedFlowerGrowsBackAfterItsDelayAndTheGrowthAndNotDuringThePause) {
    m_Rose->HideAndRegrow(false);
    EXPECT_FALSE(Touchable(*m_Rose));
    // The flower is hidden by flattening its picture to a height of zero, from which it grows back
    // to full size.
    EXPECT_EQ(m_Rose->Owner().FindChild("Look")->GetTransform().LocalScale().y, 0.0f);
    PauseManager::Instance().Pause();
    // These six seconds must not count. If they did, the flower would already be back at the check
    // made 5.1 seconds after the pause ends; as it is, it becomes touchable only during the second
    // that follows.
    RunSeconds(6.0f);
    PauseManager::Instance().Resume();
    EXPECT_FALSE(Touchable(*m_Rose));
    RunSeconds(5.1f);
    EXPECT_FALSE(Touchable(*m_Rose));
    RunSeconds(1.0f);
    EXPECT_TRUE(Touchable(*m_Rose));
    EXPECT_NEAR(m_Rose->Owner().FindChild("Look")->GetTransform().LocalScale().y, 1.0f, 0.01f);
}

TEST_F(FlowerTest, AFlowerWithoutAnAnimatorIsTouchableAgainOnceItsDelayEnds) {
    m_Daisy->HideAndRegrow(true);
    EXPECT_FALSE(Touchable(*m_Daisy));
    // With true passed, a quarter of a second covers the whole delay, and there is no growth to
    // wait for without an animator.
    RunSeconds(0.25f);
    EXPECT_TRUE(Touchable(*m_Daisy));
}

/// The garden as the game opens it, from its flow file.
class FlowerGardenTest : public EngineTest {
protected:
    // Launches only the home view and loads the minigame data. Each test starts the garden itself,
    // which leaves it room to replace the garden's flow file first.
    FlowerGardenTest() {
        Provide("XML/TestFlow.xml", R"(<flow><action key="CLOSE"/><action key="GO_TO_WORLD_MAP" view="HOME"/>
            <action key="GO_TO_PICKING_UP_FLOWERS_STEP" view="FLOWERS" reload="true"/>
            <view key="HOME" name="Home"/><view key="FLOWERS" name="PickingUpFlowersStep"/></flow>)");
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        FlowSteps::Settle(*this);
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
    }
};

TEST_F(FlowerGardenTest, AGardenStepThatDoesNotCollectTheBasketIsAnErrorNamingTheStep) {
    // The basket object is there and is even the step's primary component, but the step asks for
    // the component type Weeds, so it ends up without the basket it needs.
    Provide("XML/InGameFlow/Flower.xml", R"(<flow><Steps><PickingUpFlowers componentType="Weeds">
        <StepObjects><Object name="Basket" primaryComponent="true" activeOnStart="true"/></StepObjects>
        </PickingUpFlowers></Steps>
        <PersistentObjects><PersistentObject name="Basket" prefabPath="Basket"/></PersistentObjects></flow>)");
    MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::FLOWER);
    // The error is logged while the step opens, so the flow has to settle before it can be taken.
    FlowSteps::Settle(*this);
    EXPECT_TRUE(TakeError("has no basket component"));
}

} // namespace
