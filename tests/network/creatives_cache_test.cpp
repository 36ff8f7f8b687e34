#include "network/network_fixture.h"

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "network/core/apps/apps_query_service.h"
#include "network/core/creatives/cached_download_request.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/core/orvik_network_configuration.h"
#include "network/hub/configurations/orvik_network_hub_campaign_configuration.h"
#include "network/hub/configurations/orvik_network_hub_cycle.h"
#include "support/loopback_server.h"

namespace {

using namespace Orvik::OrvikNetwork::Hub::Configurations;

class CreativesCacheTest : public NetworkFixture {
protected:
    void StartWithServer() {
        ProvideSettings(fmt::format(R"(BaseURI="{}")", m_Server.Url("/prod/{0}")));
        StartNetwork();
        ASSERT_NE(OrvikNetworkService::Configuration(), nullptr);
    }

    void Settle() {
        EXPECT_TRUE(WaitFor([] { return OrvikNetworkContentProvider::ActiveRequestsCount() == 0; }));
        RunFrames(2);
    }

    LoopbackServer m_Server{[](const LoopbackServer::Request& request) {
        if (request.path.find("missing") != std::string::npos) {
            return LoopbackServer::Reply{"", 404};
        }
        return LoopbackServer::Reply{"bytes of " + request.path};
    }};
};

TEST(CachedDownloadRequestTest, OnlyWebAddressesInsideTheCacheHaveALocalFile) {
    const std::filesystem::path folder = "/data";
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"https://cdn.example/prod/ZEP/icon.png?v=2", "/data/prod/ZEP/icon.png"},
        {"http://cdn.example/prod/a.png", "/data/prod/a.png"},
        {"https://cdn.example/prod/../Save.json", std::nullopt},
        {"https://cdn.example/prod/%2e%2e/Save.json", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"ftp://cdn.example/prod/a.png", std::nullopt},
        {"https://cdn.example", std::nullopt},
    };
    for (const auto& [uri, expected] : cases) {
        const auto local = CachedDownloadRequest::LocalPathFor(uri, folder);
        EXPECT_EQ(local ? std::optional(local->string()) : std::nullopt, expected) << uri;
    }
}

TEST_F(CreativesCacheTest, AGroupEndsOnceAllItsFilesHaveEndedAndASecondRunFetchesNothing) {
    StartWithServer();
    const std::string good = m_Server.Url("/prod/ZEP/icon.png");
    const std::string bad = m_Server.Url("/prod/ZEP/missing.png");
    int firstDone = 0;
    int secondDone = 0;
    OrvikNetworkContentProvider::Download({good, bad}, Callback<>::Unowned([&firstDone] { ++firstDone; }));
    OrvikNetworkContentProvider::Download({good}, Callback<>::Unowned([&firstDone, &secondDone] {
                                              EXPECT_EQ(firstDone, 1);
                                              ++secondDone;
                                          }));
    Settle();
    EXPECT_TRUE(WaitFor([&secondDone] { return secondDone == 1; }));
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(Files::ReadBytes(Folders::PersistentData() / "prod/ZEP/icon.png"), "bytes of /prod/ZEP/icon.png");
    EXPECT_FALSE(Files::Exists(Folders::PersistentData() / "prod/ZEP/missing.png"));
    EXPECT_FALSE(OrvikNetworkContentProvider::LocalFileFor(good).empty());
    EXPECT_TRUE(OrvikNetworkContentProvider::LocalFileFor(bad).empty());
    const size_t asked = m_Server.Requests().size();

    Restart();
    StartWithServer();
    int cachedDone = 0;
    OrvikNetworkContentProvider::Download({good}, Callback<>::Unowned([&cachedDone] { ++cachedDone; }));
    EXPECT_EQ(cachedDone, 1) << "a cached group ends inside Download";
    EXPECT_EQ(m_Server.Requests().size(), asked);
}

TEST_F(CreativesCacheTest, AnAddressThatClimbsOutOfTheCacheFailsAndWritesNothing) {
    StartWithServer();
    Files::Write(Folders::PersistentData() / "Save.json", "kept");
    int done = 0;
    OrvikNetworkContentProvider::Download({m_Server.Url("/prod/../Save.json"), "file:///tmp/x.png"},
                                          Callback<>::Unowned([&done] { ++done; }));
    Settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Files::ReadBytes(Folders::PersistentData() / "Save.json"), "kept");
    EXPECT_EQ(OrvikNetworkContentProvider::TextureCount(), 0);
}

TEST_F(CreativesCacheTest, CleanupWaitsForEveryParticipantAndEmptiesOnlyTheCacheFolder) {
    StartWithServer();
    Files::Write(Folders::PersistentData() / "prod/old.png", "old");
    Files::Write(Folders::PersistentData() / "prod/kept.png", "kept");
    Files::Write(Folders::PersistentData() / "Save.json", "save");
    OrvikNetworkContentProvider::RequiresCachedAssetCleanup();
    OrvikNetworkContentProvider::RequiresCachedAssetCleanup();
    OrvikNetworkContentProvider::QueueCachedAssetsCleanup({m_Server.Url("/prod/kept.png")});
    EXPECT_TRUE(Files::Exists(Folders::PersistentData() / "prod/old.png"));
    OrvikNetworkContentProvider::QueueCachedAssetsCleanup({});
    EXPECT_FALSE(Files::Exists(Folders::PersistentData() / "prod/old.png"));
    EXPECT_TRUE(Files::Exists(Folders::PersistentData() / "prod/kept.png"));
    EXPECT_TRUE(Files::Exists(Folders::PersistentData() / "Save.json"));
}

TEST_F(CreativesCacheTest, ABaseAddressWithoutAFolderCleansNothing) {
    ProvideSettings(fmt::format(R"(BaseURI="{}")", m_Server.Url("/{0}")));
    StartNetwork();
    Files::Write(Folders::PersistentData() / "Save.json", "save");
    OrvikNetworkContentProvider::RequiresCachedAssetCleanup();
    OrvikNetworkContentProvider::QueueCachedAssetsCleanup({});
    EXPECT_TRUE(Files::Exists(Folders::PersistentData() / "Save.json"));
}

TEST_F(CreativesCacheTest, CampaignAppsPutZepFifthAndDropInstalledApps) {
    SetInstalledPackages("com.lumagala.bakery");
    StartNetwork();
    OrvikNetworkHubCampaignConfiguration configuration;
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"A", "ZEP", "B", "C", "D", "E"}, {"A", "B", "C", "D", "ZEP", "E"}},
        {{"ZEP", "A", "B"}, {"A", "B", "ZEP"}},
        {{"A", "B", "C", "D", "E", "F", "ZEP"}, {"A", "B", "C", "D", "ZEP", "E", "F"}},
        {{"BAK", "A"}, {"A"}},
    };
    for (auto [apps, expected] : cases) {
        EXPECT_EQ(OrvikNetworkHubCampaignConfiguration::FilterApps(apps, configuration), expected);
    }
    EXPECT_EQ(OrvikNetworkHubCycle::CycleType("resumecycle"), OrvikNetworkHubCycle::eType::ResumeCycle);
    EXPECT_EQ(OrvikNetworkHubCycle::CycleType(""), OrvikNetworkHubCycle::eType::NoCycle);
    EXPECT_EQ(OrvikNetworkHubCycle::CycleType("Sometimes"), OrvikNetworkHubCycle::eType::NoCycle);
}

} // namespace
