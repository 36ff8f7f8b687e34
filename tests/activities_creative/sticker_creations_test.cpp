/*
 * Saves sticker creations into numbered slots on disk and reads them back. A test puts the layout
 * and pictures into StickerGameCreationData, asks for a save and runs frames so the files get
 * written, then looks at the result through CreationPersistencyManager. Used slots run from 0
 * without a gap, and a limited number of them exists. The data being saved is shared through
 * static calls, so tests that check loading first overwrite what is in memory.
 */
#include "activities_creative/stickers/creation_persistency_manager.h"
#include "activities_creative/stickers/sticker_game_creation_data.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

using Slots = CreationPersistencyManager;

class StickerCreationsTest : public EngineTest {
protected:
    static std::shared_ptr<Texture> Picture(int width, int height, Color32 colour) {
        return std::make_shared<Texture>(Image(width, height, colour));
    }

    /// Saves a creation whose layout names it, and lets the writes happen.
    static bool SaveCreation(const std::string& name, bool removeOlderIfFull = true) {
        StickerGameCreationData::SetCreationAsXML("<Stickers name='" + name + "'/>");
        return StickerGameCreationData::SaveDataInFirstEmptyCreationSlot(removeOlderIfFull);
    }

    // Stops at the first slot without a directory, so a gap in the numbering would hide the slots
    // behind it and make the list too short.
    static std::vector<std::string> SavedNames() {
        std::vector<std::string> names;
        for (int slot = 0; Slots::IsCreationDirectoryExisting(slot); ++slot) {
            names.push_back(Slots::GetCreationXML(slot));
        }
        return names;
    }

    static std::string Layout(const std::string& name) { return "<Stickers name='" + name + "'/>"; }
};

TEST_F(StickerCreationsTest, ASlotHoldsTheLayoutAndBothPicturesAndReadsBackTheThumbnail) {
    StickerGameCreationData::SetBackgroundTexture(Picture(8, 6, {255, 181, 46, 255}));
    // Alpha 128 goes in here, and 255 is expected after loading.
    StickerGameCreationData::SetCreationThumbnailAsTexture(Picture(4, 3, {34, 174, 176, 128}));
    StickerGameCreationData::SetCreationAsXML(Layout("Garden"));
    ASSERT_TRUE(StickerGameCreationData::SaveDataInFirstEmptyCreationSlot(false));
    RunFrames(2);

    // Only the path is checked for slot 3; the save above goes to slot 0.
    EXPECT_EQ(Slots::GetCreationXMLFilePath(3),
              Folders::PersistentData() / "StickerGame" / "Creations" / "3" / "CreationXML.xml");
    EXPECT_EQ(Slots::GetCreationXML(0), Layout("Garden"));
    EXPECT_TRUE(Files::Exists(Slots::GetCreationBackgroundFilePath(0)));

    // Pictures and layout are both reset, so whatever is compared below must have come from disk.
    StickerGameCreationData::Clear();
    StickerGameCreationData::SetCreationAsXML("");
    ASSERT_TRUE(StickerGameCreationData::LoadDataFromLastCreationSlot());
    // The thumbnail is 4 wide and the background 8, so the widths show that neither picture was
    // loaded in place of the other.
    const std::shared_ptr<Texture> loaded = StickerGameCreationData::CreationAsTexture();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 4);
    // Saved pictures are opaque.
    EXPECT_EQ(loaded->Pixels().Pixel(0, 0), (Color32{34, 174, 176, 255}));
    EXPECT_EQ(StickerGameCreationData::BackgroundTexture()->Width(), 8);
    EXPECT_EQ(StickerGameCreationData::CreationAsXML(), Layout("Garden"));
}

TEST_F(StickerCreationsTest, SavingWithoutABackgroundDeletesTheOldOne) {
    StickerGameCreationData::SetBackgroundTexture(Picture(8, 6, {255, 181, 46, 255}));
    StickerGameCreationData::SaveData(0);
    RunFrames(2);
    ASSERT_TRUE(Files::Exists(Slots::GetCreationBackgroundFilePath(0)));

    // Without this the first background would still be in memory and would be written again, and
    // the file would rightly stay.
    StickerGameCreationData::Clear();
    StickerGameCreationData::SaveData(0);
    RunFrames(2);
    EXPECT_FALSE(Files::Exists(Slots::GetCreationBackgroundFilePath(0)));
    EXPECT_TRUE(Files::Exists(Slots::GetCreationXMLFilePath(0)));
}

// No frame runs between the two saves, so the second must find slot 0 taken even if the first has
// not been written yet.
TEST_F(StickerCreationsTest, TwoSavesInOneFrameTakeTwoSlots) {
    SaveCreation("First");
    SaveCreation("Second");
    RunFrames(2);
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{Layout("First"), Layout("Second")}));
}

TEST_F(StickerCreationsTest, ASaveOutlivesTheSceneItWasAskedIn) {
    Provide("Scenes/CreationsElsewhere.xml", "<scene/>");
    SaveCreation("Kept");
    // Loading in Single mode replaces the scene before a frame has run, so a write tied to an
    // object of the old scene would be lost.
    ASSERT_NE(Scenes::LoadNow("Scenes/CreationsElsewhere", eSceneLoadMode::Single), nullptr);
    RunFrames(2);
    EXPECT_EQ(SavedNames(), std::vector<std::string>{Layout("Kept")});
}

// Twelve creations fill slots 0 to 11. Without leave to remove, the next save returns false and
// changes nothing. With it, creation 0 goes, 1 moves to slot 0, 11 moves to slot 10 and the new
// one takes slot 11.
TEST_F(StickerCreationsTest, AThirteenthCreationDropsTheOldestOrIsRefused) {
    for (int index = 0; index < Slots::MAX_CREATIONS; ++index) {
        ASSERT_TRUE(SaveCreation(std::to_string(index)));
        RunFrames(2);
    }
    // When no slot is free the answer is one past the last valid index, so a caller must compare
    // it with MAX_CREATIONS before use.
    EXPECT_EQ(Slots::GetFirstEmptyCreationSlot(), Slots::MAX_CREATIONS);

    EXPECT_FALSE(SaveCreation("Refused", false));
    RunFrames(2);
    EXPECT_EQ(Slots::GetCreationXML(11), Layout("11"));

    EXPECT_TRUE(SaveCreation("Newest"));
    RunFrames(2);
    const std::vector<std::string> names = SavedNames();
    ASSERT_EQ(names.size(), 12U);
    EXPECT_EQ(names.front(), Layout("1"));
    EXPECT_EQ(names[10], Layout("11"));
    EXPECT_EQ(names.back(), Layout("Newest"));
    EXPECT_EQ(Slots::GetLastCreationSlot(), 11);
}

TEST_F(StickerCreationsTest, DeletingASlotMovesTheLaterOnesDown) {
    for (int index = 0; index < 7; ++index) {
        SaveCreation(std::to_string(index));
    }
    RunFrames(2);
    // Slots 5 and 6 move to 4 and 5, which leaves no directory for slot 6.
    Slots::DeleteCreationToDisk(4);
    EXPECT_EQ(SavedNames(),
              (std::vector<std::string>{Layout("0"), Layout("1"), Layout("2"), Layout("3"), Layout("5"), Layout("6")}));
    EXPECT_FALSE(Slots::IsCreationDirectoryExisting(6));
    // Slot 9 is not in use, so this changes nothing and the last slot is still 5.
    Slots::DeleteCreationToDisk(9);
    EXPECT_EQ(Slots::GetLastCreationSlot(), 5);
}

TEST_F(StickerCreationsTest, NothingSavedLoadsNothingAndKeepsTheCreation) {
    // MAX_CREATIONS also stands for no last slot when nothing is saved.
    EXPECT_EQ(Slots::GetLastCreationSlot(), Slots::MAX_CREATIONS);
    StickerGameCreationData::SetCreationAsXML(Layout("InMemory"));
    // A failed load returns false and leaves the layout in memory as it was.
    EXPECT_FALSE(StickerGameCreationData::LoadDataFromLastCreationSlot());
    EXPECT_EQ(StickerGameCreationData::CreationAsXML(), Layout("InMemory"));
    EXPECT_EQ(Slots::GetCreationThumbnailTexture2D(0), nullptr);
    EXPECT_EQ(Slots::GetCreationXML(0), "");
}

TEST_F(StickerCreationsTest, AFailedWriteIsLogged) {
    // A file where the slot's folder belongs makes the folder impossible to create.
    Files::Write(Slots::GetCreationDirectoryPath(0).parent_path() / "0", "in the way");
    SaveCreation("Blocked");
    RunFrames(2);
    EXPECT_TRUE(TakeError("was not saved"));
    // The result is ignored, so the test passes whether or not this second message was logged.
    TakeError("cannot be made");
}

} // namespace
