/*
 * Checks how balloon and flower bouquets are saved, loaded, shown on the map and presented when
 * they are new. The records turn loose tables of attributes into lists of ids and back. The
 * payoffs take the place that a stored counter names, move the counter on and report completion
 * after a wait. The entities read their records in Load and hide themselves when there is nothing
 * to show. Fixtures that use stored data initialize the DataManager before they spawn anything.
 */
#include "engine/text/text_renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "support/engine_test.h"
#include "worldmap/entities/entity.h"
#include "worldmap_inhabitants/creations/balloon_bouquet.h"
#include "worldmap_inhabitants/creations/bouquet_entities.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"
#include "worldmap_inhabitants/creations/flower_text_entities.h"
#include "worldmap_inhabitants/progression/bouquet_payoffs.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Ids = std::vector<std::string>;

// Keeps the record's order, so a comparison also checks which balloon comes first.
Ids BalloonIds(const BalloonBouquetEntityData& record) {
    Ids ids;
    for (const BalloonData& balloon : record.BalloonDatas()) {
        ids.push_back(balloon.BalloonId());
    }
    return ids;
}

class BouquetRecordTest : public EngineTest {};

TEST_F(BouquetRecordTest, ABalloonBouquetKeepsThreeBalloonsAtMostAndClosesItsGaps) {
    struct Case {
        LooseTable saved;
        Ids loaded;
    };
    // The second case has an empty id 0 and no id 1, and its only balloon moves up to the front.
    // In the third, id 1 moves up and id 3 is ignored, because only the ids 0 to 2 are read. An
    // empty table gives an empty bouquet.
    const std::vector<Case> cases{
        {LooseTable{{"BalloonItemId_0", "RedBalloon"},
                    {"BalloonItemId_1", "PinkBalloon"},
                    {"BalloonItemId_2", "KirsaBalloon"}},
         {"RedBalloon", "PinkBalloon", "KirsaBalloon"}},
        {LooseTable{{"BalloonItemId_0", ""}, {"BalloonItemId_2", "PimsyBalloon"}}, {"PimsyBalloon"}},
        {LooseTable{{"BalloonItemId_1", "RedBalloon"}, {"BalloonItemId_3", "YellowBalloon"}}, {"RedBalloon"}},
        {LooseTable{}, {}},
    };
    for (const Case& test : cases) {
        // A fresh record for each case, so nothing loaded earlier can show up in the result.
        BalloonBouquetEntityData record;
        record.LoadAttributes(test.saved);
        EXPECT_EQ(BalloonIds(record), test.loaded);
    }

    BalloonBouquetEntityData record;
    record.LoadAttributes(cases.front().saved);
    // Saves and loads into another record, so the check rests on what was written and not on what
    // the first record still holds.
    LooseTable written;
    record.SaveAttributes(written);
    BalloonBouquetEntityData again;
    again.LoadAttributes(written);
    EXPECT_EQ(BalloonIds(again), cases.front().loaded);
}

TEST_F(BouquetRecordTest, AFlowerBouquetReadsItsIdsFromOneTextAndKeepsThemWithoutIt) {
    FlowerBouquetEntityData record;
    // Empty entries, between two commas or after the last one, are dropped.
    record.LoadAttributes(LooseTable{{"FlowersIds", "Rose,,Daisy,Tulip,"}});
    EXPECT_THAT(record.FlowersIds(), ElementsAre("Rose", "Daisy", "Tulip"));
    // A table without the key leaves the earlier ids in place and does not clear them.
    record.LoadAttributes(LooseTable{});
    EXPECT_THAT(record.FlowersIds(), ElementsAre("Rose", "Daisy", "Tulip"));

    LooseTable written;
    record.SaveAttributes(written);
    // Each id is followed by a comma, the last one too; loading copes with that because it drops
    // the empty entry at the end.
    EXPECT_EQ(written.Get("FlowersIds").ToString(), "Rose,Daisy,Tulip,");
}

/// Six bouquet places of each kind, and the payoffs that linger on the newest.
class BouquetPayoffTest : public EngineTest {
protected:
    BouquetPayoffTest() {
        DataManager::Instance().Initialize();
        std::string places;
        // Makes B0 to B5 and F0 to F5. The names must match the lists given to the two payoffs
        // below, in the same order, since a counter's value picks the place by its position.
        for (int index = 0; index < 6; ++index) {
            places += fmt::format("<object name='B{0}'><Entity m_EntityID='B{0}'/></object>", index);
            places += fmt::format("<object name='F{0}'><Entity m_EntityID='F{0}'/></object>", index);
        }
        SceneObject& map = Spawn(R"(<object name="Map">
            <BalloonPayoff m_MiniGameId="BALLOON" m_BalloonBouquetEntities="B0, B1, B2, B3, B4, B5"/>
            <FlowerPayoff m_MiniGameId="FLOWER" m_FlowerBouquetEntities="F0, F1, F2, F3, F4, F5"/>)" +
                                 places + "</object>");
        m_Balloons = map.GetComponent<BalloonPayoff>();
        m_Flowers = map.GetComponent<FlowerPayoff>();
        // Both payoffs are cast to their shared base so that one loop can subscribe to them. Their
        // completions go into one count.
        for (ProgressionComponent* payoff : {static_cast<ProgressionComponent*>(m_Balloons.Get()),
                                             static_cast<ProgressionComponent*>(m_Flowers.Get())}) {
            payoff->OnProgressionCompleted.Add(
                Callback<ProgressionComponent&>::Unowned([this](ProgressionComponent&) { ++m_Completions; }));
        }
        RunFrames(1);
    }

    Ref<BalloonPayoff> m_Balloons;
    Ref<FlowerPayoff> m_Flowers;
    // Counts balloon and flower payoffs together.
    int m_Completions = 0;
};

TEST_F(BouquetPayoffTest, EachPayoffShowsThePlaceItsCounterNamesAndMovesItOnInTurn) {
    const auto balloons = BouquetSlots::BalloonCounter();
    const auto flowers = BouquetSlots::FlowerCounter();
    // Each pair is the stored counter and the value expected after it. With six places, 4 moves on
    // to 5, and 5 wraps round to 0.
    for (const auto [stored, next] : {std::pair{0, 1}, {4, 5}, {5, 0}}) {
        balloons->SetNextBalloonBouquetIndex(stored);
        flowers->SetNextFlowerBouquetIndex(stored);
        m_Balloons->PlayProgressionSequence();
        m_Flowers->PlayProgressionSequence();
        ASSERT_NE(m_Balloons->CurrentEntity(), nullptr);
        EXPECT_EQ(m_Balloons->CurrentEntity()->EntityID(), "B" + std::to_string(stored));
        EXPECT_EQ(m_Flowers->CurrentEntity()->EntityID(), "F" + std::to_string(stored));
        // Checked before any time runs: the counter moves on when the sequence starts, not when it
        // completes.
        EXPECT_EQ(balloons->NextBalloonBouquetIndex(), next);
        EXPECT_EQ(flowers->NextFlowerBouquetIndex(), next);
        // Lets both sequences finish before the next round starts them again. The flower payoff is
        // given the balloon payoff's duration as well.
        RunSeconds(BalloonPayoff::MOVEMENT_DURATION + 0.1f);
    }
    // Three rounds with two payoffs each.
    EXPECT_EQ(m_Completions, 6);
}

TEST_F(BouquetPayoffTest, ThePayoffWaitsFourSecondsOnTheNewBouquet) {
    m_Balloons->PlayProgressionSequence();
    // 3.8 seconds is just short of the wait and the further 0.4 brings it to 4.2, so the
    // completion must fall between the two. Only the balloon payoff plays, hence a count of one.
    RunSeconds(3.8f);
    EXPECT_EQ(m_Completions, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(m_Completions, 1);
}

/// A balloon bouquet place and a flower bouquet place as the map holds them.
class BouquetPlaceTest : public EngineTest {
protected:
    BouquetPlaceTest() { DataManager::Instance().Initialize(); }

    // The stand and the effects lie beside the entity and are reached through "../", while the
    // bouquet and its balloons A, B and C lie below it. The caller gets the entity, not the outer
    // Place.
    BalloonBouquetEntity& SpawnBalloonPlace() {
        return Spawn<BalloonBouquetEntity>(R"(<object name="Place">
            <object name="Stand"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Balloons" m_CurrentSprite="BalloonSlot"/></object>
            <object name="VFX"><VFXAnimator/></object>
            <object name="BalloonBouquetEntity0">
              <BalloonBouquetEntity m_EntityID="BalloonBouquetEntity0" m_BalloonBouquet="Bouquet" m_StandSprite="../Stand"
                                    m_VFXAnimator="../VFX"/>
              <object name="Bouquet">
                <BalloonBouquet m_MiniMapBalloons="A, B, C"/>
                <object name="A"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Balloons"/><MiniMapBalloon m_BalloonSprite="."/></object>
                <object name="B"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Balloons"/><MiniMapBalloon m_BalloonSprite="."/></object>
                <object name="C"><OrvikSprite m_AtlasData="SpriteAtlases/Party/Balloons"/><MiniMapBalloon m_BalloonSprite="."/></object>
              </object>
            </object>
          </object>)");
    }

    // Searches the whole tree below the entity, because the balloons sit one level deeper, inside
    // Bouquet.
    static std::string Sprite(const BalloonBouquetEntity& place, const char* balloon) {
        return place.Owner().FindDescendant(balloon)->GetComponent<OrvikSprite>()->CurrentSprite();
    }
};

TEST_F(BouquetPlaceTest, ABalloonPlaceShowsItsSavedBunchAndNothingWithoutOne) {
    BalloonBouquetEntity& empty = SpawnBalloonPlace();
    // Nothing has been saved for the place yet, so loading switches its object off.
    empty.Load();
    EXPECT_FALSE(empty.Owner().IsActiveSelf());

    // Fills the record of slot 0, which is the one that BalloonBouquetEntity0 reads. The same
    // entity is then loaded again, so Load must also be able to switch a hidden object back on.
    const auto record = BouquetSlots::SlotRecord<BalloonBouquetEntityData>(BouquetSlots::BALLOON_SLOT_PREFIX, 0);
    record->LoadAttributes(LooseTable{
        {"BalloonItemId_0", "KirsaBalloon"}, {"BalloonItemId_1", "GreenBalloon"}, {"BalloonItemId_2", "AmbroBalloon"}});
    empty.Load();
    EXPECT_TRUE(empty.Owner().IsActiveSelf());
    // The designs show under their pictures' names.
    EXPECT_EQ(Sprite(empty, "A"), "BalloonKirsa");
    EXPECT_EQ(Sprite(empty, "C"), "BalloonAmbro");
}

// Three flowers meet two texts: the texts take the first two in order, while the entity still
// keeps all three ids.
TEST_F(BouquetPlaceTest, AFlowerEntitySpellsOutAsManyOfItsFlowersAsItHasTexts) {
    auto& entity = Spawn<FlowerEntity>(R"(<object name="Flowers">
        <FlowerEntity m_EntityID="FlowerTexts" m_Text="One, Two"/>
        <object name="One"><TextRenderer/></object><object name="Two"><TextRenderer/></object>
      </object>)");
    entity.Load();
    EXPECT_FALSE(entity.Owner().IsActiveSelf());
    // The record is fetched through the entity itself and changed in place, so the next Load finds
    // the flowers without a save in between.
    DataManager::Instance().GetPersistentData<FlowerEntityData>(entity)->LoadAttributes(
        LooseTable{{"FlowersIds", "Rose,Tulip,Daisy,"}});
    entity.Load();
    EXPECT_TRUE(entity.Owner().IsActiveSelf());
    EXPECT_EQ(entity.Owner().FindChild("Two")->GetComponent<TextRenderer>()->Text(), "Tulip");
    EXPECT_THAT(entity.FlowersIds(), ElementsAre("Rose", "Tulip", "Daisy"));
}

} // namespace
