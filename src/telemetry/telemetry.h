/*
 * Declares one function for each game event, with the outcome passed as free text. The views need
 * to stay valid only during the call, because the implementation copies them into strings.
 */
#pragma once

#include <string_view>

/// The game's own events, so that no screen spells an event name itself.
namespace Telemetry {

void MinigameStarted(std::string_view result);
void MinigameCompleted(std::string_view result);

// Puts the character into the event's name, so each character gets an event of its own.
void WishServed_Character(std::string_view result, std::string_view characterName);
// Logs under one fixed name for all characters.
void WishServed_Character(std::string_view result);
void WishServed_Total(std::string_view result);
void WishCompleted_Character(std::string_view result, std::string_view characterName);
void WishCompleted_Character(std::string_view result);
void WishCompleted_Total(std::string_view result);

void RewardUnlock(std::string_view result);
void RewardsUnlockedAll(std::string_view result);
void RewardUsed(std::string_view result, std::string_view character);

void IntroOrvik(std::string_view result);
void IntroGame(std::string_view result);
void InfoASLSettings(std::string_view result);
void ASLVideoPlayed(std::string_view result);
void PromoPopupSettings(std::string_view result);

} // namespace Telemetry
