#include <fstream>
#include <map>
#include <sstream>

#include "drive/commands/commands.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/system_opener.h"
#include "engine/scene/field_values.h"
#include "support/network_loopback.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Drive {
namespace {

constexpr std::string_view SETTINGS_PATH = "Initialization/FrameworkSettings.xml";

std::string ShippedSettings() {
    std::ifstream stream(AppOptions::DefaultResourceFolder() / SETTINGS_PATH);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Points the game at the network's loopback servers, with the device online, and logs every address the game hands
/// to the system, so that a script can wait for a store page.
void NetworkFixture(Player& player, Arguments&) {
    auto network = std::make_shared<NetworkLoopback>();
    player.SetNetwork(network);
    const std::string settings = network->PointSettingsHere(ShippedSettings());
    player.AddSetting([network, settings] {
        Assets::Library().Mount(
            std::make_shared<MemorySource>(std::map<std::string, std::string>{{std::string(SETTINGS_PATH), settings}}));
        DeviceFacts::Current().forcedReachability = eReachability::LocalNetwork;
        SystemOpener::Opened().Add(Callback<const std::string&>::Unowned(
            [](const std::string& url) { Log::Info("The system opens {}", url); }));
    });
}

/// Has the loopback data server answer the configuration KEY with this JSON object, signed as it signs the
/// network's own, as a configuration the maker sets remotely reaches the game.
void ServeConfiguration(Player& player, Arguments& words) {
    NetworkLoopback* network = player.Network();
    if (network == nullptr) {
        throw Failure("there is no data server; start with \"network-fixture\"");
    }
    const std::string& key = words.Word("the configuration's key");
    const std::string& text = words.Word("the configuration as JSON");
    nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    if (!values.is_object()) {
        throw Failure("the configuration " + key + " is not a JSON object");
    }
    network->Configurations()[key] = std::move(values);
}

NetworkLoopback& Loopback(Player& player) {
    NetworkLoopback* network = player.Network();
    if (network == nullptr) {
        throw Failure("there is no loopback server; start with \"network-fixture\"");
    }
    return *network;
}

/// Has the loopback answer its N-th request badly, in one of the ways of `HostileAnswer`, with the analytics and
/// user-property services also pointed at it, so that every kind of request the game makes can be the N-th. A third
/// word gives the megabytes that the bomb inflates to.
void NetworkFault(Player& player, Arguments& words) {
    const std::string& name = words.Word("the kind of bad answer");
    const std::optional<eHostileAnswer> kind = HostileAnswer::Named(name);
    if (!kind) {
        throw Failure("no bad answer is called " + name);
    }
    const auto number = static_cast<size_t>(words.Number("the number of the request"));
    HostileSizes sizes;
    sizes.bombBytes = static_cast<size_t>(words.NumberOr(static_cast<float>(sizes.bombBytes >> 20u))) << 20u;
    NetworkLoopback& network = Loopback(player);
    network.ServeEveryService();
    network.Misbehave(number, *kind, sizes);
}

/// Says which request was answered badly, or that none was.
void NetworkFaultReport(Player& player, Arguments&) {
    NetworkLoopback& network = Loopback(player);
    const std::optional<std::string> path = network.Misbehaved();
    std::map<std::string, int> counts;
    for (const LoopbackServer::Request& request : network.Server().Requests()) {
        ++counts[request.path.substr(1, request.path.find('/', 1) - 1)];
    }
    std::vector<std::string> services;
    for (const auto& [service, count] : counts) {
        services.push_back(fmt::format("{} {}", count, service));
    }
    player.Output() << fmt::format("The loopback had {} requests ({}) and answered {}\n", network.Answered(),
                                   fmt::join(services, ", "),
                                   path ? "badly one for " + *path : std::string("all of them well"));
}

/// From now on the loopback account server answers every request well, or with `garbage`, `cut-short` bodies, an
/// error `status N`, or `slow N` seconds late.
void AccountServer(Player& player, Arguments& words) {
    using eMischief = AccountLoopback::eMischief;
    AccountLoopback& accounts = Loopback(player).Accounts();
    if (words.Take("well")) {
        accounts.SetMischief(eMischief::NONE);
    } else if (words.Take("garbage")) {
        accounts.SetMischief(eMischief::GARBAGE);
    } else if (words.Take("cut-short")) {
        accounts.SetMischief(eMischief::CUT_SHORT);
    } else if (words.Take("status")) {
        accounts.SetMischief(eMischief::ERROR_CODE, Parsed<int>(words.Word("the status")));
    } else if (words.Take("slow")) {
        accounts.SetMischief(eMischief::SLOW, Parsed<int>(words.Word("the seconds")));
    } else {
        throw Failure("the account server answers well, garbage, cut-short, status N or slow N");
    }
}

constexpr Command COMMANDS[] = {
    {"network-fixture", NetworkFixture, false}, {"configuration", ServeConfiguration, false},
    {"network-fault", NetworkFault, false},     {"network-fault-report", NetworkFaultReport, false},
    {"account-server", AccountServer, false},
};

} // namespace

std::span<const Command> NetworkCommands() {
    return COMMANDS;
}

} // namespace Drive
