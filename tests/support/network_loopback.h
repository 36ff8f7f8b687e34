#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/account_loopback.h"
#include "support/hostile_answer.h"
#include "support/loopback_server.h"
#include "support/test_key.h"

/// The maker's network on loopback servers: a data server that signs the network's seven configurations (with every
/// parental gate on), and a file server that holds, below "prod", the creatives of seven invented apps. One of them,
/// "MOO", is not out yet: it has no store key and asks for the interest poll. The hub serves the map's "Launch" with
/// the film of the first app. Below "accounts" it is the account server of cloud saving. The tests and the headless
/// player share it.
class NetworkLoopback final : private LoopbackServer::IResponder {
public:
    using Json = nlohmann::json;

    static constexpr const char* CREATIVES_FOLDER = "prod";
    static constexpr const char* ACCOUNTS_PATH = "/accounts";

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

    NetworkLoopback();

    /// The configurations as the data server hands them out; they may be changed before the game asks.
    Json& Configurations() { return m_Configurations; }
    LoopbackServer& Server() { return m_Server; }
    AccountLoopback& Accounts() { return m_Accounts; }
    const TestKey& Key() const { return m_Key; }

    [[nodiscard]] std::string DataServerUrl() const { return m_Server.Url("/data"); }
    /// Scheme and host of the account server, as its setting takes them.
    [[nodiscard]] std::string AccountServerUrl() const { return m_Server.Url(ACCOUNTS_PATH); }
    /// The network's base address, with "{0}" where an asset's path goes.
    [[nodiscard]] std::string BaseUri() const;
    /// The settings element of the data-server client that trusts this server.
    [[nodiscard]] std::string DataServerClientSettings() const;
    /// A copy of the game's framework settings that points the data server, the account server and the network here.
    [[nodiscard]] std::string PointSettingsHere(std::string frameworkSettings) const;
    [[nodiscard]] size_t FileRequests() const;

    /// Switches on the services that only a configuration sets: the analytics service and the network's
    /// user-property service, both on this server.
    void ServeEveryService();
    /// The request that comes `number`-th, counting from 1, gets that answer; all others are answered well.
    void Misbehave(size_t number, eHostileAnswer kind, HostileSizes sizes = {});
    /// The path of the request that was answered badly; none while it has not come.
    [[nodiscard]] std::optional<std::string> Misbehaved() const;
    /// How many requests have come, well or badly answered.
    [[nodiscard]] size_t Answered() const;

    static Json Catalogue();
    /// Two seconds of a kite's colours drifting, made with ffmpeg once per run.
    static const std::filesystem::path& Film();

private:
    LoopbackServer::Reply Respond(const LoopbackServer::Request& request) override;
    LoopbackServer::Reply DataServerAnswer(const LoopbackServer::Request& request);
    LoopbackServer::Reply WellAnswered(const LoopbackServer::Request& request);

    struct Misbehaviour {
        size_t number = 0;
        eHostileAnswer kind = eHostileAnswer::GARBAGE;
        HostileSizes sizes;
        size_t answered = 0;
        std::optional<std::string> path;
        std::string target;
        size_t hops = 0;
    };

    TestKey m_Key;
    Json m_Configurations;
    /// Read and written on the server's thread too.
    mutable std::mutex m_MisbehaviourMutex;
    Misbehaviour m_Misbehaviour;
    AccountLoopback m_Accounts;
    LoopbackServer m_Server{LoopbackServer::Reply{"{}"}};
};
