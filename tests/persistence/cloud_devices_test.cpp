#include <gmock/gmock.h>

#include "persistence/data_server_fixture.h"
#include "persistence/records/data_manager.h"
#include "persistence/save/save_manager.h"
#include "support/account_loopback.h"

namespace {

using eMischief = AccountLoopback::eMischief;

constexpr const char* PLAYER = "LGA-1";
constexpr const char* METER_AT_THREE =
    R"({"FerrisWheelMeter":{"IDKey":"FerrisWheelMeter",)"
    R"("DataClassType":"WorldMap.Entities.ProgressionMeterEntityData","HeartCount":3}})";
/// What the map writes on a device where nobody has played yet.
constexpr const char* EMPTY_MAP = "{}";

struct Mischief {
    eMischief kind;
    int value;
    /// What the game logs when it is the answer to a read, if anything.
    const char* readError;
};

constexpr Mischief MISCHIEFS[] = {
    {eMischief::GARBAGE, 0, "unable to be deserialized"},
    {eMischief::CUT_SHORT, 0, nullptr},
    {eMischief::ERROR_CODE, 503, nullptr},
    {eMischief::ERROR_CODE, 404, nullptr},
    {eMischief::SLOW, 3, nullptr},
};

} // namespace

/// The game's own key declaration, with cloud saving switched on by the data server for players without an account,
/// and an account server that keeps what it is sent across devices.
class CloudDevicesTest : public DataServerFixture {
protected:
    CloudDevicesTest() {
        const Json cloud = {{"Enabled", true},
                            {"DistributeNewIDs", true},
                            {"BatchTime", 2},
                            {"Url", m_AccountServer.Url("/live/login")}};
        const Json overrides = {{"SaveManagerOverrides", {{"com.orvik.saving.cloud.CloudSavingActive", true}}}};
        Publish({{"CloudSaving", Signed(cloud.dump())}, {"SaveManager", Signed(overrides.dump())}});
    }

    static SaveManager& Saves() { return SaveManager::Instance(); }

    void Launch() {
        Restart();
        StartClient();
        StartModule("Cloud");
        // As the game starts, it loads the map's records.
        DataManager::Instance().Initialize();
    }

    void RunPastBatchTime() {
        RunSeconds(2.5f);
        Settle();
    }

    /// A first device makes progress, and it goes up.
    void PlayOnFirstDevice() {
        Saves().Save("FTUX_COMPLETION", false);
        Saves().Save("DataSaveKey", METER_AT_THREE);
        Saves().Save("MusicEnabled", false);
        Launch();
        Exchange();
        RunPastBatchTime();
        ASSERT_EQ(m_Accounts.StoredText(PLAYER, "Progress", "DataSaveKey"), METER_AT_THREE);
    }

    /// Another device of the same player: a data folder that holds nothing but the public id.
    void MoveToNewDevice() {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            std::filesystem::remove_all(entry.path());
        }
        Restart();
        Saves().Save("CloudSaveId", PLAYER);
    }

    /// The new device starts, and writes its own first values before the cloud has answered.
    void StartNewDevice() {
        Launch();
        Saves().Save("FTUX_COMPLETION", true);
        Saves().Save("DataSaveKey", EMPTY_MAP);
        Exchange();
        RunPastBatchTime();
    }

    void TakeReadErrorOf(const Mischief& mischief) {
        if (mischief.readError != nullptr) {
            EXPECT_TRUE(TakeError(mischief.readError));
        }
    }

    AccountLoopback m_Accounts;
    LoopbackServer m_AccountServer{
        [this](const LoopbackServer::Request& request) { return m_Accounts.Answer(request); }};
};

TEST_F(CloudDevicesTest, ProgressMadeOnOneDeviceAppearsOnAnother) {
    PlayOnFirstDevice();
    MoveToNewDevice();
    StartNewDevice();

    EXPECT_EQ(Saves().Load("DataSaveKey", ""), METER_AT_THREE);
    EXPECT_FALSE(Saves().IsFTUX());
    EXPECT_FALSE(Saves().Load("MusicEnabled", true));
    EXPECT_TRUE(DataManager::Instance().GetPersistentData("FerrisWheelMeter"));
    // What the new device wrote on its own never went up over the cloud's values.
    EXPECT_EQ(m_Accounts.StoredText(PLAYER, "Progress", "DataSaveKey"), METER_AT_THREE);
    EXPECT_EQ(m_Accounts.StoredText(PLAYER, "Progress", "FTUX_COMPLETION"), "0");

    Saves().Save();
    Launch();
    EXPECT_EQ(Saves().Load("FTUX_COMPLETION", 1), 0);
    // The cloud is read once in the life of an installation.
    EXPECT_EQ(m_Accounts.Requests("read"), 1);
}

TEST_F(CloudDevicesTest, HostileAnswersToUploadsLoseNothing) {
    PlayOnFirstDevice();
    for (size_t index = 0; index < std::size(MISCHIEFS); ++index) {
        const Mischief& mischief = MISCHIEFS[index];
        const std::string progress = fmt::format(R"({{"Hearts":{}}})", index);
        m_Accounts.SetMischief(mischief.kind, mischief.value);
        Saves().Save("DataSaveKey", progress);
        RunPastBatchTime();
        EXPECT_EQ(Saves().Load("DataSaveKey", ""), progress) << index;

        m_Accounts.SetMischief(eMischief::NONE);
        Launch();
        Exchange();
        RunPastBatchTime();
        EXPECT_EQ(m_Accounts.StoredText(PLAYER, "Progress", "DataSaveKey"), progress) << index;
    }
}

TEST_F(CloudDevicesTest, HostileAnswersToANewDevicesReadLoseNothing) {
    PlayOnFirstDevice();
    for (size_t index = 0; index < std::size(MISCHIEFS); ++index) {
        const Mischief& mischief = MISCHIEFS[index];
        MoveToNewDevice();
        m_Accounts.SetMischief(mischief.kind, mischief.value);
        Launch();
        Saves().Save("DataSaveKey", EMPTY_MAP);
        Exchange();
        RunPastBatchTime();
        EXPECT_EQ(m_Accounts.StoredText(PLAYER, "Progress", "DataSaveKey"), METER_AT_THREE) << index;

        m_Accounts.SetMischief(eMischief::NONE);
        Launch();
        Exchange();
        RunPastBatchTime();
        EXPECT_EQ(Saves().Load("DataSaveKey", ""), METER_AT_THREE) << index;
        EXPECT_EQ(m_Accounts.StoredText(PLAYER, "Progress", "DataSaveKey"), METER_AT_THREE) << index;
    }
}
