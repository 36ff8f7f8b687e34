/*
 * Turns game moments into named events for OrvikTelemetry::LogEvent. The public functions hold the
 * event names, and nearly all go through LogResult, which attaches the outcome as the parameter
 * "result". The per-character overloads build the name at run time through LogEventForCharacter.
 * No state is kept here, so the calls need no order among themselves.
 */
#include "telemetry/telemetry.h"

#include "telemetry/orvik_telemetry.h"

#include <fmt/core.h>

namespace {

// The view is copied into a string because the parameter table owns its texts.
void LogResult(std::string_view eventName, std::string_view result) {
    OrvikTelemetry::LogEvent(eventName, {{"result", std::string(result)}});
}

/// The character's name takes the place of "{}" in the event's name; an absent one leaves it empty.
void LogEventForCharacter(std::string_view result, fmt::format_string<std::string_view> eventNameFormat,
                          std::string_view characterName) {
    // For example, "Wish.Served_{}" with "Mira" is logged as "Wish.Served_Mira".
    LogResult(fmt::format(eventNameFormat, std::string_view(characterName)), result);
}

} // namespace

void Telemetry::MinigameStarted(std::string_view result) {
    LogResult("MiniGame.Started", result);
}

void Telemetry::MinigameCompleted(std::string_view result) {
    LogResult("MiniGame.Completed", result);
}

void Telemetry::WishServed_Character(std::string_view result, std::string_view characterName) {
    LogEventForCharacter(result, "Wish.Served_{}", characterName);
}

// Without a name there is no formatting: the braces and the word between them are part of the
// logged event name.
void Telemetry::WishServed_Character(std::string_view result) {
    LogResult("Wish.Served_{Character}", result);
}

void Telemetry::WishServed_Total(std::string_view result) {
    LogResult("Wish.Served_Total", result);
}

void Telemetry::WishCompleted_Character(std::string_view result, std::string_view characterName) {
    LogEventForCharacter(result, "Wish.Completed_{}", characterName);
}

// As with the served event, this text is passed on literally and is not a format pattern.
void Telemetry::WishCompleted_Character(std::string_view result) {
    LogResult("Wish.Completed_{Character}", result);
}

void Telemetry::WishCompleted_Total(std::string_view result) {
    LogResult("Wish.Completed_Total", result);
}

void Telemetry::RewardUnlock(std::string_view result) {
    LogResult("Reward.Unlock", result);
}

void Telemetry::RewardsUnlockedAll(std::string_view result) {
    LogResult("Reward.UnlockedAll", result);
}

// Calls the hub directly, since LogResult has room for the result alone and this event also
// carries the character as a parameter, not in its name.
void Telemetry::RewardUsed(std::string_view result, std::string_view character) {
    OrvikTelemetry::LogEvent("Reward.Used", {{"result", std::string(result)}, {"character", std::string(character)}});
}

void Telemetry::IntroOrvik(std::string_view result) {
    LogResult("Intro.Orvik", result);
}

void Telemetry::IntroGame(std::string_view result) {
    LogResult("Intro.Game", result);
}

void Telemetry::InfoASLSettings(std::string_view result) {
    LogResult("Info.ASLSettings", result);
}

void Telemetry::ASLVideoPlayed(std::string_view result) {
    LogResult("Video.ASLVideoPlayed", result);
}

void Telemetry::PromoPopupSettings(std::string_view result) {
    LogResult("Info.PromoPopupSettings", result);
}
