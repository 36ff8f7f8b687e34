/*
 * Plays the game's online services on one loopback server: signed configurations, creatives,
 * accounts, analytics and user properties. The constructor fills the configurations and then makes
 * this object the server's responder, so each request enters at `Respond`, on a server thread.
 * `Respond` counts it and gives either the bad answer that `Misbehave` ordered or the one from
 * `WellAnswered`, which chooses the service by path. The settings functions write the addresses
 * and the public key that lead the game here. Only the misbehaviour has a lock of its own, so
 * configurations should be changed before requests come.
 */
#include "support/network_loopback.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/platform/encoding.h"
#include "engine/scene/application.h"

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// Counts the first redirect too: 24 are sent, and the 25th request for that address is answered
// well.
constexpr size_t MOST_HOPS = 24;

// Used both to list an icon in the catalogue and to recognise the request for it, so the two
// agree: the first app gives "KIT/KiteMeadow_Icon.png".
std::string IconPath(const NetworkLoopback::App& app) {
    return fmt::format("{}/{}_Icon.png", app.code, app.picture);
}

} // namespace

NetworkLoopback::NetworkLoopback() {
    using Json = nlohmann::json;
    const Json apps = Json::array({"KIT", "BUB", "SAI", "MOO", "ZEP", "TEA", "PEB"});
    m_Configurations = {
        {"OrvikNetwork", {{"Enabled", true}, {"ProviderToken", "100000"}, {"ResumeLaunchInterval", 3600}}},
        {"OrvikNetworkDistribution", {{"APP_BRANDS", Json::object()}, {"BRAND_BLOCKED", Json::object()}}},
        {"OrvikNetworkCreatives", {{"Creatives", Catalogue()}}},
        {"OrvikNetworkHub",
         {{"Enabled", true},
          {"ShowExitGate", true},
          {"AdHandlerWaitTime", 60},
          {"Locations",
           Json::array({{{"Enabled", true}, {"Location", "InGame"}, {"Type", "Interstitial"}, {"Id", "Hub"}},
                        {{"Enabled", true}, {"Location", "HubButton"}, {"Type", "HubButton"}, {"Id", "HubButton"}},
                        {{"Enabled", true},
                         {"Location", "Launch"},
                         {"Type", "Video"},
                         {"Id", "Launch"},
                         {"UnpaidFrequency", -1},
                         {"ShowExitGate", true},
                         {"CloseButtonTimer", 3}}})}}},
        {"OrvikNetworkHubCampaign",
         {{"Campaigns",
           {{"MoreApps",
             {{"Locations", Json::array({"InGame", "HubButton", "Launch"})},
              {"Apps", apps},
              {"CycleType", "SessionCycle"}}}}}}},
        {"OrvikNetworkHubButton",
         {{"ShowExitGate", true},
          {"UseButtonAgeGate", true},
          {"Apps", Json::array({"KIT", "BUB", "SAI", "ZEP", "TEA", "PEB"})},
          {"Locations", {{"InGame", {{"EnabledForFreeUser", true}, {"ButtonTypes", Json::array({"Complex"})}}}}}}},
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
          {"AppDetails", apps}}},
        {"AdvertisementHelper", {{"Enabled", true}, {"ListOfAdServices", Json::array({"OrvikNetworkHub"})}}}};
    // Comes last, so that no request reads the configurations while they are being filled; until
    // now the server answers "{}". The server is also the last member, hence destroyed first, and
    // its thread ends before the members that `Respond` uses.
    m_Server.SetResponder(*this);
}

std::string NetworkLoopback::BaseUri() const {
    // Joined rather than formatted, as fmt would take "{0}" for a place of its own to fill.
    return m_Server.Url(std::string("/") + CREATIVES_FOLDER + "/{0}");
}

std::string NetworkLoopback::DataServerClientSettings() const {
    // The public half of the key that signs in `DataServerAnswer`, so a client with these settings
    // can check the signatures it gets. The CDATA keeps the inner key element as plain text within
    // the outer one.
    const Crypto::RsaPublicKey key = m_Key.PublicKey();
    return fmt::format(R"(<DataServerClientSettings BrandName="Orvik" AppName="LumaGala" m_ProductionURL="{}">
        <m_PublicKey><![CDATA[<Key><Modulus>{}</Modulus><Exponent>{}</Exponent></Key>]]></m_PublicKey>
      </DataServerClientSettings>)",
                       DataServerUrl(), Encoding::ToBase64(key.modulus), Encoding::ToBase64(key.exponent));
}

std::string NetworkLoopback::PointSettingsHere(std::string frameworkSettings) const {
    const size_t start = frameworkSettings.find("<DataServerClientSettings");
    // The element must close itself: the cut runs from its name to the first "/>" after it, and
    // the 2 added below takes in those two characters. When the start is missing, this search
    // finds nothing either, and both cases throw.
    const size_t end = frameworkSettings.find("/>", start);
    if (start == std::string::npos || end == std::string::npos) {
        throw std::runtime_error("the framework settings name no data-server client");
    }
    frameworkSettings.replace(start, end + 2 - start, DataServerClientSettings());
    frameworkSettings = Strings::Replace(frameworkSettings, R"(m_AccountServer="")",
                                         fmt::format(R"(m_AccountServer="{}")", AccountServerUrl()));
    return Strings::Replace(frameworkSettings, R"(BaseURI="")", fmt::format(R"(BaseURI="{}")", BaseUri()));
}

// Counts what was asked for, not what was delivered: a missing file, a bad answer and each turn of
// a redirect loop count as well.
size_t NetworkLoopback::FileRequests() const {
    size_t count = 0;
    for (const auto& request : m_Server.Requests()) {
        count += request.path.starts_with(std::string("/") + CREATIVES_FOLDER + "/") ? 1 : 0;
    }
    return count;
}

NetworkLoopback::Json NetworkLoopback::Catalogue() {
    Json creatives = Json::object();
    for (const App& app : APPS) {
        Json record = {{"IconURI", Json::array({{{"URI", IconPath(app)}}})},
                       {"EndCardText", fmt::format("{} {}", app.line1, app.line2)},
                       {"AppNameLine1", app.line1},
                       {"AppNameLine2", app.line2}};
        // An app without a store key, such as "MOO", gets the interest poll instead.
        if (*app.storeKey != '\0') {
            record["StoreKey"] = app.storeKey;
        } else {
            record["CheckUserInterest"] = true;
        }
        creatives[app.code] = record;
    }
    // After the loop, which assigns whole records and would wipe it out. `WellAnswered` compares
    // with the same path, so the two must change together.
    creatives["KIT"]["VideoURI"] = Json::array({{{"URI", "KIT/KiteMeadow_Video.mp4"}}});
    return creatives;
}

const std::filesystem::path& NetworkLoopback::Film() {
    // The first caller makes the film and others wait for it; if that throws, the next call tries
    // again. That caller may be a request, and then the server's other requests wait too. The
    // process number keeps programs that run side by side from writing the same file.
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() / fmt::format("network-film-{}.mp4", ::getpid());
        // The advertised app's own picture drifts across its sky, as a maker's film of an app would show it.
        const auto picture = AppOptions::DefaultResourceFolder() / "Textures/CrossPromo/Sample/KiteMeadow.png";
        const std::string command =
            fmt::format("ffmpeg -v error -y -f lavfi -i color=c=0x54a6f0:s=320x240:r=12:d=2 -loop 1 -r 12 -i '{}' "
                        "-filter_complex \"[1]scale=150:150[app];[0][app]overlay=x='40+t*40':y=45:shortest=1\" "
                        "-c:v mpeg4 -q:v 4 '{}' </dev/null",
                        picture.string(), file.string());
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("the network's film could not be made");
        }
        return file;
    }();
    return path;
}

void NetworkLoopback::ServeEveryService() {
    m_Configurations["Analytics"] = {{"Enabled", true},
                                     {"TelemetryEnabled", true},
                                     {"ApiKey", "loopback"},
                                     {"ServerUrlOverride", m_Server.Url("/analytics")}};
    // Sets single keys, so the network's other settings stay. `WellAnswered` knows both paths only
    // in exactly this form.
    m_Configurations["OrvikNetwork"]["BaseAPIProdURL"] = m_Server.Url("/users");
    m_Configurations["OrvikNetwork"]["ProdAPIKey"] = "loopback";
}

void NetworkLoopback::Misbehave(size_t number, eHostileAnswer kind, HostileSizes sizes) {
    if (kind == eHostileAnswer::BOMB) {
        // Packed now, since packing a large one takes the server seconds.
        HostileAnswer::Bomb(sizes.bombBytes);
    }
    const std::scoped_lock lock(m_MisbehaviourMutex);
    // Replaces the whole record, so the count, the path and the hops start again from zero:
    // `number` counts from this call on. At 0 no request is answered badly, since the count is
    // raised before it is compared.
    m_Misbehaviour = {.number = number, .kind = kind, .sizes = sizes};
}

std::optional<std::string> NetworkLoopback::Misbehaved() const {
    const std::scoped_lock lock(m_MisbehaviourMutex);
    return m_Misbehaviour.path;
}

size_t NetworkLoopback::Answered() const {
    const std::scoped_lock lock(m_MisbehaviourMutex);
    return m_Misbehaviour.answered;
}

LoopbackServer::Reply NetworkLoopback::Respond(const LoopbackServer::Request& request) {
    {
        // Let go before `WellAnswered`, so that a test can ask `Misbehaved` or `Answered` while a
        // good answer is still being made.
        const std::scoped_lock lock(m_MisbehaviourMutex);
        Misbehaviour& bad = m_Misbehaviour;
        // Raised for every request, looping ones included. With `number` 3, two requests are
        // answered well and the third badly.
        const bool isFirst = ++bad.answered == bad.number;
        // A redirect leads back to the very address, again and again, for longer than a client follows one.
        const bool isLooping = bad.kind == eHostileAnswer::REDIRECT && bad.hops > 0 && bad.hops < MOST_HOPS &&
                               bad.target == request.target;
        if (isFirst || isLooping) {
            bad.path = request.path;
            // The target keeps the query, so the redirect names the same address in full and the
            // next request can be matched to it. Requests for other addresses during the loop are
            // answered well.
            bad.target = request.target;
            ++bad.hops;
            return HostileAnswer::Make(bad.kind, m_Server.Url(request.target), bad.sizes);
        }
    }
    return WellAnswered(request);
}

LoopbackServer::Reply NetworkLoopback::WellAnswered(const LoopbackServer::Request& request) {
    if (request.path == "/analytics" || request.path == "/users") {
        return {"{}"};
    }
    if (request.path.starts_with("/data")) {
        return DataServerAnswer(request);
    }
    if (request.path.starts_with(ACCOUNTS_PATH)) {
        return m_Accounts.Answer(request);
    }
    const std::string prefix = std::string("/") + CREATIVES_FOLDER + "/";
    if (!request.path.starts_with(prefix)) {
        return {"", 404};
    }
    const std::string file = request.path.substr(prefix.size());
    // The requested name is only compared with the known ones; the file that is read comes from
    // the table. "KIT/KiteMeadow_Icon.png" thus reads KiteMeadow.png from the sample folder.
    for (const App& app : APPS) {
        if (file == IconPath(app)) {
            return {ReadFile(AppOptions::DefaultResourceFolder() / "Textures/CrossPromo/Sample" /
                             (std::string(app.picture) + ".png"))};
        }
    }
    if (file == "KIT/KiteMeadow_Video.mp4") {
        return {ReadFile(Film())};
    }
    return {"", 404};
}

LoopbackServer::Reply NetworkLoopback::DataServerAnswer(const LoopbackServer::Request& request) {
    Json answer = Json::object();
    const auto keys = request.query.find("s");
    if (keys == request.query.end()) {
        return {answer.dump()};
    }
    for (const std::string key : Json::parse(keys->second)) {
        // Drops what follows a colon: "OrvikNetwork:abc" asks for "OrvikNetwork". Without a colon
        // `find` gives npos, and the whole key is the name.
        const std::string name = key.substr(0, key.find(':'));
        // Asked first because reading an unknown name with [] would add an empty configuration
        // under it.
        if (m_Configurations.contains(name)) {
            const std::string json = m_Configurations[name].dump();
            // The text, a zero byte, then the signature in Base64. The very string that is sent is
            // signed, since the signature holds only for those exact bytes.
            answer[name] = json + '\0' + Encoding::ToBase64(m_Key.Sign(json));
        }
        // Lists each name asked for, also one that has no configuration.
        answer["query"]["s"].push_back(name);
    }
    return {answer.dump()};
}
