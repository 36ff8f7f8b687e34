/*
 * Checks that the record of a cake survives saving, restarting and damage, and that a cake in the
 * scene can be rebuilt from it. Values are written through CakeEntityData, go out as a table or to
 * disk, and are compared after loading. After a restart the data manager is initialized before a
 * record is asked for. Older and damaged records are made by editing a copy of a good table, which
 * shows what the loader drops and what it keeps. The last tests turn to the counter of cake places
 * and the timing of the payoff.
 */
#include "activities_party/payoff/minigame_payoff_sequence.h"
#include "core/values/loose_table.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "steps_finishing/cake/cake.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "support/engine_test.h"
#include "worldmap/entities/eatable_cake_entities_data.h"

namespace {

class CakeRecordTest : public EngineTest {};

TEST_F(CakeRecordTest, ARecordKeepsItsCakeAcrossARestart) {
    {
        // The block lets go of this record before the restart, so the values read afterwards come
        // from disk and not from this object.
        auto record = DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject1");
        ASSERT_TRUE(record);
        // A record that has not been used yet counts as eaten, which is why the tests call
        // SetEated(false) when they set up a cake.
        EXPECT_TRUE(record->Eated());
        record->SetCakeType("CakeHeart");
        record->SetIcingColors({"VanillaIcing", "PinkIcing"});
        record->SetSprinkles({});
        record->SetCandle(0, "CandleCoral");
        // Slot 1 is left out, to show that the gap comes back as no value and that the third
        // candle does not move up.
        record->SetCandle(2, "CandleTeal");
        record->SetEated(false);
        record->SetCakeColor(Color{0.25f, 0.5f, 0.75f, 1.0f});
        const TablePtr saved = record->GetHashtable();
        // A list is stored as one text with a comma after each name, the last one too. An empty
        // list is therefore an empty text, and it must read back as no names, not as one blank
        // name.
        EXPECT_EQ(saved->Get(CakeEntityData::ICING_COLORS_KEY).ToString(), "VanillaIcing,PinkIcing,");
        EXPECT_EQ(saved->Get(CakeEntityData::SPRINKLES_KEY).ToString(), "");
        // This key ends with the record's own id, unlike the constant keys used above.
        EXPECT_TRUE(saved->Contains("Eated" + record->ID()));
        DataManager::Instance().SaveDataToDisk();
    }
    Restart();
    DataManager::Instance().Initialize();
    auto record = DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject1");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->CakeType(), "CakeHeart");
    EXPECT_EQ(record->IcingColors(), (std::vector<std::string>{"VanillaIcing", "PinkIcing"}));
    EXPECT_EQ(record->Sprinkles(), std::vector<std::string>());
    EXPECT_EQ(record->Candle(0), "CandleCoral");
    EXPECT_EQ(record->Candle(1), std::nullopt);
    EXPECT_EQ(record->Candle(2), "CandleTeal");
    EXPECT_FALSE(record->Eated());
    EXPECT_EQ(record->CakeColor(), (Color{0.25f, 0.5f, 0.75f, 1.0f}));

    // A record saved before the colour was kept, or with a channel out of range, gives a plain cake.
    for (const char* damage : {"", "1.5"}) {
        // A copy is edited, so both rounds start from the undamaged table.
        LooseTable older = *record->GetHashtable();
        if (*damage == '\0') {
            older.Remove(CakeEntityData::COLOR_GREEN_KEY);
        } else {
            older.Set(CakeEntityData::COLOR_GREEN_KEY, damage);
        }
        CakeEntityData fromOlder;
        fromOlder.LoadAttributes(older);
        // One bad channel discards the whole colour: green is missing in the first round, and in
        // the second it is 1.5, above the limit of 1.
        EXPECT_EQ(fromOlder.CakeColor(), std::nullopt) << damage;
    }
}

TEST_F(CakeRecordTest, ACakeRebuiltAtItsTableHasTheColourOfItsBatter) {
    const Color batter{0.8f, 0.3f, 0.35f, 1.0f};
    {
        auto record = DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject1");
        record->SetCakeType("CakeRound");
        record->SetEated(false);
        record->SetCakeColor(batter);
    }
    auto& cake = Spawn<Cake>(R"(<object template="Prefabs/GameScene/Dessert/Cakes/CakeRound"/>)");
    // Lets the new cake run a frame before it is asked to load.
    RunFrames();
    cake.Load("CakeEntityObject1");
    EXPECT_EQ(cake.DessertMainColor(), batter);
    auto* body = cake.Owner().FindChild("Eatable/Body")->GetComponent<OrvikSprite>();
    // The material is checked as well, because a correct DessertMainColor alone would not show
    // that the colour reached the body that is drawn.
    EXPECT_EQ(body->GetMeshRenderer().OwnMaterial()->GetColor("_BatterColor"), batter);
}

TEST_F(CakeRecordTest, AnIcingPictureMissingOrDamagedIsSaidAndTheCakeStillShows) {
    // Only the second picture exists, and its content is not an image. The number at the end of
    // the record's name picks the file, so cake 1 meets a missing picture and cake 2 a damaged
    // one.
    Files::Write(Files::Path(Cake::PictureFolder()) / "Icing2.png", "not a picture");
    for (const std::string index : {"1", "2"}) {
        auto record = DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject" + index);
        record->SetCakeType("CakeRound");
        record->SetEated(false);
        record->SetIcingColors({"VanillaIcing"});
        auto& cake = Spawn<Cake>(R"(<object template="Prefabs/GameScene/Dessert/Cakes/CakeRound"/>)");
        RunFrames();
        cake.Load("CakeEntityObject" + index);
        EXPECT_TRUE(cake.Owner().IsActiveSelf());
    }
    EXPECT_TRUE(TakeError("Icing1.png is missing; the game goes on without it"));
    EXPECT_TRUE(TakeError("Icing2.png is damaged; the game goes on without it"));
    // The sprinkles were never added, so their picture is not looked for.
    EXPECT_FALSE(WasLogged("Sprinkles"));
}

TEST_F(CakeRecordTest, TreatsKeepTheirPlaceSizeAndTurnAcrossARestart) {
    // The second treat sets neither angle nor scale, so the default values make the trip through
    // the save too.
    const std::vector<CakeTreat> treats = {
        {.itemId = "Cherry",
         .localPosition = {-42.5f, 18.0f, -0.04f},
         .angle = 15.0f,
         .localScale = {1.3f, 1.3f, 1.0f}},
        {.itemId = "Macaron", .localPosition = {60.0f, -6.25f, -0.02f}},
    };
    {
        auto record = DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject2");
        record->SetCakeType("CakeStar");
        record->SetEated(false);
        record->SetTreats(treats);
        DataManager::Instance().SaveDataToDisk();
    }
    Restart();
    DataManager::Instance().Initialize();
    auto record = DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject2");
    ASSERT_TRUE(record);
    // Compares the treats in order and field by field, so a save that lost digits of -0.04 or 1.3
    // would show here.
    EXPECT_EQ(record->Treats(), treats);

    // A record saved before treats were kept has none; a damaged treat is dropped and the others stay.
    LooseTable older = *record->GetHashtable();
    older.Remove(CakeEntityData::TREATS_KEY);
    CakeEntityData fromOlder;
    fromOlder.LoadAttributes(older);
    // The cake type still loads, so a table without treats is accepted as a whole and only the
    // list is empty.
    EXPECT_EQ(fromOlder.CakeType(), "CakeStar");
    EXPECT_TRUE(fromOlder.Treats().empty());

    LooseTable damaged = *record->GetHashtable();
    // The bare text is not a table and the second entry has no ItemId, so both are dropped. Mint
    // stays: its X, given as the text 12.5, is read as a number, and its Angle, given as true, is
    // left at the default.
    damaged.Set(CakeEntityData::TREATS_KEY,
                Boxed(MakeList({Boxed("Cherry"), Boxed(MakeTable({{"X", 5.0}})),
                                Boxed(MakeTable({{"ItemId", "Mint"}, {"X", "12.5"}, {"Angle", true}}))})));
    CakeEntityData fromDamaged;
    fromDamaged.LoadAttributes(damaged);
    ASSERT_EQ(fromDamaged.Treats().size(), 1u);
    EXPECT_EQ(fromDamaged.Treats().front(), (CakeTreat{.itemId = "Mint", .localPosition = {12.5f, 0.0f, 0.0f}}));
}

TEST_F(CakeRecordTest, TheNextCakePlaceIsAlwaysTheFirstOnASmallDevice) {
    auto counter =
        DataManager::Instance().GetPersistentData<EatableCakeEntitiesData>(EatableCakeEntitiesData::RECORD_KEY);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->NextEatableCakeIndex(), 0);
    counter->SetNextEatableCakeIndex(2);
    EXPECT_EQ(counter->NextEatableCakeIndex(), 2);
    // A separate object is filled from the table, so the 2 is shown to pass through the saved
    // form.
    EatableCakeEntitiesData loaded;
    loaded.LoadAttributes(*counter->GetHashtable());
    EXPECT_EQ(loaded.NextEatableCakeIndex(), 2);

    Restart();
    // The loaded record held 2 a moment ago and now answers 0 without being loaded again, so the
    // memory of the device is looked at when the index is asked for.
    DeviceFacts::Current().memoryMegabytes = 512;
    EXPECT_EQ(loaded.NextEatableCakeIndex(), 0);
}

TEST_F(CakeRecordTest, ThePayoffWaitsForTheCenterpieceAndEndsWithoutAnimations) {
    auto& payoff = Spawn<MinigamePayoffSequence>(R"(<object name="Payoff">
        <MinigamePayoffSequence m_MoveToAnchor="Anchor" m_MovementDuration="1"/>
        <object name="Anchor" position="0,50,-5"/></object>)");
    SceneObject& cake = Spawn(R"(<object name="Cake" position="0,50,0"/>)");
    payoff.SetCenterpiece(cake.GetTransform());
    // A count and not a flag, so a callback that came twice would be noticed.
    int ended = 0;
    payoff.Play(Callback<>::Unowned([&ended] { ++ended; }));
    // The movement is set to last 1 second: at 0.8 the end has not been called, and at 1.2 it has
    // been called once. The sequence has no animations, so nothing further delays the end.
    RunSeconds(0.8f);
    EXPECT_EQ(ended, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(ended, 1);
}

} // namespace
