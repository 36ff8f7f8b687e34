/*
 * Covers where saved values live and what becomes of them when files are edited, damaged,
 * unreadable or left by an older format. Plain values go to the preferences; keys declared as
 * encrypted go to a signed file with a backup, or to encrypted preferences when neither file can
 * be used. Tests quit the game, alter its files or set a disk fault, restart, and read the values
 * back. The last tests follow the private id through the places in which it may be stored.
 */
#include "persistence/save/save_manager.h"

#include <thread>

#include "engine/base/strings.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/disk_faults.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "persistence/cloud/persistent_data.h"
#include "persistence/save/encrypted_preferences.h"
#include "persistence/save/invalid_signature_exception.h"
#include "persistence/save/save_manager_settings.h"
#include "persistence/save/signed_save_file.h"
#include "support/engine_test.h"

class SaveManagerTest : public EngineTest {
protected:
    static SaveManager& Saves() { return SaveManager::Instance(); }

    // Which keys are encrypted is known to the running manager and not carried over by a restart,
    // so tests declare the key again in the new run. Declaring it also moves a plain value into
    // the signed file.
    static SaveManager& WithSecureCoins() {
        Saves().AddEncryptedKey("Coins");
        return Saves();
    }

    // The extension selects the signed file, its backup, or the two files of the legacy format;
    // the folder selects internal or external storage.
    Files::Path SaveFile(const std::string& extension, const std::string& folder = "files") const {
        return DataFolder() / folder / "SaveManager" / ("appSaveFile" + extension);
    }

    // Changes 42 to 99 without signing again. It counts on the file having no space after the
    // colon.
    void Cheat(const std::string& extension) const {
        Files::Write(SaveFile(extension), Strings::Replace(Files::ReadBytes(SaveFile(extension)), ":42", ":99"));
    }

    // Quitting writes the signed file and its backup. The game is then stopped, so a test can
    // alter both before Restart reads them.
    void QuitWith42Coins() {
        WithSecureCoins().Save("Coins", 42);
        Quit();
    }

    /// Starts again on the data folder as it is now, as if the game had been killed: no quit hook writes anything.
    /// Writes under way land first, as they may on a device; one cut short is the kill test's to try.
    void KillAndRestart() {
        Preferences::AwaitWrites();
        Saves().AwaitWrites();
        // The copy is taken before Quit, whose hooks would write the latest values, and is put
        // back after it. The new run thus starts from the state before those writes.
        const Files::Path killed = DataFolder().string() + ".killed";
        std::filesystem::remove_all(killed);
        std::filesystem::copy(DataFolder(), killed, std::filesystem::copy_options::recursive);
        Quit();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::rename(killed, DataFolder());
        Restart();
    }
};

TEST_F(SaveManagerTest, EveryKindOfValueSurvivesARestart) {
    EXPECT_TRUE(Saves().IsFirstLaunch());
    // Declared before the first save, so these values go straight to the signed file and must not
    // show up in the preferences.
    for (const char* key : {"Secure.Real", "Secure.Text", "Secure.Infinite"}) {
        Saves().AddEncryptedKey(key);
    }
    for (const std::string prefix : {"Plain.", "Secure."}) {
        Saves().Save(prefix + "Real", 0.1f);
        Saves().Save(prefix + "Text", "crème \"brûlée\" 🎂");
    }
    Saves().Save("Secure.Infinite", INFINITY);
    Saves().Save("Negative", -1);
    Saves().SetIsFTUX(false);
    Restart();

    for (const std::string prefix : {"Plain.", "Secure."}) {
        EXPECT_EQ(Saves().Load(prefix + "Real", 0.0f), 0.1f);
        EXPECT_EQ(Saves().Load(prefix + "Text", ""), "crème \"brûlée\" 🎂");
    }
    EXPECT_FALSE(Preferences::HasKey("Secure.Text"));
    // Infinity does not come back from the file, and the caller's default is returned instead.
    EXPECT_EQ(Saves().Load("Secure.Infinite", 3.0f), 3.0f);
    // A stored -1 reads as false although it is not zero. The default is true, so the answer must
    // come from the stored value.
    EXPECT_FALSE(Saves().Load("Negative", true));
    EXPECT_FALSE(Saves().IsFTUX());
    EXPECT_FALSE(Saves().IsFirstLaunch());
}

TEST_F(SaveManagerTest, OverridesWinUnlessTheyDoNotConvert) {
    Provide("Configs/SaveManager.json", R"({"SaveManagerOverrides": {"Half": 2.5, "Word": "abc"}})");
    Saves().Save("Half", 7);
    Saves().Save("Word", 7);
    // The override of 2.5 hides the saved 7 and reads as 2 where an int is wanted. "abc" converts
    // to no number, so it is logged and the saved value counts.
    EXPECT_EQ(Saves().Load("Half", 0), 2);
    EXPECT_EQ(Saves().Load("Half", 0.0f), 2.5f);
    EXPECT_EQ(Saves().Load("Word", 0), 7);
    EXPECT_TRUE(WasLogged("Override Word is invalid!"));
}

TEST_F(SaveManagerTest, AKeyMovesIntoTheSignedFileAndBackOut) {
    Saves().Save("Coins", 42);
    // Declaring the key moves the value: it is readable as before, gone from the preferences and
    // present in the signed file.
    EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 42);
    EXPECT_FALSE(Preferences::HasKey("Coins"));
    EXPECT_TRUE(Strings::Contains(Files::ReadText(SaveFile(".ssf")), R"("Coins":42)"));

    Saves().Remove("Coins");
    EXPECT_FALSE(Saves().ContainsKey("Coins"));
    // Removing the key also ended its declaration, so the next save lands in the plain
    // preferences.
    Saves().Save("Coins", 1);
    EXPECT_EQ(Preferences::GetInt("Coins"), 1);
}

TEST_F(SaveManagerTest, AnUndeclaredKeyOfTheSignedFileIsSavedWhereItIsRead) {
    QuitWith42Coins();
    Restart();
    // The file still holds 42, but a key that has not been declared in this run does not count as
    // present.
    EXPECT_FALSE(Saves().ContainsKey("Coins"));
    Saves().Save("Coins", 43);
    EXPECT_EQ(Saves().Load("Coins", 0), 43);
    // Both the new 43 and the 42 in the signed file must go, or the older value would surface
    // again.
    Saves().Remove("Coins");
    EXPECT_EQ(Saves().Load("Coins", 0), 0);
}

TEST_F(SaveManagerTest, QueuedSavesAreAppliedOneAFrameAndAllAtQuit) {
    // The thread is joined before a frame runs, so all three saves are queued in order. One frame
    // applies the 1; quitting within Restart applies the rest, and 3 is what remains.
    std::thread([&saves = Saves()] {
        for (const int count : {1, 2, 3}) {
            saves.SaveThreadSafe("Count", count);
        }
    }).join();
    RunFrames();
    EXPECT_EQ(Saves().Load("Count", 0), 1);
    Restart();
    EXPECT_EQ(Saves().Load("Count", 0), 3);
}

TEST_F(SaveManagerTest, AKilledGameKeepsWhatWasWrittenAndNoHalfWrittenFile) {
    // A value of the preferences reaches the disk on its own; the signed file, and what other threads queued, on pause.
    Saves().Save("Hearts", 3);
    // Gives the preferences time to be written without a pause or a quit.
    RunSeconds(1.0f);
    KillAndRestart();
    EXPECT_EQ(Saves().Load("Hearts", 0), 3);

    WithSecureCoins().Save("Coins", 42);
    std::thread([&saves = Saves()] { saves.SaveThreadSafe("Rides", 2); }).join();
    // Pausing is what writes the signed file and the queued Rides; the kill right after it leaves
    // no other chance.
    App().SetPaused(true);
    // A write that the kill cut short leaves only its draft, beside the whole file.
    Files::Path draft = SaveFile(".ssf");
    // concat changes the path itself, so from here on draft names the half-written file and not
    // the save file.
    Files::Write(draft.concat(".77.tmp"), R"({"Signed": {"Ver)");
    KillAndRestart();
    EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 42);
    EXPECT_EQ(Saves().Load("Rides", 0), 2);

    Saves().Save("Coins", 43);
    Saves().Save();
    Saves().AwaitWrites();
    for (const Files::Path& file : Files::ListDeep(DataFolder())) {
        // The planted draft carries another number in its name and is left alone; the game's own
        // writes must leave none behind.
        EXPECT_FALSE(file.string().ends_with(".tmp") && file != draft) << file;
    }
}

TEST_F(SaveManagerTest, TheBackupReplacesAnEditedDamagedOrMissingFile) {
    // A file that is there but cannot be trusted is reported; a missing one is simply replaced.
    const std::pair<std::function<void()>, bool> mishaps[] = {
        {[&] { Cheat(".ssf"); }, true},
        {[&] { Files::Write(SaveFile(".ssf"), "{\"Sig"); }, true},
        {[&] { Files::Write(SaveFile(".ssf"), R"({"Signed": 5})"); }, true},
        {[&] { Files::Delete(SaveFile(".ssf")); }, false},
        // Last: a folder cannot be replaced, so the backup stays the file from then on.
        {[&] {
             Files::Delete(SaveFile(".ssf"));
             Files::CreateFolder(SaveFile(".ssf"));
         },
         true}};
    for (const auto& [mishap, isReported] : mishaps) {
        // Saves and quits anew for each mishap, so that one round's damage is repaired before the
        // next begins.
        QuitWith42Coins();
        mishap();
        Restart();
        EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 42);
        // The error is taken in each round, so the one for the deleted file cannot be confused
        // with a message from an earlier round.
        EXPECT_EQ(static_cast<bool>(TakeError("was damaged; the game goes on from its backup")), isReported);
    }
}

TEST_F(SaveManagerTest, WithBothFilesEditedSecureKeysUseEncryptedPreferences) {
    QuitWith42Coins();
    Cheat(".ssf");
    Cheat(".ssfbackup");
    Restart();
    // The edited 99 is refused in both files, so the default is returned.
    EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 0);
    Saves().Save("Coins", 5);
    // Said once in this run, and again in the next, where the file is still damaged.
    EXPECT_TRUE(TakeError("is damaged and has no sound backup"));
    Restart();
    EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 5);
    EXPECT_TRUE(TakeError("is damaged and has no sound backup"));
    // The save went here because the signed file could not be used, and the number is kept as
    // text.
    EXPECT_EQ(EncryptedPreferences::GetValue("Coins"), "5");
}

TEST_F(SaveManagerTest, ASaveFileTheDiskWillNotGiveComesFromItsBackupOrIsLeftAsItIs) {
    QuitWith42Coins();
    Restart();
    // The manager reads its file when it is first used, so the fault must be set after Restart and
    // before WithSecureCoins.
    DiskFaults::Current().FailFile(SaveFile(".ssf"), eDiskError::NO_PERMISSION, "open");
    EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 42);
    EXPECT_TRUE(TakeError("could not be read (Permission denied); the game goes on from its backup"));

    // With neither to be had, nothing is written over them, however much the child plays.
    Quit();
    // Serves for both comparisons at the end, as the file and its backup hold the same bytes.
    const std::string kept = Files::ReadBytes(SaveFile(".ssf"));
    Restart();
    DiskFaults::Current().FailFile(SaveFile(".ssf"), eDiskError::INPUT_OUTPUT, "read");
    DiskFaults::Current().FailFile(SaveFile(".ssfbackup"), eDiskError::INPUT_OUTPUT, "read");
    WithSecureCoins().Save("Coins", 5);
    Saves().Save();
    Saves().AwaitWrites();
    EXPECT_TRUE(TakeError("could not be read (Input/output error), nor its backup; it is left as it is"));
    Quit();
    EXPECT_EQ(Files::ReadBytes(SaveFile(".ssf")), kept);
    EXPECT_EQ(Files::ReadBytes(SaveFile(".ssfbackup")), kept);
}

TEST_F(SaveManagerTest, ASaveFileThatCannotBeWrittenIsSaidOnceAndTheGamePlaysOn) {
    Quit();
    // A folder under the file's name can be neither read nor replaced by a file, which blocks both
    // places for saving.
    Files::CreateFolder(SaveFile(".ssf"));
    Files::CreateFolder(SaveFile(".ssfbackup"));
    Restart();
    // Both values can be read back during the run although neither reaches the signed file. The
    // failed write is reported for the first and kept quiet for the second.
    for (const int coins : {1, 2}) {
        WithSecureCoins().Save("Coins", coins);
        Saves().Save();
        Saves().AwaitWrites();
        EXPECT_EQ(WithSecureCoins().Load("Coins", 0), coins);
        EXPECT_EQ(static_cast<bool>(TakeError("The save file cannot be kept")), coins == 1);
    }
    EXPECT_TRUE(TakeError("is damaged and has no sound backup"));
}

TEST_F(SaveManagerTest, EncryptedPreferencesHideNameAndValue) {
    EncryptedPreferences::SetValue("FavouriteCake", "gâteau");
    const std::string name = EncryptedPreferences::GetHashString("FavouriteCake");
    EXPECT_EQ(EncryptedPreferences::GetValue("FavouriteCake"), "gâteau");
    // The decrypted text has the value between a prefix and the device's identifier.
    EXPECT_EQ(EncryptedPreferences::Decrypt(Preferences::GetString(name)),
              "13gâteau" + DeviceFacts::Current().identifier);

    // Neither text that is no Base64 nor a text that decrypts to the wrong form may pass for a
    // value; the result is empty.
    for (const std::string& stored : {std::string("not Base64"), EncryptedPreferences::Encrypt("short")}) {
        Preferences::SetString(name, stored);
        EXPECT_FALSE(EncryptedPreferences::GetValue("FavouriteCake"));
    }
}

TEST_F(SaveManagerTest, EncryptedPreferenceNamesAreDigestsAndCipherTextIsWholeBlocks) {
    const std::string digest = EncryptedPreferences::GetHash("Coins");
    // The digest has 20 bytes, which makes a name of 40 upper-case hex digits. The name depends on
    // the case of the key.
    ASSERT_EQ(digest.size(), 20U);
    const std::string name = EncryptedPreferences::GetHashString("Coins");
    EXPECT_EQ(name, Encoding::ToUpperHex(digest));
    EXPECT_EQ(name.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_NE(name, EncryptedPreferences::GetHashString("coins"));

    const std::string cipher = EncryptedPreferences::EncryptToByteArray("542");
    // Three characters are padded to one block of 8 bytes. Cut to 7 bytes, the text is no whole
    // block and gives no value.
    EXPECT_EQ(cipher.size(), 8U);
    EXPECT_EQ(EncryptedPreferences::DecryptByteArray(cipher), "542");
    EXPECT_FALSE(EncryptedPreferences::DecryptByteArray(cipher.substr(0, 7)));
    EXPECT_EQ(EncryptedPreferences::Encrypt("542"), Encoding::ToBase64(cipher));
}

TEST_F(SaveManagerTest, ALegacyFileIsMigratedOnlyOnce) {
    const Files::Path legacy = SaveFile(".osesf", "shared/files");
    // A completion value of 0 in the old file means that the first-time phase is over.
    Files::Write(legacy, R"({"FTUX_COMPLETION": 0, "Coins": 7})");
    Files::Write(SaveFile(".sfh", "shared/files"), "hash");
    EXPECT_FALSE(Saves().IsFTUX());
    EXPECT_EQ(Saves().Load("Coins", 0), 7);
    // Once its values are taken, the legacy file goes together with its hash.
    EXPECT_TRUE(Files::List(legacy.parent_path()).empty());

    QuitWith42Coins();
    // The old file turns up again after the migration. Its 7 must not replace the 42 saved since.
    Files::Write(legacy, R"({"Coins": 7})");
    Restart();
    EXPECT_EQ(Saves().Load("Coins", 0), 42);
}

TEST_F(SaveManagerTest, AnEmptyLegacyFileGoesButADamagedOneIsKeptAndTakesNothing) {
    QuitWith42Coins();
    // An empty file has nothing to take over, so it and its hash are deleted and the saved value
    // stands.
    Files::Write(SaveFile(".osesf"), "");
    Files::Write(SaveFile(".sfh"), "hash");
    Restart();
    EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 42);
    EXPECT_FALSE(Files::Exists(SaveFile(".osesf")));
    EXPECT_FALSE(Files::Exists(SaveFile(".sfh")));
    Quit();

    // JSON that breaks off cannot be taken over. Unlike the empty file it is kept, with its hash,
    // and the current save is left untouched.
    Files::Write(SaveFile(".osesf"), "{\"Coins\": ");
    Files::Write(SaveFile(".sfh"), "hash");
    Restart();
    EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 42);
    EXPECT_EQ(Files::ReadText(SaveFile(".osesf")), "{\"Coins\": ");
    EXPECT_TRUE(Files::Exists(SaveFile(".sfh")));
}

TEST_F(SaveManagerTest, ALegacyFileTheDiskWillNotGiveIsKeptAndItsExternalCopyRead) {
    QuitWith42Coins();
    Files::Write(SaveFile(".osesf"), R"({"Coins": 7})");
    Restart();
    // The old file exists but its content cannot be read, so it is neither taken over nor deleted.
    DiskFaults::Current().FailFile(SaveFile(".osesf"), eDiskError::INPUT_OUTPUT, "read");
    EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 42);
    Quit();
    EXPECT_TRUE(Files::Exists(SaveFile(".osesf")));

    // With the internal file still unreadable, the external copy is used and its 8 replaces the
    // 42. That copy is then deleted, while the unread one stays.
    Files::Write(SaveFile(".osesf", "shared/files"), R"({"Coins": 8})");
    Restart();
    DiskFaults::Current().FailFile(SaveFile(".osesf"), eDiskError::INPUT_OUTPUT, "read");
    EXPECT_EQ(WithSecureCoins().Load("Coins", 0), 8);
    EXPECT_FALSE(Files::Exists(SaveFile(".osesf", "shared/files")));
    EXPECT_TRUE(Files::Exists(SaveFile(".osesf")));
}

TEST_F(SaveManagerTest, TheSignatureCoversSortedKeysAndTheOwnersSalt) {
    // The second argument is the owner's salt, which becomes part of the signed text.
    SignedSaveFile file(SaveFile(".ssf"), {"device"});
    file.SetSignedData({{"b", true}, {"A", 0.5f}, {"a", 2}});
    file.Save();

    const SaveManagerSettings::Salts salts = SaveManagerSettings::Current()->SignedFileSalts();
    // Keys are set as b, A, a but signed as a, A, b, each followed by its value: "a2", "A0.5",
    // "bTrue". The owner's "device" comes next, all between the prefix and suffix of the settings.
    const std::string digest = Crypto::Sha256(salts.prefix + "2a2A0.5bTruedevice" + salts.suffix);
    try {
        SignedSaveFile(SaveFile(".ssf"), {"another device"}).Load();
        // Reached just when Load does not throw, which would mean that another owner's salt was
        // accepted.
        FAIL();
    } catch (const InvalidSignatureException& error) {
        EXPECT_EQ(error.ExpectedSignature(), digest);
    }

    // A value without a JSON form makes the save throw, and the object no longer counts as trusted
    // afterwards.
    file.Save("Odd", Vector2());
    EXPECT_THROW(file.Save(), FileError);
    EXPECT_FALSE(file.IsTrusted());
}

TEST_F(SaveManagerTest, OnlyAVersionOneFileWithNumbersIsSignedAnew) {
    SignedSaveFile file(SaveFile(".ssf"), {});
    // The signature does not fit, and the text value rules out the exception made for version 1.
    Files::Write(file.FilePath(), R"({"Signed": {"Version": 1, "Data": {"A": "text"}}, "Signature": "?"})");
    EXPECT_THROW(file.Load(), InvalidSignatureException);

    Files::Write(file.FilePath(), R"({"Signed": {"Version": 1, "Data": {"A": 5}}, "Signature": "?"})");
    // With numbers alone the version 1 file is accepted in spite of its signature and written
    // again at once. A second object can therefore load it as version 2 with a signature that
    // fits.
    file.Load();
    SignedSaveFile rewritten(file.FilePath(), {});
    rewritten.Load();
    EXPECT_EQ(rewritten.Version(), 2);
    EXPECT_EQ(rewritten.Load("A", 0), 5);
}

TEST_F(SaveManagerTest, ThePrivateIdIsMadeOnceAndNeverLogged) {
    PersistentData::LoadData({});
    const std::string id = PersistentData::PrivateId();
    EXPECT_EQ(id.size(), 36);
    EXPECT_TRUE(PersistentData::NewPrivateId());

    PersistentData::SavePublicId("LGA-7");

    Restart();
    PersistentData::LoadData({});
    EXPECT_EQ(PersistentData::PrivateId(), id);
    EXPECT_EQ(PersistentData::PublicId(), "LGA-7");
    EXPECT_FALSE(PersistentData::NewPrivateId());
    // One line for each of the two LoadData calls, with a fixed phrase where the id would stand.
    EXPECT_EQ(CountLogged("-CloudSaving- Loaded Private ID is: (kept out of the log)"), 2);
    EXPECT_TRUE(WasLogged("-CloudSaving- Loaded Public ID is: (kept out of the log)"));
    EXPECT_FALSE(WasLogged(id));
    EXPECT_FALSE(WasLogged("LGA-7"));
}

TEST_F(SaveManagerTest, ANetworkRecordWithoutAnIdLeavesANewOneToBeMade) {
    // A record that is a list, one without the member, and one whose id is empty: all three count
    // as having no id.
    for (const char* record : {"[\"OrvikID\"]", "{}", R"({"OrvikID": ""})"}) {
        Saves().Save("OrvikNetwork", record);
        Restart();
        PersistentData::LoadData({});
        EXPECT_EQ(PersistentData::PrivateId().size(), 36) << record;
        EXPECT_TRUE(PersistentData::NewPrivateId()) << record;
        // The id just made is stored under this key; left there, it would be found in the next
        // round and no new one made.
        Saves().Remove("ORVIK_UNIQUE_USER_ID");
    }
}

TEST_F(SaveManagerTest, ThePrivateIdIsTakenOverFromItsOlderPlaces) {
    // The id's own key is still empty here, so the one in the network record is adopted and copied
    // to the preferences.
    Saves().Save("OrvikNetwork", R"({"OrvikID": "from-network"})");
    PersistentData::LoadData({});
    EXPECT_EQ(Preferences::GetString("ORVIK_UNIQUE_USER_ID"), "from-network");

    // Puts the id into the signed file with a value unlike the network record's, to show which one
    // wins.
    Saves().AddEncryptedKey("ORVIK_UNIQUE_USER_ID");
    Saves().Save("ORVIK_UNIQUE_USER_ID", "from-signed-file");
    Restart();
    PersistentData::LoadData({});
    EXPECT_EQ(PersistentData::PrivateId(), "from-signed-file");
    EXPECT_EQ(Preferences::GetString("ORVIK_UNIQUE_USER_ID"), "from-signed-file");
    // Loading has moved the id back to the plain preferences and ended its declaration as an
    // encrypted key.
    EXPECT_FALSE(Saves().ContainsEncryptedKey("ORVIK_UNIQUE_USER_ID"));
}
