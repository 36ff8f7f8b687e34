/*
 * Names the places where the game can ask for an ad; the text, not the constant's name, is what
 * counts, because AdWrapper matches it exactly and with case against the Location of the
 * configured entries.
 */
#pragma once

namespace Orvik::Advertisements {

/// The locations that the game and its content name.
struct AdvertisementLocationName {
    static constexpr const char* INTRO_VIDEO = "IntroVideo";
    static constexpr const char* LAUNCH = "Launch";
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr const char* HOME_BUTTON = "HomeButton";
    static constexpr const char* IN_GAME = "InGame";
    static constexpr const char* PARENT = "Parent";
    static constexpr const char* PAYOFF = "Payoff";
    static constexpr const char* ACTIVITY = "Activity";
    static constexpr const char* MOREAPPS = "MoreApps";
    static constexpr const char* REWARD = "Reward";
    static constexpr const char* DEFAULT = "Default";
    static constexpr const char* TIMED_AD = "TimedAd";
};

} // namespace Orvik::Advertisements
