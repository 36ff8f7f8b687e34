#include <gmock/gmock.h>

#include "engine/platform/device_facts.h"
#include "engine/platform/files.h"
#include "engine/platform/plugins.h"
#include "engine/platform/system_opener.h"
#include "native/deep_links/deep_link_handler.h"
#include "native/deep_links/deep_link_manager.h"
#include "native/launch/obb_downloader.h"
#include "native/utilities/email_manager.h"
#include "native/utilities/search_ad_attribution_details_listener.h"
#include "native/utilities/utils.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/orvik_telemetry_wrapper_configuration.h"

using testing::ElementsAre;

namespace {

struct Calls : std::vector<std::string> {};

Calls& Heard() {
    return PerApp<Calls>::Get();
}

void OnOrder(const std::string& cake, int count) {
    Heard().push_back(fmt::format("{} x{}", cake, count));
}

void OnAnything(const std::string& path) {
    Heard().push_back(path);
}

} // namespace

using PluginServicesTest = EngineTest;

TEST_F(PluginServicesTest, LocalFilesStayInsideTheDataFolder) {
    EXPECT_TRUE(Utils::CreateLocalFile("notes", "a.txt", "icing"));
    EXPECT_EQ(Utils::RetrieveLocalFile("notes", "a.txt"), "icing");

    EXPECT_FALSE(Utils::CreateLocalFile("../..", "escaped.txt", ""));
    EXPECT_TRUE(TakeError("Failed to create file (\"../../escaped.txt\")"));
    EXPECT_EQ(Utils::RetrieveLocalFile("/etc", "passwd"), "");
    EXPECT_FALSE(Utils::FileExistsInStreamingAssets("/etc/passwd", true));
}

TEST_F(PluginServicesTest, OnlyAnInternalDeviceMayClearItsData) {
    for (const auto [name, kept] : {std::pair("Kitchen", 3), {"Orvik", 0}}) {
        SaveManager::Instance().Save("Hearts", 3);
        DeviceFacts::Current().name = name;
        Utils::ClearData();
        Restart();
        EXPECT_EQ(SaveManager::Instance().Load("Hearts", 0), kept);
    }
}

TEST_F(PluginServicesTest, AddressesReachTheOpenerButStorePagesNeedTheInternet) {
    SystemOpener::Opened().Add(OnAnything);
    Utils::OpenStore("app", "https://store.test");
    Utils::OpenUrl("--help");
    Utils::OpenUrl("https://site.test/$(x)");
    EmailManager::SendEmail("a@b.test", "Hi & bye", "", false, "", "", "", false);
    EXPECT_THAT(Heard(), ElementsAre("https://site.test/$(x)", "mailto:a%40b.test?subject=Hi%20%26%20bye&body="));
}

TEST_F(PluginServicesTest, LinksGoToTheHandlerThatFitsTheirSegments) {
    DeepLinkHandler::Declare({{"luma://order"}, "Links:OnOrder", OnOrder});
    DeepLinkHandler::Declare({{"luma://any", true}, "Links:OnAnything", OnAnything});
    DeepLinkHandler::Declare({{"luma://any"}, "Links:Shadowed", OnOrder});
    EXPECT_TRUE(TakeError("so Links:Shadowed will never be called"));

    DeepLinkManager& links = DeepLinkManager::Instance();
    links.OnOpenUrl(" LUMA://Order/lime%20pie//2?x=1 ");
    links.OnOpenUrl(R"({"url": "luma://any/a/b"})");
    const std::pair<const char*, const char*> refused[] = {{"no link", "Invalid Uri Format"},
                                                           {"luma://order/a b/2", "malformed"},
                                                           {"other://order", "unexpected scheme"},
                                                           {"luma://other", "unexpected host"},
                                                           {"luma://order/pie", "luma://order takes 1 parameters"},
                                                           {"luma://order/pie/many", "parameters do not match"}};
    for (const auto& [link, error] : refused) {
        links.OnOpenUrl(link);
        EXPECT_TRUE(TakeError(error)) << link;
    }
    EXPECT_TRUE(TakeError(""));
    EXPECT_THAT(Heard(), ElementsAre("lime pie x2", "a/b"));
}

TEST_F(PluginServicesTest, TheExpansionFileIsFetchedOnlyWhenMissing) {
    OBBDownloader& downloader = OBBDownloader::Instance();
    downloader.m_DownloadFailed = OnAnything;
    downloader.m_DownloadSucceeded = [] { Heard().push_back("there"); };
    downloader.DownloadOBB();
    RunFrames();
    Files::Write(DataFolder() / "shared/obb/main.1.com.orvik.lumagala.obb", "");
    downloader.DownloadOBB();
    EXPECT_THAT(Heard(), ElementsAre("UNKNOWN", "there"));
}

TEST_F(PluginServicesTest, AnAttributionReportIsCleanedBeforeItIsPassedOn) {
    OrvikTelemetry::Configuration().LoadFromJsonString(R"({"EnableSearchAdsAttributes": true})");
    auto& listener = SearchAdAttributionDetailsListener::Instance();
    listener.Result.Add([](const LooseTable& attributes, bool) { Heard() = {attributes.Keys()}; });

    listener.AdAttributionDetailsJson(R"({"V3": {"iad-attribution": true}, "V4": {}})");
    listener.AdAttributionDetailsJson(R"({"V3": {"iad-attribution": false}})");
    EXPECT_FALSE(SearchAdAttributionDetailsListener::UserClickOnSearchAd());
    listener.AdAttributionDetailsJson(
        R"({"V3": {"iad-attribution": "true", "iad-keyword": "", "iad-org-name": null}})");
    EXPECT_TRUE(SearchAdAttributionDetailsListener::UserClickOnSearchAd());
    EXPECT_THAT(Heard(), ElementsAre("iad-attribution"));
}
