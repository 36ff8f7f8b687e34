/*
 * Sets up the device the game believes it runs on, and takes the game through background,
 * foreground, restart and kill. The commands for device facts, permissions, microphone level and
 * random seeds parse their words at once and hand the player a closure that makes the change when
 * it is run. The others act on the player or its app directly.
 */
#include "desktop/desktop_permissions.h"
#include "drive/commands/commands.h"
#include "engine/audio/microphone.h"
#include "engine/input/input.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/random.h"
#include "engine/scene/field_values.h"

namespace Drive {
namespace {

// Fact and Value are deduced apart, so the value need only be assignable to the field. The closure
// keeps its own copy of the value and asks for DeviceFacts::Current() when it runs, not when it is
// queued.
template <class Fact, class Value>
void SetFact(Player& player, Fact DeviceFacts::* fact, Value value) {
    player.AddSetting([fact, value] { DeviceFacts::Current().*fact = value; });
}

void Device(Player& player, Arguments& words) {
    if (words.Take("memory")) {
        SetFact(player, &DeviceFacts::memoryMegabytes, Parsed<int>(words.Word("the number of megabytes")));
    } else if (words.Take("dpi")) {
        SetFact(player, &DeviceFacts::dpi, words.Number("the dpi"));
    } else if (words.Take("locale")) {
        SetFact(player, &DeviceFacts::locale, words.Word("the locale"));
    } else if (words.Take("name")) {
        SetFact(player, &DeviceFacts::name, words.Word("the name"));
    } else if (words.Take("insets")) {
        const auto edges = Parsed<Vector4>(words.Word("left,bottom,right,top"));
        SetFact(player, &DeviceFacts::insets, ScreenInsets{edges[0], edges[1], edges[2], edges[3]});
    } else if (words.Take("free-bytes")) {
        // Parsed as a 64-bit integer, because a float would round many counts above 16,777,216.
        SetFact(player, &DeviceFacts::forcedFreeBytes, Parsed<int64_t>(words.Word("the number of bytes")));
    } else if (words.Take("network")) {
        SetFact(player, &DeviceFacts::forcedReachability, words.Choice<eReachability>("the network"));
    } else {
        throw Failure("a device has memory, dpi, locale, name, insets, free-bytes and network");
    }
}

void Permission(Player& player, Arguments& words) {
    const auto permission = words.Choice<DesktopPermissions::ePermission>("the permission");
    const auto state = words.Choice<DesktopPermissions::eState>("its state");
    player.AddSetting([permission, state] { DesktopPermissions::Set(permission, state); });
}

void Mic(Player& player, Arguments& words) {
    player.AddSetting([level = words.Number("the level")] { Microphone::Current().SimulateLevel(level); });
}

void Seed(Player& player, Arguments& words) {
    const std::string stream = words.Word("the stream");
    const auto seed = Parsed<uint32_t>(words.Word("the seed"));
    player.AddSetting([stream, seed] { Random::SeedStream(stream, seed); });
}

// Touches are cancelled before the app loses its focus, and the pause comes last.
void Background(Player& player, Arguments&) {
    InputFeed::Fingers().CancelAll();
    player.App().SetFocus(false);
    player.App().SetPaused(true);
}

// Takes Background's two app steps back in reverse order; the cancelled touches are not restored.
void Foreground(Player& player, Arguments&) {
    player.App().SetPaused(false);
    player.App().SetFocus(true);
}

void Restart(Player& player, Arguments&) {
    player.Restart();
}

void Kill(Player& player, Arguments&) {
    player.Kill();
}

void FreshData(Player& player, Arguments&) {
    player.MoveToFreshDataFolder();
}

// Rows without `false` keep the default of needsGame: Background and Foreground, for instance,
// work on player.App().
constexpr Command COMMANDS[] = {
    {"device", Device, false},        {"permission", Permission, false}, {"mic", Mic, false},  {"seed", Seed, false},
    {"background", Background},       {"foreground", Foreground},        {"restart", Restart}, {"kill", Kill},
    {"fresh-data", FreshData, false},
};

} // namespace

std::span<const Command> DeviceCommands() {
    return COMMANDS;
}

} // namespace Drive
