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
/// to the system, so that a script can wait for a store page. While the game waits for the servers, its clock keeps to
/// the wall clock, so that a script's time limit holds however slowly a busy machine answers.
void NetworkFixture(Player& player, Arguments&) {
    player.KeepNetworkInRealTime();
    auto network = std::make_shared<NetworkLoopback>();
    const std::string settings = network->PointSettingsHere(ShippedSettings());
    player.AddSetting([network, settings] {
        Assets::Library().Mount(
            std::make_shared<MemorySource>(std::map<std::string, std::string>{{std::string(SETTINGS_PATH), settings}}));
        DeviceFacts::Current().forcedReachability = eReachability::LocalNetwork;
        SystemOpener::Opened().Add(Callback<const std::string&>::Unowned(
            [](const std::string& url) { Log::Info("The system opens {}", url); }));
    });
}

constexpr Command COMMANDS[] = {
    {"network-fixture", NetworkFixture, false},
};

} // namespace

std::span<const Command> NetworkCommands() {
    return COMMANDS;
}

} // namespace Drive
