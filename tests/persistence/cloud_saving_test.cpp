/*
 * Runs cloud saving against a local account server and checks what is asked, what is uploaded and
 * what ends up in the local save. The constructor publishes the configuration and a key table, and
 * Answer decides the server's reply for each operation. A test usually saves some values, launches
 * the game's modules, lets requests through with Exchange or Settle, and then reads the recorded
 * requests. That record spans relaunches, so counts and upload lists cover the whole test and not
 * just the last run.
 */
#include "persistence/cloud/cloud_saving.h"

#include <gmock/gmock.h>

#include "core/singletons/core_services.h"
#include "persistence/cloud/persistent_data.h"
#include "persistence/cloud/table_key.h"
#include "persistence/data_server_fixture.h"
#include "persistence/save/save_manager.h"

using testing::ElementsAre;
using Values = std::map<std::string, std::string>;

class CloudSavingTest : public DataServerFixture {
protected:
    using Reply = LoopbackServer::Reply;

    // The table gives each key a different trait: Hearts is plain, a change to Stars does not
    // cancel the read, Name is text, and Note* covers a family of keys. BatchLimit 3 lets three
    // changed keys fill a batch. The stored id makes the player a known one, and its ampersand has
    // to survive being sent in a query.
    CloudSavingTest() {
        Provide("CloudSaving/CloudSaveKeys.xml", R"(<CloudKeys><m_TableKeys><item TableName="Progress"><SaveKeys>
              <item KeyName="Hearts"/>
              <item KeyName="Stars" CancelRead="false"/>
              <item KeyName="Name" Type="STRING"/>
              <item KeyName="Note*" Type="STRING" IsWildcard="true"/>
            </SaveKeys></item></m_TableKeys></CloudKeys>)");
        const Json configuration = {
            {"Enabled", true}, {"DistributeNewIDs", true}, {"BatchLimit", 3}, {"Url", m_Accounts.Url("/live/login")}};
        Publish({{"CloudSaving", Signed(configuration.dump())}});
        Answer();
        Saves().Save("CloudSaveId", "player&1");
    }

    static SaveManager& Saves() { return SaveManager::Instance(); }

    static CloudSaving& Cloud() { return dynamic_cast<CloudSaving&>(*CoreServices::Get<ICloudSaving>()); }

    static Reply Table(const Json& entries) { return {Json{{"TableName", "Progress"}, {"SaveKeys", entries}}.dump()}; }

    // Insert does not replace entries that are already there, so the caller's replies win and the
    // defaults fill the gaps. Every call replaces the whole handler, so Answer() without arguments
    // ends an earlier fault. An operation other than these three would throw in at().
    void Answer(std::map<std::string, Reply> byOperation = {}) {
        byOperation.insert(
            {{"validate", {"player&1"}}, {"read", Table(Json::array())}, {"update", Table(Json::array())}});
        m_Accounts.SetHandler([byOperation](const auto& request) { return byOperation.at(Operation(request)); });
    }

    // A GET carries the operation in its query, other requests carry it in their JSON body.
    static std::string Operation(const LoopbackServer::Request& request) {
        return request.method == "GET" ? request.query.at("operation")
                                       : Json::parse(request.body)["operation"].get<std::string>();
    }

    std::vector<std::string> Operations() const {
        std::vector<std::string> operations;
        std::ranges::transform(m_Accounts.Requests(), std::back_inserter(operations), Operation);
        return operations;
    }

    // One map per update request, in order of arrival. The table is a JSON text inside the JSON
    // body, hence the two parses. Values are read as strings, so a number such as 6 must have been
    // sent as "6".
    std::vector<Values> Uploads() const {
        std::vector<Values> uploads;
        for (const LoopbackServer::Request& request : m_Accounts.Requests()) {
            if (Operation(request) == "update") {
                const Json table = Json::parse(Json::parse(request.body)["content"].get<std::string>());
                uploads.emplace_back();
                for (const Json& entry : table["SaveKeys"]) {
                    uploads.back()[entry["KeyName"]] = entry["Value"];
                }
            }
        }
        return uploads;
    }

    // Starts a new run but does not wait for the server, which leaves a test room to save
    // something before the first answers arrive.
    void Launch() {
        Restart();
        StartClient();
        StartModule("Cloud");
    }

    void LaunchAndValidate() {
        Launch();
        Exchange();
    }

    void RunPastBatchTime() {
        RunSeconds(30);
        Settle();
    }

    // Returns an empty optional if the answer does not come during the call. The result is held by
    // a shared pointer, so a late callback still writes to living memory.
    std::optional<bool> AskValidation() {
        const auto result = std::make_shared<std::optional<bool>>();
        Cloud().ValidateUser(Callback<bool>::Unowned([result](bool isValid) { *result = isValid; }));
        return *result;
    }

    LoopbackServer m_Accounts{Reply{}};
};

TEST_F(CloudSavingTest, PatternsMatchOnlyAtTheirEnds) {
    // A star works at the start or at the end. In the middle it matches nothing, and a pattern
    // without a star does not match even an equal key. With stars at both ends, Cake1 matches but
    // ACakeB does not.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Cake*", "Cake1", true},    {"Cake*", "MyCake", false}, {"*Cake", "MyCake", true}, {"*Cake*", "Cake1", true},
        {"*Cake*", "ACakeB", false}, {"Ca*ke", "Cake", false},   {"Cake", "Cake", false}};
    for (const auto& [pattern, key, matches] : cases) {
        EXPECT_EQ(TableKey::IsKeyWildcardValid(pattern, key), matches) << pattern << " " << key;
    }
}

TEST_F(CloudSavingTest, AKnownPlayersCloudValuesAreMergedOnceButALocalChangeWins) {
    // Mixes the forms a value can take: a number, a number as text, and Base64 text, once with an
    // unknown type. The entry with a null value must not stop the others from being merged.
    Answer({{"read", Table({{{"KeyName", "Hearts"}, {"Type", "INT"}, {"Value", 12}},
                            {{"KeyName", "Stars"}, {"Type", "INT"}, {"Value", "1"}},
                            {{"KeyName", "Name"}, {"Type", "STRING"}, {"Value", Encoding::ToBase64("Zoë")}},
                            {{"KeyName", "Note1"}, {"Type", "UNKNOWN"}, {"Value", Encoding::ToBase64("hi")}},
                            {{"KeyName", "Broken"}, {"Value", nullptr}}})}});
    Saves().Save("Stars", 0);
    Launch();
    int reads = 0;
    CloudSaving::ReadComplete().Add(Callback<>::Unowned([&] { ++reads; }));
    // Saved between launch and answer, this beats the cloud's 1. The read still goes on because
    // Stars is declared with CancelRead="false".
    Saves().Save("Stars", 5);
    Exchange();

    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Saves().Load("Hearts", 0), 12);
    EXPECT_EQ(Saves().Load("Stars", 0), 5);
    EXPECT_EQ(Saves().Load("Name", "") + Saves().Load("Note1", ""), "Zoëhi");
    EXPECT_EQ(m_Accounts.Requests().at(0).query.at("userId"), "player&1");
    EXPECT_EQ(m_Accounts.Requests().at(0).query.at("privateId"), PersistentData::PrivateId());
    EXPECT_FALSE(WasLogged(PersistentData::PrivateId()));
    EXPECT_FALSE(WasLogged("player&1"));
    EXPECT_TRUE(WasLogged("-CloudSaving- User ID is NOT new: (kept out of the log) Matching private ID is: (kept out "
                          "of the log)"));

    LaunchAndValidate();
    EXPECT_EQ(std::ranges::count(Operations(), "read"), 1);
}

TEST_F(CloudSavingTest, ChangesGoUpWhenTheBatchIsFullOrItsTimeIsUp) {
    Saves().Save("Hearts", 3);
    LaunchAndValidate();
    Saves().Save("Hearts", 5);
    // Hearts is back at the value it had at launch, so its pending change is dropped. Unsynced is
    // not in the key table and does not count either, which leaves the batch at 0.
    Saves().Save("Hearts", 3);
    Saves().Save("Unsynced", 1);
    EXPECT_EQ(Cloud().CurrentBatchCount(), 0);

    Saves().Save("Hearts", 4);
    Saves().Save("Hearts", 6);
    Saves().Save("Name", "Zoë");
    // The third distinct key fills the batch, which goes up without waiting for the timer. The two
    // values of Hearts count once and the later one is sent. Stars follows alone when the time is
    // up.
    Saves().Save("Note1", "");
    Settle();
    Saves().Save("Stars", 1);
    RunPastBatchTime();
    EXPECT_THAT(Uploads(), ElementsAre(Values{{"Hearts", "6"}, {"Name", Encoding::ToBase64("Zoë")}, {"Note1", ""}},
                                       Values{{"Stars", "1"}}));
}

TEST_F(CloudSavingTest, ANewPublicIdIsStoredAndGetsEverythingThatIsSavedHere) {
    Answer({{"validate", {"fresh"}}});
    Saves().Save("Hearts", 3);
    Saves().Remove("CloudSaveId");
    LaunchAndValidate();
    // Without a stored id and without the saved switch, not even a validation is sent.
    EXPECT_TRUE(Operations().empty());

    Saves().Save("com.orvik.saving.cloud.CloudSavingActive", true);
    LaunchAndValidate();
    RunPastBatchTime();
    EXPECT_EQ(Saves().Load("CloudSaveId", ""), "fresh");
    EXPECT_TRUE(WasLogged("-CloudSaving- User ID is new: (kept out of the log)"));
    EXPECT_FALSE(WasLogged("fresh"));
    // No read takes place for a new id. The local values go up instead, although Hearts has not
    // changed since the launch.
    EXPECT_THAT(Operations(), ElementsAre("validate", "update"));
    EXPECT_THAT(Uploads(), ElementsAre(Values{{"Hearts", "3"}}));
}

TEST_F(CloudSavingTest, AnEarlyChangeCancelsTheReadAndOverwritesTheCloud) {
    Answer({{"read", Table({{{"KeyName", "Stars"}, {"Value", 9}}})}});
    Saves().Save("Stars", 2);
    Saves().Save("Hearts", 0);
    Launch();
    // Hearts has no CancelRead exception, so this change drops the read. The cloud's 9 for Stars
    // is not taken over, and the local 2 goes up along with the changed key.
    Saves().Save("Hearts", 1);
    Exchange();
    RunPastBatchTime();
    EXPECT_EQ(Saves().Load("Stars", 0), 2);
    EXPECT_THAT(Uploads(), ElementsAre(Values{{"Hearts", "1"}, {"Stars", "2"}}));
}

TEST_F(CloudSavingTest, ARefusedBatchWaitsForTheTimerAndLosesNoNewerValue) {
    Answer({{"update", {.status = 400}}});
    LaunchAndValidate();
    for (const char* key : {"Hearts", "Stars"}) {
        Saves().Save(key, 1);
    }
    Saves().Save("Name", "");
    // Changed after the third key has filled the batch with Hearts at 1. When that batch is
    // refused, the old 1 must not come back over this 2.
    Saves().Save("Hearts", 2);
    Settle();
    // The batch is still full after the refusal, yet it is not sent again at once. Only the timer
    // further down brings the second upload.
    EXPECT_EQ(Uploads().size(), 1);

    Answer();
    Saves().Save("Stars", 1);
    RunPastBatchTime();
    EXPECT_EQ(Uploads().back(), (Values{{"Hearts", "2"}, {"Stars", "1"}, {"Name", ""}}));
}

TEST_F(CloudSavingTest, WhatMetAServerFaultGoesUpInTheNextRun) {
    Answer({{"update", {.status = 503}}});
    LaunchAndValidate();
    Saves().Save("Note7", "");
    RunPastBatchTime();
    RunPastBatchTime();
    // Unlike a refusal with status 400, a 503 ends uploading for this run: two batch times pass
    // without another try. The saved flag carries the task over to the next launch.
    EXPECT_EQ(Uploads().size(), 1);
    EXPECT_TRUE(Saves().Load("SendLocalCloudDataOnLaunch", false));

    LaunchAndValidate();
    RunPastBatchTime();
    EXPECT_THAT(Uploads(), ElementsAre(Values{{"Note7", ""}}, Values{{"Note7", ""}}));
}

TEST_F(CloudSavingTest, AfterAServerFaultTheNextReadKeepsLocalValues) {
    Saves().Save("Hearts", 3);
    Answer({{"read", {.status = 500}}});
    LaunchAndValidate();
    Answer({{"read", Table({{{"KeyName", "Hearts"}, {"Value", 9}}})}});
    LaunchAndValidate();
    RunPastBatchTime();
    // After the fault the local 3 outranks the 9 that the server now offers, and it goes up
    // without having been changed.
    EXPECT_EQ(Saves().Load("Hearts", 0), 3);
    EXPECT_THAT(Uploads(), ElementsAre(Values{{"Hearts", "3"}}));
}

TEST_F(CloudSavingTest, ValidationIsRetriedEverMoreSlowlyAndThenGivenUp) {
    Answer({{"validate", {.status = 404}}});
    LaunchAndValidate();
    for (std::size_t attempts = 1; attempts <= 13; ++attempts) {
        // After attempt n the next one is due in about 5 * n seconds, which is n * 20 frames of
        // 0.25. Stopping two frames early shows that it has not come too soon: for n = 1, 18
        // frames make 4.5 seconds. In the last round, 60 further frames bring no fourteenth
        // attempt.
        for (std::size_t quarter = 0; quarter < attempts * 20 - 2; ++quarter) {
            App().RunFrame(0.25f);
        }
        Settle();
        ASSERT_EQ(Operations().size(), attempts);
        // Each frame waits for its answers, so that the next delay starts at the same moment however fast they come.
        for (int frame = 0; frame < 60 && Operations().size() == attempts; ++frame) {
            RunFrames();
            Settle();
        }
    }
    EXPECT_EQ(Operations().size(), 13);
}

TEST_F(CloudSavingTest, ARefusedReadIsTriedAgainEverMoreSlowly) {
    Answer({{"read", {.status = 404}}});
    LaunchAndValidate();
    // Time adds up over the calls. The second read comes between 4.5 and 5.5 seconds, the third
    // about 10 seconds after the second. Once a read succeeds, a further minute brings no more.
    const auto readsAfter = [this](float seconds) {
        RunSeconds(seconds);
        Settle();
        return std::ranges::count(Operations(), "read");
    };
    EXPECT_EQ(readsAfter(0.0f), 1);
    EXPECT_EQ(readsAfter(4.5f), 1);
    EXPECT_EQ(readsAfter(1.0f), 2);
    EXPECT_EQ(readsAfter(9.0f), 2);
    Answer({{"read", Table({{{"KeyName", "Hearts"}, {"Type", "INT"}, {"Value", 12}}})}});
    EXPECT_EQ(readsAfter(1.5f), 3);
    EXPECT_EQ(Saves().Load("Hearts", 0), 12);
    EXPECT_EQ(readsAfter(60.0f), 3);
}

TEST_F(CloudSavingTest, AnEmptyValidationAnswerIsARefusalForTheWholeRun) {
    Answer({{"validate", {""}}});
    LaunchAndValidate();
    EXPECT_EQ(AskValidation(), false);
    // The question was answered from the verdict already known, without a second request.
    EXPECT_EQ(Operations().size(), 1);
}

TEST_F(CloudSavingTest, NeitherAnUnreadableReadNorAnOutageBlocksUploads) {
    Answer({{"read", {"<html>"}}});
    Saves().Save("Hearts", 0);
    LaunchAndValidate();
    EXPECT_TRUE(TakeError("unable to be deserialized. Raw data is: <html>"));
    EXPECT_EQ(AskValidation(), true);

    SetOnline(false);
    // This change from 0 falls due while there is no connection. It is kept and goes up once the
    // connection is back, and the three operations below show that the unreadable read was not
    // repeated.
    Saves().Save("Hearts", 1);
    RunPastBatchTime();
    EXPECT_TRUE(WasLogged("Details: Internet is unreachable."));
    SetOnline(true);
    Settle();
    EXPECT_THAT(Operations(), ElementsAre("validate", "read", "update"));
}
