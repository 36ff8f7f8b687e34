/*
 * Plays a data server and its client against each other: signed answers, their cache on disk, the
 * reported place, request errors, batching and the A/B test group. A test publishes an answer,
 * starts the modules, loads an OvenConfiguration and calls Exchange, which lets queued keys go out
 * and be answered. The oven then tells by its heat and its lists what reached it. Restart begins
 * another run on the same data folder, so what the first run cached or saved can be observed in
 * the second; an oven still held is released before that.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/platform/disk_faults.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/write_queue.h"
#include "native/device/hardware_manager.h"
#include "persistence/ab_test/ab_test.h"
#include "persistence/ab_test/ab_test_configuration.h"
#include "persistence/configuration/configuration_manager.h"
#include "persistence/data_server/data_server_client.h"
#include "persistence/data_server_fixture.h"
#include "persistence/oven_configuration.h"
#include "persistence/save/save_manager.h"

#include <mutex>
#include <thread>
#include <unistd.h>

using testing::ElementsAre;
using testing::HasSubstr;
using enum eRequestError;

class DataServerTest : public DataServerFixture {
protected:
    // The shipped file sets the heat to 180, so that number means that nothing from the server or
    // its cache is in use.
    DataServerTest() { Provide("Configs/Oven.json", R"({"Heat": 180})"); }

    // The oven is loaded last, when the client already runs, so its key is queued and a cached
    // copy can be found at once.
    std::shared_ptr<OvenConfiguration> StartWithOven(bool isOnline = true) {
        SaveManager::PrewarmInstance();
        StartClient(isOnline);
        return OvenConfiguration::CreateLoaded();
    }

    // The path is made of version, key, country and region. XX stands for a country or region that
    // is not known.
    Files::Path CacheFile(const std::string& place = "XX/XX") const {
        return DataFolder() / "files/DataServerClient/1.0.0/Oven" / place / "Oven.json";
    }
};

TEST_F(DataServerTest, ASignedAnswerTakesEffectIsCachedAndIsUsedAtTheNextStart) {
    // The ":hash" member names this copy of the file; the client sends it back with the key in the
    // next run, as "Oven:h1".
    Publish({{"Oven", Signed(R"({"Heat": 200, ":hash": "h1"})")}, {"Configurations", Signed(R"({"Candles": 9})")}});
    auto oven = StartWithOven();
    StartModule("Configuration");
    // Loading has merely queued the key, so the shipped value holds until the exchange.
    EXPECT_EQ(oven->heat, 180);
    Exchange();
    EXPECT_EQ(oven->heat, 200);
    EXPECT_EQ(oven->Location(), "DataServer");
    EXPECT_EQ(ConfigurationManager::Instance().GetIntValue("Candles", 0), 9);
    // The brand "Orvik & Co" must be percent-encoded, as a bare ampersand would end the parameter.
    EXPECT_THAT(m_Server.Requests().at(0).target,
                testing::StartsWith("/query?v=1.0.0&b=Orvik%20%26%20Co&a=Luma&p=GooglePlay"));
    EXPECT_EQ(m_Server.Requests().at(0).query.at("uuid"), HardwareManager::Instance().UUID());

    oven = nullptr;
    Restart();
    // This answer says that the client's copy is current and carries no content. The heat of 200
    // is read before the exchange and so comes from the cache; afterwards the answer is counted,
    // but it makes no second update.
    Publish({{"Oven", ":hash:same"}});
    oven = StartWithOven();
    EXPECT_EQ(oven->heat, 200);
    Exchange();
    EXPECT_THAT(m_Server.Requests().back().query.at("s"), HasSubstr(R"("Oven:h1")"));
    EXPECT_EQ(oven->answers, 1);
    EXPECT_EQ(oven->updates, 1);
}

TEST_F(DataServerTest, AnAnswerIsCachedOffTheGameThreadAndUsedAtOnceWhileItsFileIsOnItsWay) {
    struct Writers {
        std::mutex mutex;
        std::vector<std::thread::id> ids;
    };
    // The watcher below holds a share of this, so the mutex and the list live as long as the
    // watcher does, even past the end of the test body.
    const auto writers = std::make_shared<Writers>();
    DiskFaults::Current().Watch([writers, file = CacheFile()](int, const DiskFaults::Call& call, bool) {
        // The rename puts the finished draft in the cache file's place, so it marks the moment
        // when the file appears, and the thread that does it.
        if (call.verb == "rename" && call.path == file) {
            const std::scoped_lock lock(writers->mutex);
            writers->ids.push_back(std::this_thread::get_id());
        }
    });
    Publish({{"Oven", Signed(R"({"Heat": 200})")}});
    auto oven = StartWithOven();
    // Lets the queued key go out. Exchange would run on until no request is pending; this loop
    // stops at the frame in which the answer takes effect, to catch the file before it is written.
    RunSeconds(1.1f);
    EXPECT_TRUE(WaitUntil([&] {
        App().RunFrame(0.0f);
        return oven->heat == 200;
    }));
    // The answer has been handled, and its file is still on its way: what is read comes from the answer.
    EXPECT_FALSE(Files::Exists(CacheFile()));
    // Has to come before the read below, which waits for the file and would hide that the cached
    // answer can be had without it.
    EXPECT_EQ(DataServerClient::CachedJSONFileForKey("Oven")->GetIntValue("Heat"), 200);
    EXPECT_EQ(Files::ReadBytes(CacheFile()), Signed(R"({"Heat": 200})")) << "a reader of the file waits for it";
    const std::scoped_lock lock(writers->mutex);
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(writers->ids.size(), 1u);
    EXPECT_NE(writers->ids.front(), std::this_thread::get_id());
}

TEST_F(DataServerTest, ACacheWriteCutShortLeavesTheLastWholeCopyForTheNextStart) {
    Publish({{"Oven", Signed(R"({"Heat": 200, ":hash": "h1"})")}});
    auto oven = StartWithOven();
    Exchange();
    // Gives the cache write time to land, so that a whole copy with hash h1 lies on disk before
    // the fault is set.
    RunFrames(WriteQueue::FRAMES_UNTIL_WRITTEN);
    oven = nullptr;
    Restart();

    // New content goes to a draft named after the cache file and the process. Cutting that write
    // short leaves the cache file itself untouched.
    DiskFaults::Current().FailFile(fmt::format("{}.{}.tmp", CacheFile().string(), getpid()), eDiskError::SHORT_WRITE,
                                   "write");
    Publish({{"Oven", Signed(R"({"Heat": 230, ":hash": "h2"})")}});
    oven = StartWithOven();
    Exchange();
    RunFrames(WriteQueue::FRAMES_UNTIL_WRITTEN);
    // The answer is used although it could not be stored. On disk the h1 copy remains, and the
    // broken draft has been cleared away.
    EXPECT_EQ(oven->heat, 230);
    EXPECT_TRUE(TakeError("Unable to save config to disk"));
    EXPECT_EQ(Files::ReadBytes(CacheFile()), Signed(R"({"Heat": 200, ":hash": "h1"})"));
    EXPECT_EQ(Files::List(CacheFile().parent_path()), std::vector{CacheFile()});

    oven = nullptr;
    Restart();
    Publish({{"Oven", ":hash:same"}});
    oven = StartWithOven();
    // Read before any exchange, so it comes from the surviving copy; the 230 was lost with the
    // failed write.
    EXPECT_EQ(oven->heat, 200);
}

TEST_F(DataServerTest, TheServedFiltersJudgeThePlaceTheServerReports) {
    // One filter with two elements for the same country. The server reports Occitanie, so the
    // second applies and gives 220, not 210.
    const std::string filters = R"("Filters": {"RegionFilter": {"Priority": 1, "Content": [
        {"Countries": ["FR"], "Regions": ["Bretagne"], "Overrides": {"Heat": 210}},
        {"Countries": ["FR"], "Regions": ["Occitanie"], "Overrides": {"Heat": 220}}]}})";
    Publish({{"Oven", Signed(R"({"Heat": 200, )" + filters + "}")},
             {"IPLocationInfo", {{"country_iso_code", "FR"}, {"subdivision_1_name", "Occitanie"}}}});
    const auto oven = StartWithOven();
    Exchange();
    EXPECT_EQ(oven->heat, 220);

    // Now just a country is reported, and DE fits neither element, so the base heat of 200 shows.
    Publish({{"Oven", Signed(R"({"Heat": 200, )" + filters + "}")}, {"ClientCountryCode", "DE"}});
    oven->Load();
    Exchange();
    EXPECT_EQ(oven->heat, 200);
}

TEST_F(DataServerTest, OnlyTheServersOwnSignatureVerifies) {
    const std::string json = R"({"Heat": 200})";
    // In order: no signature, a stray zero byte after it, one that is no Base64, a space before
    // the signed text, another key's signature, and one made over the UTF-8 bytes of an accented
    // letter.
    for (const std::string& text : {json, Signed(json) + '\0', json + '\0' + "not Base64", " " + Signed(json),
                                    json + '\0' + Encoding::ToBase64(TestKey().Sign(json)), Signed("\"é\"")}) {
        EXPECT_FALSE(DataServerClient::VerifyData(text)) << text;
    }
    // The signature covers the text with a question mark for each character outside ASCII. The two
    // bytes of é become one "?", so the signature made for "?" fits "é".
    EXPECT_TRUE(DataServerClient::VerifyData(Strings::Replace(Signed("\"?\""), "\"?\"", "\"é\"")));

    // The content is changed after signing. The error is reported, the shipped 180 stays, and
    // nothing is cached.
    Publish({{"Oven", Strings::Replace(Signed(json), "200", "999")}});
    const auto oven = StartWithOven();
    Exchange();
    EXPECT_THAT(oven->errors, ElementsAre(VERIFICATION_ERROR));
    EXPECT_EQ(oven->heat, 180);
    EXPECT_FALSE(Files::Exists(CacheFile()));
}

TEST_F(DataServerTest, TheCacheIsUsedOnlyWhileItVerifiesAndTheVersionIsTheSame) {
    Files::Write(CacheFile(), Signed(R"({"Heat": 200})"));
    EXPECT_EQ(DataServerClient::CachedJSONFileForKey("Oven")->GetIntValue("Heat"), 200);
    // The cached text is edited while its signature stays, so the copy is ignored and the shipped
    // value is used.
    Files::Write(CacheFile(), Strings::Replace(Files::ReadBytes(CacheFile()), "200", "999"));
    EXPECT_EQ(OvenConfiguration::CreateLoaded()->heat, 180);

    // Pretends that the last run had another version; starting the client then removes the cached
    // files.
    Preferences::SetString("CONFIG_VERSION", "0.9");
    StartClient();
    EXPECT_FALSE(Files::Exists(CacheFile()));
}

TEST_F(DataServerTest, TheReportedPlaceIsRememberedButCannotSteerTheCacheElsewhere) {
    // No place is known yet, and in that state compliance is taken to be required.
    EXPECT_TRUE(DataServerClient::IsGdprComplianceRequired("Oven"));
    Publish({{"Oven", Signed(R"({"Heat": 200})")},
             {"IPLocationInfo", {{"country_iso_code", "US"}, {"subdivision_1_name", "../../.."}}}});
    auto oven = StartWithOven();
    Exchange();
    RunFrames(WriteQueue::FRAMES_UNTIL_WRITTEN);
    // The slashes of the reported region are encoded, so it remains a single folder name below US
    // and does not climb out of the cache.
    EXPECT_TRUE(Files::Exists(CacheFile("US/..%2F..%2F..")));
    EXPECT_FALSE(oven->IsGdprComplianceRequired());

    // A country without a region replaces both, so the earlier region does not linger and the
    // place reads FR and XX.
    Publish({{"ClientCountryCode", "FR"}});
    oven->Load();
    Exchange();
    oven = nullptr;
    Restart();
    // The client is not started in this run; the remembered place is available from the save
    // alone.
    SaveManager::PrewarmInstance();
    EXPECT_EQ(DataServerClient::ClientCountryCode() + DataServerClient::ClientRegionCode(), "FRXX");
    EXPECT_TRUE(DataServerClient::IsGdprComplianceRequired("Oven"));
}

TEST_F(DataServerTest, RequestsFailOnceWhileOfflineAndGoOutWhenTheInternetReturns) {
    Publish({{"Oven", Signed(R"({"Heat": 200})")}});
    const auto oven = StartWithOven(false);
    // Long enough for several attempts, yet the oven must hear of the missing connection once.
    RunSeconds(5);
    EXPECT_THAT(oven->errors, ElementsAre(NO_INTERNET));
    EXPECT_FALSE(ABTest::Configuration()->IsUserEligible());

    // The oven is not loaded again. Its key has stayed queued, goes out in the frames that
    // SetOnline runs, and Settle waits for the answer.
    SetOnline(true);
    Settle();
    EXPECT_EQ(oven->heat, 200);
}

TEST_F(DataServerTest, WithNoAddressNoConnectionIsOpened) {
    // These settings have neither address nor key. The restart is needed for them to replace the
    // ones from the fixture's constructor.
    Provide("Initialization/FrameworkSettings.xml", R"(<FrameworkSettings><m_Settings>
        <DataServerClientSettings BrandName="Orvik" AppName="Luma"/></m_Settings></FrameworkSettings>)");
    Restart();
    const auto oven = StartWithOven();
    EXPECT_FALSE(RunUntil([] { return Http::PendingCount() > 0; }, 3));
    EXPECT_THAT(oven->errors, ElementsAre(NO_INTERNET));
    EXPECT_EQ(oven->heat, 180);
}

TEST_F(DataServerTest, EachKindOfBadAnswerHasItsError) {
    const auto oven = StartWithOven();
    // The key is still queued from the first load, which makes this one a duplicate.
    oven->Load();
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{.status = 500}, {.body = "[]"}}) {
        m_Server.SetHandler([reply](const auto&) { return reply; });
        // Another key sets off the next request. The oven is not loaded again, yet it gets an
        // error in each round, so a key whose request failed stays queued and travels along.
        DataServerClient::GetJSONFileForKey("Nudge");
        Exchange();
    }
    Publish({{"Oven", {{"error", "No such key"}}}});
    DataServerClient::GetJSONFileForKey("Nudge");
    Exchange();
    EXPECT_THAT(oven->errors, ElementsAre(DUPLICATE, SERVER_ERROR, SERVER_ERROR, INVALID));
}

TEST_F(DataServerTest, ALateAnswerDoesNotKeepTheNextRequestFromTimingOut) {
    Publish(Json::object());
    const auto oven = StartWithOven();
    for (int round = 0; round < 2; ++round) {
        m_Server.Hold();
        // Longer than the request's time limit, so the oven gets its error while the server still
        // holds the answer. That answer is then let through before the next load, and the second
        // round must time out just the same.
        RunSeconds(11.5f);
        m_Server.Release();
        Settle();
        oven->Load();
    }
    EXPECT_THAT(oven->errors, ElementsAre(UNKNOWN, UNKNOWN));
}

TEST_F(DataServerTest, KeysWaitForTheAbTestAndThenGoOutTwoHundredAtATime) {
    Publish(Json::object());
    StartModule("SaveManager");
    StartModule("DataServerClient");
    SetOnline(true);
    // 250 keys need two requests, since one carries at most 200.
    for (int key = 0; key < 250; ++key) {
        DataServerClient::GetJSONFileForKey("K" + std::to_string(key));
    }
    // Far more than the second or so in which Exchange sends queued keys. Nothing leaves, because
    // the ABTest module has not started.
    RunSeconds(3);
    EXPECT_EQ(Http::PendingCount(), 0);

    StartModule("ABTest");
    Exchange();
    Exchange();
    ASSERT_EQ(m_Server.Requests().size(), 2);
    EXPECT_EQ(Json::parse(m_Server.Requests()[0].query.at("s")).size(), 200);
    EXPECT_THAT(m_Server.Requests()[1].query.at("s"), HasSubstr("K249"));
}

TEST_F(DataServerTest, TheAssignedGroupIsKeptAndSentBackInLaterRuns) {
    const Json group = {{"Name", "Candles"}, {"Variant", "B"}, {"Configs", {"Oven", "Configurations"}}};
    // Lacks the Configs member, so it is not adopted as a group.
    const Json incomplete = {{"Name", "Other"}, {"Variant", "A"}};
    Publish({{"ABTest", Signed(Json{{"UserGroups", {incomplete, group}}, {"IsUserEligible", false}}.dump())}});
    StartClient();
    Exchange();
    // This request was built before the answer with the groups arrived, so its list is still
    // empty.
    EXPECT_EQ(Json::parse(m_Server.Requests().back().query.at("ab"))["UserGroups"], Json::array());

    Restart();
    // The second answer names no groups and calls the user eligible. The group from the first run
    // is kept and sent nevertheless, and so is that run's verdict of not being eligible.
    Publish({{"ABTest", Signed(R"({"IsUserEligible": true})")}});
    StartClient();
    Exchange();
    const Json sent = Json::parse(m_Server.Requests().back().query.at("ab"));
    EXPECT_EQ(sent["UserGroups"], Json::array({group}));
    EXPECT_EQ(sent["StoreLocation"], "US");
    EXPECT_FALSE(ABTest::Configuration()->IsUserEligible());
}
