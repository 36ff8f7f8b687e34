/*
 * Checks how DataManager turns typed records into text, keeps that text in the SaveManager under
 * DataSaveKey and rebuilds the records in the next run. Tests create or change records, or store
 * the text directly, then relaunch and look at what came back. Record classes have to be
 * registered before Initialize reads the stored text, so the fixture does both again after each
 * restart.
 */
#include "persistence/records/data_manager.h"

#include <gmock/gmock.h>

#include "persistence/save/save_manager.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "support/engine_test.h"
#include "worldmap_inhabitants/progression/meter_entity_data.h"
#include "worldmap_inhabitants/progression/progression_meter_entity_data.h"

namespace {

// A record with one boxed value, which can hold text as well as something that JSON cannot
// express. Both overrides call ObjectData first; without that, whatever the base keeps among the
// attributes would be lost.
struct Jar : ObjectData {
    void SaveAttributes(LooseTable& attributes) const override {
        ObjectData::SaveAttributes(attributes);
        attributes.Set("Content", content);
    }

    void LoadAttributes(const LooseTable& attributes) override {
        ObjectData::LoadAttributes(attributes);
        content = attributes.Get("Content");
    }

    Boxed content;
};

// Adds nothing but a type of its own, to tell whether a record comes back as its exact class or
// just as a Jar.
struct BigJar : Jar {};

} // namespace

class DataManagerTest : public EngineTest {
protected:
    DataManagerTest() { Start(); }

    static DataManager& Records() { return DataManager::Instance(); }

    static void Start() {
        // The registered name is what gets stored, and it need not match the C++ name. It also
        // begins the key of a record that a typed lookup creates.
        RecordTypes::Add<Jar>("Pantry.Jar");
        RecordTypes::Add<BigJar>("BigJar");
        Records().Initialize();
    }

    void Relaunch() {
        Restart();
        Start();
    }
};

TEST_F(DataManagerTest, OnlyWrittenRecordsComeBackAndEachAsItsOwnClass) {
    // No such record exists yet, so the typed lookup makes one and stores it under class name and
    // id, "Pantry.Jar_X".
    Records().GetPersistentData<Jar>("X")->content = "honey";
    Records().CreatePersistentData<BigJar>("Big");
    Records().SaveDataToDisk();
    // Created after the save, so the next run must not know it.
    Records().CreatePersistentData<Jar>("Unsaved");
    Relaunch();

    EXPECT_EQ(Records().GetPersistentData<Jar>("X")->content, "honey");
    // Keys are listed by exact class: the BigJar is left out here, although the next line can
    // fetch it as a Jar. The reverse fails, since a Jar is no BigJar.
    EXPECT_EQ(Records().GetPersistentDataKeysOfType<Jar>(), std::vector<std::string>{"Pantry.Jar_X"});
    EXPECT_NE(Records().GetPersistentData<Jar>("Big"), nullptr);
    EXPECT_EQ(Records().GetPersistentData<BigJar>("Pantry.Jar_X"), nullptr);
    EXPECT_EQ(Records().GetPersistentData("Unsaved"), nullptr);
    EXPECT_TRUE(TakeError("Could not load the entity named Unsaved"));

    // No save follows, so the removal itself has to reach the stored text.
    Records().ClearData("Big");
    Relaunch();
    EXPECT_TRUE(Records().GetPersistentDataValuesOfType<BigJar>().empty());
}

TEST_F(DataManagerTest, EntriesThatMakeNoSenseAreSkipped) {
    // Entry a is no object, b names no class and c names an unregistered one. Just d can be
    // rebuilt, and the others must not stop it.
    SaveManager::Instance().Save("DataSaveKey", R"({"a": 1, "b": {"IDKey": "b"}, "c": {"DataClassType": "Gone"},
                                                    "d": {"DataClassType": "BigJar", "IDKey": "Kept"}})");
    Relaunch();
    EXPECT_EQ(Records().GetPersistentDataKeysOfType<BigJar>(), std::vector<std::string>{"Kept"});
}

TEST_F(DataManagerTest, OfTwoRecordsWithOneIdTheOneStoredUnderItIsWritten) {
    // Impostor and Jam now both claim the id Jam; the record whose key equals the id is written
    // and the other is reported. Old has no rival for its new id, so it is written and comes back
    // under Renamed.
    Records().CreatePersistentData<Jar>("Impostor")->SetID("Jam");
    Records().CreatePersistentData<Jar>("Jam")->content = "real";
    Records().CreatePersistentData<Jar>("Old")->SetID("Renamed");
    Records().SaveDataToDisk();
    EXPECT_TRUE(TakeError("Impostor"));
    Relaunch();

    EXPECT_EQ(Records().GetPersistentData<Jar>("Jam")->content, "real");
    EXPECT_EQ(Records().GetPersistentDataKeysOfType<Jar>(), (std::vector<std::string>{"Jam", "Renamed"}));
}

TEST_F(DataManagerTest, AFailedEncodingKeepsWhatWasSavedBefore) {
    const auto jar = Records().CreatePersistentData<Jar>("Jam");
    jar->content = "plum";
    Records().SaveDataToDisk();
    // A Vector2 cannot be encoded, so the second save fails as a whole and the text with "plum"
    // must stay in place.
    jar->content = Vector2();
    Records().SaveDataToDisk();
    EXPECT_TRUE(TakeError("no JSON form"));
    Relaunch();
    EXPECT_EQ(Records().GetPersistentData<Jar>("Jam")->content, "plum");
}

TEST_F(DataManagerTest, TheMapsRecordsAreSavedUnderTheClassNamesThatEarlierSavesHold) {
    Records().CreatePersistentData<WorldMap::Entities::MeterEntityData>("Meter");
    Records().CreatePersistentData<WorldMap::Entities::ProgressionMeterEntityData>("Hearts");
    Records().CreatePersistentData<CakeEntityData>("Cake");
    Records().SaveDataToDisk();
    const std::string saved = SaveManager::Instance().Load("DataSaveKey", "");
    // The names are spelled with dots, not with the :: of C++. Renaming a class here or in its
    // registration would cut it off from records saved earlier.
    for (const char* classType :
         {"WorldMap.Entities.MeterEntityData", "WorldMap.Entities.ProgressionMeterEntityData", "CakeEntityData"}) {
        EXPECT_THAT(saved, testing::HasSubstr(fmt::format(R"("DataClassType":"{}")", classType)));
    }
    Relaunch();
    EXPECT_NE(Records().GetPersistentData<WorldMap::Entities::MeterEntityData>("Meter"), nullptr);
}
