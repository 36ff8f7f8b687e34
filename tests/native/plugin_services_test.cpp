/*
 * Exercises the services between the game and its platform: local files, data clearing, opened
 * addresses, deep links, the expansion file and attribution reports. Callbacks append strings to
 * one list kept per app, and tests compare that list with what should have been heard, while
 * expected errors are picked up with TakeError. For deep links, two handler classes declare
 * functions that overlap on purpose. They have to be added before Load gathers them, and their
 * order decides who wins a conflict.
 */
#include <gmock/gmock.h>

#include "engine/platform/device_facts.h"
#include "engine/platform/files.h"
#include "engine/platform/plugins.h"
#include "engine/platform/system_opener.h"
#include "native/deep_links/deep_link_handler.h"
#include "native/deep_links/deep_link_manager.h"
#include "native/deep_links/i_deep_link_handler.h"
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

// A type of its own gives this list its own PerApp entry, apart from any other list of strings.
struct Calls : std::vector<std::string> {};

Calls& Heard() {
    return PerApp<Calls>::Get();
}

// Takes two parameters, so it fits links with two segments after the host, the second of them a
// number.
void OnOrder(const std::string& cake, int count) {
    Heard().push_back(fmt::format("{} x{}", cake, count));
}

// Doubles as a plain recorder: the opener and the failed download report to it as well.
void OnAnything(const std::string& path) {
    Heard().push_back(path);
}

using OrvikStudios::Utilities::DeepLinks::DeepLinkFunctions;
using OrvikStudios::Utilities::DeepLinks::DeepLinkHandler;
using OrvikStudios::Utilities::DeepLinks::IDeepLinkHandler;

// Each declaration gives the name used in messages, the function and its address. A further true
// makes the function take the whole rest of the path as one string.
class CakeLinks : public IDeepLinkHandler {
public:
    static void DeclareDeepLinks(DeepLinkFunctions& functions) {
        // Refused by Load, because a member function would need an object to be called on.
        functions.Add("OnTap", &CakeLinks::OnTap, {"luma://order"});
        functions.Add("OnOrder", &OnOrder, {"luma://order"});
        functions.Add("OnOrder", &OnAnything, {"luma://else"});
        // Shares its address with OnOrder without conflict, since the number of parameters tells
        // the two apart.
        functions.Add("OnMenu", &OnMenu, {"luma://order"});
        // Has the same address and the same two parameters as OnOrder, so Load refuses it and the
        // earlier one stays.
        functions.Add("OnRefill", &OnOrder, {"luma://order"});
        functions.Add("OnNap", &OnNap, {"luma://nap"});
        functions.Add("OnAnything", &OnAnything, {"luma://any", true});
        // Comes after a function that takes everything for this address, so it could never be
        // reached and is refused.
        functions.Add("OnAnyMenu", &OnMenu, {"luma://any"});
        // This address has a scheme but no host. The conflict test expects no error about it.
        functions.Add("OnNoHost", &OnMenu, {"luma:order"});
    }

private:
    static void OnMenu() { Heard().emplace_back("menu"); }
    // The flag is written as a number, so a link ending in "true" is heard as "nap 1".
    static void OnNap(bool isLong) { Heard().push_back(fmt::format("nap {}", int(isLong))); }
    void OnTap(int) {}
};

class PartyLinks : public IDeepLinkHandler {
public:
    static void DeclareDeepLinks(DeepLinkFunctions& functions) {
        functions.Add("OnAnyParty", &OnAnyParty, {"luma://party"});
        // Here the function that takes everything comes second. It is accepted, and the one
        // declared before it is no longer called, which is logged but is not an error.
        functions.Add("OnParty", &OnParty, {"luma://party", true});
        // CakeLinks already takes everything for this address, so this is refused as long as
        // CakeLinks is added first.
        functions.Add("OnAll", &OnAll, {"luma://any", true});
    }

private:
    static void OnAnyParty() { Heard().emplace_back("party"); }
    static void OnParty(const std::string& path) { Heard().push_back("party " + path); }
    static void OnAll(int, int) {}
};

} // namespace

using PluginServicesTest = EngineTest;

TEST_F(PluginServicesTest, LocalFilesStayInsideTheDataFolder) {
    EXPECT_TRUE(Utils::CreateLocalFile("notes", "a.txt", "icing"));
    EXPECT_EQ(Utils::RetrieveLocalFile("notes", "a.txt"), "icing");

    // This folder would climb out of the data folder. The call fails, and the error names the
    // joined path.
    EXPECT_FALSE(Utils::CreateLocalFile("../..", "escaped.txt", ""));
    EXPECT_TRUE(TakeError("Failed to create file (\"../../escaped.txt\")"));
    // An absolute path is not followed either: reading gives an empty string, and the existence
    // check below says no.
    EXPECT_EQ(Utils::RetrieveLocalFile("/etc", "passwd"), "");
    EXPECT_FALSE(Utils::FileExistsInStreamingAssets("/etc/passwd", true));
}

TEST_F(PluginServicesTest, OnlyAnInternalDeviceMayClearItsData) {
    for (const auto [name, kept] : {std::pair("Kitchen", 3), {"Orvik", 0}}) {
        // Saved anew in each round, so the 0 expected for the second name can only come from
        // clearing.
        SaveManager::Instance().Save("Hearts", 3);
        DeviceFacts::Current().name = name;
        Utils::ClearData();
        // Loading after a restart shows what was really stored.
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
    // The store page and "--help" left no trace. A web address arrives unchanged, shell characters
    // included, while mail fields are percent-encoded and an empty body keeps its key.
    EXPECT_THAT(Heard(), ElementsAre("https://site.test/$(x)", "mailto:a%40b.test?subject=Hi%20%26%20bye&body="));
}

TEST_F(PluginServicesTest, TheFirstOfTwoHandlersInConflictWins) {
    DeepLinkHandler::AddHandlerClass<CakeLinks>();
    DeepLinkHandler::AddHandlerClass<PartyLinks>();
    DeepLinkHandler::Load();
    EXPECT_TRUE(TakeError("OnTap in CakeLinks uses [DeepLink] attribute but it is not a static function"));
    EXPECT_TRUE(TakeError("luma://order already has a handler which takes 2 parameters! CakeLinks:OnRefill will not"));
    EXPECT_TRUE(
        TakeError("luma://any already has a handler that will get all parameters, so CakeLinks:OnAnyMenu will"));
    EXPECT_TRUE(TakeError("luma://any already has a handler that will get all parameters, so PartyLinks:OnAll"));
    // An empty text fits any message, so this shows that the errors taken above were the only
    // ones.
    EXPECT_FALSE(TakeError(""));
    EXPECT_TRUE(WasLogged("Adding handler PartyLinks:OnParty which will recieve all parameters, so 1 other handlers "
                          "for luma://party will never be called."));

    // Adding a class after Load is too late and is reported.
    DeepLinkHandler::AddHandlerClass<PartyLinks>();
    EXPECT_TRUE(TakeError("PartyLinks was added after the handlers were gathered"));
}

TEST_F(PluginServicesTest, LinksGoToTheHandlerThatFitsTheirSegments) {
    DeepLinkHandler::AddHandlerClass<CakeLinks>();
    DeepLinkHandler::AddHandlerClass<PartyLinks>();
    DeepLinkHandler::Load();
    // Load raises the errors that the test above examines, so they are taken here and do not mix
    // with those of the links.
    EXPECT_TRUE(TakeError(""));

    struct Case {
        const char* link;
        // Null when no handler may run.
        const char* heard;
        std::vector<const char*> errors;
    };
    // In the first link the spaces around it are dropped, the case of scheme and host is ignored,
    // %20 is decoded, the empty segment is skipped, and query and fragment are left out. That
    // leaves "lime pie" and "2", which fits OnOrder. A function that takes everything gets its
    // path as it stands, so "a//b" keeps both slashes. A link may also come wrapped in JSON under
    // "url".
    const Case cases[] = {
        {" LUMA://Order/lime%20pie//2?x=1#top ", "lime pie x2", {}},
        {R"({"url": "luma://order/plum/3"})", "plum x3", {}},
        {"luma://order", "menu", {}},
        {"luma://any/a//b", "a//b", {}},
        {"luma://party/a/b", "party a/b", {}},
        {"luma://nap/true", "nap 1", {}},
        {"no link", nullptr, {"Invalid Uri Format"}},
        {"luma://order/a b/2", nullptr, {"Received malformed deep link URI (luma://order/a b/2)."}},
        {"other://order", nullptr, {"Received deep link URI with an unexpected scheme (other://order)."}},
        {"luma://other", nullptr, {"Received deep link URI with an unexpected host (luma://other)."}},
        {"luma://order/pie", nullptr, {"No Handler for luma://order takes 1 parameters!"}},
        {"luma://order/pie/many",
         nullptr,
         {"parameters do not match signature for Uri: luma://order/pie/many", "many"}},
    };
    for (const Case& link : cases) {
        Heard().clear();
        OrvikStudios::Utilities::DeepLinks::DeepLinkManager::Instance().OnOpenUrl(link.link);
        // The inner braces fill the base vector with one string.
        EXPECT_EQ(Heard(), link.heard ? Calls{{link.heard}} : Calls{}) << link.link;
        for (const char* error : link.errors) {
            EXPECT_TRUE(TakeError(error)) << link.link;
        }
    }
}

TEST_F(PluginServicesTest, WithoutHandlersEveryLinkHasAnUnexpectedScheme) {
    // Nothing was added or loaded, so no scheme is known and the link fails there, before its host
    // matters.
    DeepLinkHandler::HandleUri("luma://order/pie/2");
    EXPECT_TRUE(TakeError("unexpected scheme (luma://order/pie/2)"));
}

TEST_F(PluginServicesTest, TheExpansionFileIsFetchedOnlyWhenMissing) {
    OBBDownloader& downloader = OBBDownloader::Instance();
    downloader.m_DownloadFailed = OnAnything;
    downloader.m_DownloadSucceeded = [] { Heard().push_back("there"); };
    downloader.DownloadOBB();
    RunFrames();
    // An empty file under the expected name is enough: the next call reports success at once,
    // without running a frame.
    Files::Write(DataFolder() / "shared/obb/main.1.com.orvik.lumagala.obb", "");
    downloader.DownloadOBB();
    EXPECT_THAT(Heard(), ElementsAre("UNKNOWN", "there"));
}

TEST_F(PluginServicesTest, AnAttributionReportIsCleanedBeforeItIsPassedOn) {
    OrvikTelemetry::Configuration().LoadFromJsonString(R"({"EnableSearchAdsAttributes": true})");
    auto& listener = SearchAdAttributionDetailsListener::Instance();
    // Assigns instead of appending, so only the keys of the latest report remain to be compared.
    listener.Result.Add([](const LooseTable& attributes, bool) { Heard() = {attributes.Keys()}; });

    listener.AdAttributionDetailsJson(R"({"V3": {"iad-attribution": true}, "V4": {}})");
    listener.AdAttributionDetailsJson(R"({"V3": {"iad-attribution": false}})");
    // The latest report counts, although the one before it said true.
    EXPECT_FALSE(SearchAdAttributionDetailsListener::UserClickOnSearchAd());
    // The flag may also come as the string "true". Empty and null entries are dropped, so one key
    // remains.
    listener.AdAttributionDetailsJson(
        R"({"V3": {"iad-attribution": "true", "iad-keyword": "", "iad-org-name": null}})");
    EXPECT_TRUE(SearchAdAttributionDetailsListener::UserClickOnSearchAd());
    EXPECT_THAT(Heard(), ElementsAre("iad-attribution"));
}

TEST_F(PluginServicesTest, ThePlatformReachesEveryAttributionMessageByName) {
    auto& listener = SearchAdAttributionDetailsListener::Instance();
    // The platform calls these methods by name, so a rename would still compile but would fail
    // here. An empty payload must be accepted too.
    for (const char* message : {"AdAttributionDetailsJson", "UserLimitedAdTracking", "AttributionTokenReceived"}) {
        EXPECT_TRUE(listener.Owner().SendMessage(message, "")) << message;
    }
}
