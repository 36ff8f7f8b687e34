#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/device_facts.h"
#include "engine/platform/encoding.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "engine/scene/application.h"
#include "network/network_fixture.h"
#include "support/loopback_server.h"
#include "support/test_key.h"

/// The whole network against loopback servers: a data server that signs the network's seven configurations (with
/// every parental gate on), and a file server that holds, below "prod", the creatives of seven invented apps. One of
/// them, "MOO", is not out yet: it has no store key and asks for the interest poll.
class NetworkLoopbackFixture : public NetworkFixture {
protected:
    using Json = nlohmann::json;

    static constexpr const char* CREATIVES_FOLDER = "prod";

    struct App {
        const char* code;
        const char* picture;
        const char* storeKey;
        const char* line1;
        const char* line2;
    };
    static constexpr App APPS[] = {{"KIT", "KiteMeadow", "com.lumagala.kitemeadow", "Kite", "Meadow"},
                                   {"BUB", "BubbleBakery", "com.lumagala.bubblebakery", "Bubble", "Bakery"},
                                   {"SAI", "SailBay", "com.lumagala.sailbay", "Sail", "Bay"},
                                   {"MOO", "MoonGarden", "", "Moon", "Garden"},
                                   {"ZEP", "ZeppelinSkies", "com.lumagala.zeppelinskies", "Zeppelin", "Skies"},
                                   {"TEA", "TeaTrain", "com.lumagala.teatrain", "Tea", "Train"},
                                   {"PEB", "PebblePals", "com.lumagala.pebblepals", "Pebble", "Pals"}};

    NetworkLoopbackFixture() {
        const Crypto::RsaPublicKey key = m_Key.PublicKey();
        Provide("Initialization/FrameworkSettings.xml",
                fmt::format(R"(<FrameworkSettings><m_Settings>
                  <DataServerClientSettings BrandName="Orvik" AppName="LumaGala" m_ProductionURL="{}">
                    <m_PublicKey><![CDATA[<Key><Modulus>{}</Modulus><Exponent>{}</Exponent></Key>]]></m_PublicKey>
                  </DataServerClientSettings>
                  <OrvikNetworkSettings ProjectID="{}" BaseURI="{}"/>
                  <CrossPromoSettings/>
                </m_Settings></FrameworkSettings>)",
                            m_Server.Url("/data"), Encoding::ToBase64(key.modulus), Encoding::ToBase64(key.exponent),
                            PROJECT_ID, m_Server.Url(std::string("/") + CREATIVES_FOLDER + "/{0}")));
        Restart();
        m_Server.SetHandler([this](const LoopbackServer::Request& request) { return Answer(request); });
    }

    /// The seven configurations as the data server hands them out; a test may change them before the game asks.
    Json m_Configurations = {
        {"OrvikNetwork", {{"Enabled", true}, {"ProviderToken", "100000"}, {"ResumeLaunchInterval", 3600}}},
        {"OrvikNetworkDistribution", {{"APP_BRANDS", Json::object()}, {"BRAND_BLOCKED", Json::object()}}},
        {"OrvikNetworkCreatives", {{"Creatives", Catalogue()}}},
        {"OrvikNetworkHub",
         {{"Enabled", true},
          {"ShowExitGate", true},
          {"Locations",
           Json::array({{{"Enabled", true}, {"Location", "InGame"}, {"Type", "Interstitial"}, {"Id", "Hub"}},
                        {{"Enabled", true}, {"Location", "HubButton"}, {"Type", "HubButton"}, {"Id", "HubButton"}}})}}},
        {"OrvikNetworkHubCampaign",
         {{"Campaigns",
           {{"MoreApps",
             {{"Locations", Json::array({"InGame", "HubButton"})},
              {"Apps", Json::array({"KIT", "BUB", "SAI", "MOO", "ZEP"})},
              {"CycleType", "SessionCycle"}}}}}}},
        {"OrvikNetworkHubButton",
         {{"ShowExitGate", true},
          {"UseButtonAgeGate", true},
          {"Apps", Json::array({"KIT", "BUB", "SAI", "ZEP", "TEA", "PEB"})},
          {"Locations", {{"InGame", {{"Enabled", true}, {"ButtonTypes", Json::array({"Complex"})}}}}}}},
        {"OrvikNetworkDrawer",
         {{"ShowAgeGate", true},
          {"SuppressExitGateOnSuccess", true},
          {"AutoOpenTime", 15},
          {"Locations",
           {{"LandingPage",
             {{"TrayHiddenUntilCount", 2},
              {"TrayClosedUntilCount", 0},
              {"TrayOpenFrequency", 1},
              {"AllowTrayToClose", true},
              {"TrayOrientation", "TOP"}}}}},
          {"AppDetails", Json::array({"KIT", "BUB", "SAI", "MOO", "ZEP", "TEA", "PEB"})}}},
        {"AdvertisementHelper", {{"Enabled", true}, {"ListOfAdServices", Json::array({"OrvikNetworkHub"})}}}};

    static Json Catalogue() {
        Json creatives = Json::object();
        for (const App& app : APPS) {
            Json record = {{"IconURI", Json::array({{{"URI", fmt::format("{}/{}_Icon.png", app.code, app.picture)}}})},
                           {"EndCardText", fmt::format("{} {}", app.line1, app.line2)},
                           {"AppNameLine1", app.line1},
                           {"AppNameLine2", app.line2}};
            if (*app.storeKey != '\0') {
                record["StoreKey"] = app.storeKey;
            } else {
                record["CheckUserInterest"] = true;
            }
            creatives[app.code] = record;
        }
        creatives["KIT"]["VideoURI"] = Json::array({{{"URI", "KIT/KiteMeadow_Video.mp4"}}});
        return creatives;
    }

    /// A test's own server: the game's resources hold the apps' pictures, and the film is made on first use.
    LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
        if (request.path.starts_with("/data")) {
            return DataServerAnswer(request);
        }
        const std::string prefix = std::string("/") + CREATIVES_FOLDER + "/";
        if (!request.path.starts_with(prefix)) {
            return {"", 404};
        }
        const std::string file = request.path.substr(prefix.size());
        for (const App& app : APPS) {
            if (file == fmt::format("{}/{}_Icon.png", app.code, app.picture)) {
                return {ReadFile(AppOptions::DefaultResourceFolder() / "Textures/CrossPromo/Sample" /
                                 (std::string(app.picture) + ".png"))};
            }
        }
        if (file == "KIT/KiteMeadow_Video.mp4") {
            return {ReadFile(Film())};
        }
        return {"", 404};
    }

    LoopbackServer::Reply DataServerAnswer(const LoopbackServer::Request& request) {
        Json answer = Json::object();
        const auto keys = request.query.find("s");
        if (keys == request.query.end()) {
            return {answer.dump()};
        }
        for (const std::string key : Json::parse(keys->second)) {
            const std::string name = key.substr(0, key.find(':'));
            if (m_Configurations.contains(name)) {
                const std::string json = m_Configurations[name].dump();
                answer[name] = json + '\0' + Encoding::ToBase64(m_Key.Sign(json));
            }
            answer["query"]["s"].push_back(name);
        }
        return {answer.dump()};
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        std::stringstream bytes;
        bytes << stream.rdbuf();
        return bytes.str();
    }

    /// Two seconds of a kite's colours drifting, made with ffmpeg once per run.
    static const std::filesystem::path& Film() {
        static const std::filesystem::path path = [] {
            const auto file = std::filesystem::temp_directory_path() / fmt::format("network-film-{}.mp4", ::getpid());
            const std::string command = fmt::format(
                "ffmpeg -v error -y -f lavfi -i color=c=0x54a6f0:s=160x120:r=12:d=2 "
                "-vf \"drawbox=x='20+t*40':y=30:w=40:h=40:color=0xff6f68:t=fill\" -c:v mpeg4 '{}' </dev/null",
                file.string());
            if (std::system(command.c_str()) != 0) {
                ADD_FAILURE() << "the test film could not be made";
            }
            return file;
        }();
        return path;
    }

    void SetOnline(bool isOnline) {
        DeviceFacts::Current().forcedReachability = isOnline ? eReachability::LocalNetwork : eReachability::None;
        RunFrames(2);
    }

    /// The start-up queue's network modules, in its order.
    NetworkTelemetry& StartChain() {
        NetworkTelemetry& telemetry = TelemetryServiceManager::CreateService<NetworkTelemetry>();
        telemetry.LogInitEvents();
        StartModule("SaveManager");
        StartModule("DataServerClient");
        SetOnline(true);
        StartModule("ABTest");
        StartModule("OrvikNetwork");
        StartModule("OrvikNetworkHub");
        StartModule("OrvikNetworkCrossPromotion");
        return telemetry;
    }

    /// Runs until the game has stopped asking: the queued keys have gone out, their answers have started what
    /// follows them, and every download has ended.
    void Settle(float seconds = 30.0f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        size_t asked = static_cast<size_t>(-1);
        while (std::chrono::steady_clock::now() < deadline) {
            RunSeconds(1.1f);
            while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                RunFrames();
            }
            const size_t now = m_Server.Requests().size();
            if (now == asked) {
                return;
            }
            asked = now;
        }
        ADD_FAILURE() << "the game kept asking";
    }

    static std::filesystem::path CreativesFolder() { return Folders::PersistentData() / CREATIVES_FOLDER; }

    size_t FileRequests() const {
        size_t count = 0;
        for (const auto& request : m_Server.Requests()) {
            count += request.path.starts_with(std::string("/") + CREATIVES_FOLDER + "/") ? 1 : 0;
        }
        return count;
    }

    TestKey m_Key;
    LoopbackServer m_Server{LoopbackServer::Reply{"{}"}};
};
