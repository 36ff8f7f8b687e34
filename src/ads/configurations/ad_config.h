/*
 * Defines the ad entry, its default values and the key names under which its fields are stored in
 * loose tables. The member initializers are the single source of defaults: Empty() exposes them,
 * and FromHashtable starts from them before it applies a table. A new stored field therefore needs
 * an initializer and a key here, and a line each in FromHashtable, ToList and operator==.
 */
#pragma once

#include "core/values/loose_table.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Advertisements::Configurations {

/// The entry that an ad service lists for each location at which it offers an ad.
class AdConfig {
public:
    // The numbers are written out, so reordering the names does not change them. AdEntry::Type is
    // free text and is not checked against these names when an entry is read.
    enum class AdType : int32_t { None = 0, Interstitial = 1, Video = 2, Banner = 3, Reward = 4, HubButton = 5 };
    enum class eCurrencyType { None = 0, Coins = 1, Time = 2 };

    // These strings are the stored format. Changing one makes the value in existing tables look
    // absent, and the field then silently keeps its default.
    struct Keys {
        static constexpr const char* LOCATION_PREFIX = "LocationPrefix";
        static constexpr const char* LOCATION = "Location";
        static constexpr const char* ID = "Id";
        static constexpr const char* TYPE = "Type";
        static constexpr const char* ORIENTATION = "Orientation";
        static constexpr const char* CLOSE_BUTTON_TIMER = "CloseButtonTimer";
        static constexpr const char* PRIORITY = "Priority";
        static constexpr const char* SHOW_REWARD_GATE = "ShowRewardGate";
        static constexpr const char* SHOW_CLOSE_BUTTON = "ShowCloseButton";
        static constexpr const char* CLOSE_AUTOMATICALLY = "CloseAutomatically";
        static constexpr const char* USE_BUMPER_PAGE = "UseBumperPage";
        static constexpr const char* CONFIG_LOCATION = "ConfigLocation";
        static constexpr const char* CAN_SMALL_CLICK = "CanSmallClick";
        static constexpr const char* IS_WHITE_LISTED = "IsWhiteListed";
        static constexpr const char* UNPAID_FREQUENCY = "UnpaidFrequency";
        static constexpr const char* SECONDS_BETWEEN_INTERSTITIALS = "SecondsBetweenInterstitials";
        static constexpr const char* ENABLED = "Enabled";
        static constexpr const char* ENTRY_POINT = "EntryPoint";
        static constexpr const char* REQUIRED_KEYS = "RequiredKeys";
        static constexpr const char* CURRENCY_VALUE = "CurrencyValue";
        static constexpr const char* CURRENCY_TYPE = "CurrencyType";
        static constexpr const char* MAX_ADS_PER_DAY = "MaxAdsPerDay";
    };

    struct AdEntry {
        std::string LocationPrefix;
        std::string Location = "Default";
        std::string Id;
        std::string Type = "Video";
        int Orientation = 0;
        int CloseButtonTimer = 5;
        int Priority = 0;
        bool UseAgeGate = false;
        bool ShowRewardGate = true;
        // Has no key of its own: the service's configuration copies its own setting over this
        // default while loading.
        bool ShowExitGate = true;
        bool ShowCloseButton = true;
        bool CloseAutomatically = true;
        bool UseBumperPage = false;
        int ConfigLocation = 1;
        bool CanSmallClick = true;
        bool IsWhiteListed = false;
        /// Every n-th attempt: 0 never, -1 always.
        int UnpaidFrequency = 0;
        int SecondsBetweenInterstitials = 0;
        // Off by default, so an entry that does not mention "Enabled", or gives it as text, is
        // disabled.
        bool Enabled = false;
        std::string EntryPoint = "Default";
        /// Saved values that must hold before the entry may show; null when there are none.
        TablePtr RequiredKeys;
        int CurrencyValue = 0;
        // Text like Type, with no check against eCurrencyType on reading.
        std::string CurrencyType = "None";
        int MaxAdsPerDay = 0;

        // One shared constant instance; copy it to get an entry that can be changed.
        static const AdEntry& Empty();
        /// Values of the wrong kind count as absent.
        static AdEntry FromHashtable(const TablePtr& table);

        TablePtr ToHashtable() const;
        std::vector<std::pair<std::string, Boxed>> ToList() const;
        // Reads the save on each call and keeps no result, so ask again after saved values change.
        bool CheckRequiredKeys() const;

        /// Field by field; required keys compare by their contents.
        bool operator==(const AdEntry& other) const;
    };
};

} // namespace Orvik::Advertisements::Configurations
