/*
 * Checks how a glass of slush is written to and read from a persistent record that DataManager
 * hands out by id. One test sends a record through disk and a restart, one feeds loose attribute
 * tables straight to LoadAttributes, and the last two let a spawned CustomSlushBowl save itself or
 * load what another glass has saved. A glass is given no id when it saves, and the tests look for
 * the result under "SlushGlass0".
 */
#include "core/values/loose_table.h"
#include "persistence/records/data_manager.h"
#include "steps_finishing/slush/custom_slush_bowl.h"
#include "steps_finishing/slush/slush_entity_data.h"
#include "support/engine_test.h"

namespace {

class SlushRecordTest : public EngineTest {
protected:
    static std::shared_ptr<SlushEntityData> Record(const std::string& id) {
        return DataManager::Instance().GetPersistentData<SlushEntityData>(id);
    }
};

TEST_F(SlushRecordTest, ARecordKeepsItsSlushAcrossARestart) {
    {
        // The inner scope lets go of this pointer before the restart, so the checks after it read
        // a record loaded again and not this object.
        auto record = Record("SlushGlass1");
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->IsEmpty());
        record->SetGlassType("Glass_2");
        // The alpha of 0.4 is not kept: the colour is expected back with an alpha of 1.
        record->SetAverageColor({0.25f, 0.5f, 0.75f, 0.4f});
        record->SetStrawType("BendyStraw");
        record->SetIsEmpty(false);
        const TablePtr saved = record->GetHashtable();
        EXPECT_EQ(saved->Get(SlushEntityData::ENTITY_COLOR_GREEN_KEY).ToString(), "0.5");
        DataManager::Instance().SaveDataToDisk();
    }
    Restart();
    DataManager::Instance().Initialize();
    auto record = Record("SlushGlass1");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GlassType(), "Glass_2");
    EXPECT_EQ(record->AverageColor(), (Color{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(record->StrawType(), "BendyStraw");
    EXPECT_FALSE(record->IsEmpty());
}

TEST_F(SlushRecordTest, AColourWrittenWithACommaOrNotAtAllReadsBackSoundly) {
    struct Case {
        std::vector<std::pair<std::string, Boxed>> attributes;
        Color color;
        bool isEmpty;
    };
    // A comma works as the decimal point, so "0,5" gives 0.5. A missing channel gives 0, and a
    // record without an Empty entry counts as empty. The number under GlassType is not taken as a
    // name and leaves the type blank.
    const Case cases[] = {
        {{{"ColorRed", Boxed(std::string("0,5"))}, {"ColorBlue", Boxed(std::string("1"))}, {"Empty", Boxed(false)}},
         {0.5f, 0.0f, 1.0f, 1.0f},
         false},
        {{{"GlassType", Boxed(3)}}, {0.0f, 0.0f, 0.0f, 1.0f}, true},
        {{{"ColorGreen", Boxed(0.25)}, {"Empty", Boxed(std::string("True"))}}, {0.0f, 0.25f, 0.0f, 1.0f}, true},
    };
    for (const Case& test : cases) {
        LooseTable table;
        for (const auto& [key, value] : test.attributes) {
            table.Set(key, value);
        }
        SlushEntityData record;
        record.LoadAttributes(table);
        EXPECT_EQ(record.AverageColor(), test.color);
        EXPECT_EQ(record.IsEmpty(), test.isEmpty);
        EXPECT_EQ(record.GlassType(), "");
    }
}

TEST_F(SlushRecordTest, AGlassSavesItsTemplateAndStrawAndANewSlushWithoutStrawDropsTheEarlierOne) {
    auto& glass = Spawn<CustomSlushBowl>(R"xml(<object name="Glass_1(Clone)"><CustomSlushBowl/>
        <object name="BendyStraw(Clone)"><BoxCollider size="100,100,1"/><BakingTouchableObject/></object></object>)xml");
    RunFrames();
    glass.Save();
    auto record = Record("SlushGlass0");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GlassType(), "Glass_1");
    EXPECT_EQ(record->StrawType(), "BendyStraw");
    EXPECT_FALSE(record->IsEmpty());
    EXPECT_TRUE(record->IsDirty());
    RunFrames(2);

    auto& plain = Spawn<CustomSlushBowl>(R"xml(<object name="Glass_3(Clone)"><CustomSlushBowl/></object>)xml");
    RunFrames();
    plain.Save();
    // The pointer was fetched before this second save, so the new name shows that both glasses
    // write to one shared record.
    EXPECT_EQ(record->GlassType(), "Glass_3");
    EXPECT_EQ(record->StrawType(), "");
    RunFrames(2);
}

TEST_F(SlushRecordTest, AGlassWithoutItsCanvasAndAssemblerSaysSoWhenItLoadsASavedSlush) {
    auto& glass = Spawn<CustomSlushBowl>(R"xml(<object name="Glass_1(Clone)"><CustomSlushBowl/>
        <object name="BendyStraw(Clone)"><BoxCollider size="100,100,1"/><BakingTouchableObject/></object></object>)xml");
    RunFrames();
    glass.Save();
    auto& bare = Spawn<CustomSlushBowl>(R"xml(<object name="Bare"><CustomSlushBowl/></object>)xml");
    RunFrames();
    // Both missing parts are reported by the one call, so the first error does not end the
    // loading.
    bare.LoadGlass("SlushGlass0");
    EXPECT_TRUE(TakeError("Bare: the glass has no slush canvas"));
    EXPECT_TRUE(TakeError("Bare: the glass has no assemble controller"));
}

} // namespace
