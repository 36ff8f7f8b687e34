#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class eReachability { None, MobileData, LocalNetwork };

enum class eSystemLanguage {
    UNKNOWN,
    ARABIC,
    CHINESE,
    CHINESE_SIMPLIFIED,
    CHINESE_TRADITIONAL,
    DANISH,
    DUTCH,
    ENGLISH,
    FINNISH,
    FRENCH,
    GERMAN,
    INDONESIAN,
    ITALIAN,
    JAPANESE,
    KOREAN,
    NORWEGIAN,
    POLISH,
    PORTUGUESE,
    RUSSIAN,
    SPANISH,
    SWEDISH,
    TURKISH,
};

enum class eBatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

/// What the power supply says; a machine on mains with no battery gives the defaults.
struct BatteryReading {
    eBatteryStatus status = eBatteryStatus::Unknown;
    /// 0 to 1; -1 where unknown.
    float level = -1.0f;
};

/// Pixels along each edge of the screen that a notch or a rounded corner may hide.
struct ScreenInsets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// What is known of the machine. A window run measures it; a headless run gets the defaults below, an offline tablet,
/// so that it plays the same everywhere. Tests and play scripts change the fields before the game asks for them.
struct DeviceFacts {
    static DeviceFacts& Current();

    /// Stable across runs: it signs the save file. 32 hexadecimal digits.
    std::string identifier;
    /// False for a run whose identifier could not be read: it is then made up for the run alone, and what it signs
    /// is neither read nor written.
    bool isIdentifierKnown = true;
    std::string name = "Headless";
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string architecture = "x86_64";
    std::string processorType = "Generic";
    int processorCount = 4;
    int memoryMegabytes = 4096;
    float dpi = 132.0f;
    ScreenInsets insets;
    /// Language, then region and script where known: "en_US", "zh_TW_#Hant".
    std::string locale = "en_US";
    /// What the store says of the link that led to the install; empty where there is no store.
    std::string installReferrerJson;
    /// When set, these stand in for what the machine would answer.
    std::optional<eReachability> forcedReachability = eReachability::None;
    std::optional<std::int64_t> forcedFreeBytes;
    std::optional<BatteryReading> forcedBattery = BatteryReading{};

    /// "en" of "en_US".
    std::string LanguageCode() const;
    /// "US" of "en_US"; empty when the locale names no region.
    std::string RegionCode() const;
    eSystemLanguage Language() const;

    /// Judged from the machine's own network interfaces: nothing is sent.
    eReachability NetworkReachability() const;
    std::int64_t FreeBytes() const;
    std::int64_t TotalBytes() const;
    /// Read afresh each time: a laptop may be unplugged while it plays.
    BatteryReading Battery() const;
};
