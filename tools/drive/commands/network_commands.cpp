#include <fstream>
#include <sstream>

#include "drive/commands/commands.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/system_opener.h"
#include "support/network_loopback.h"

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

constexpr Command COMMANDS[] = {
    {"network-fixture", NetworkFixture, false},
    {"configuration", ServeConfiguration, false},
};

} // namespace

std::span<const Command> NetworkCommands() {
    return COMMANDS;
}

} // namespace Drive
