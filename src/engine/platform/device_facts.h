#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class Reachability { None, MobileData, LocalNetwork };

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
};

/// Pixels along each edge of the screen that a notch or a rounded corner may hide.
struct ScreenInsets {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
};

/// What is known of the machine. A window run measures it; a headless run gets the defaults below, an offline tablet,
/// so that it plays the same everywhere. Tests and play scripts change the fields before the game asks for them.
struct DeviceFacts {
    static DeviceFacts& Current();

    /// Stable across runs: it signs the save file. 32 hexadecimal digits.
    std::string Identifier;
    std::string Name = "Headless";
    std::string Model = "Desktop";
    std::string OperatingSystem = "Linux";
    std::string Architecture = "x86_64";
    std::string ProcessorType = "Generic";
    int ProcessorCount = 4;
    int MemoryMegabytes = 4096;
    float Dpi = 132.0f;
    ScreenInsets Insets;
    /// Language, then region and script where known: "en_US", "zh_TW_#Hant".
    std::string Locale = "en_US";
    /// When set, these stand in for what the machine would answer.
    std::optional<Reachability> ForcedReachability = Reachability::None;
    std::optional<std::int64_t> ForcedFreeBytes;

    /// "en" of "en_US".
    std::string LanguageCode() const;
    /// "US" of "en_US"; empty when the locale names no region.
    std::string RegionCode() const;
    SystemLanguage Language() const;

    /// Judged from the machine's own network interfaces: nothing is sent.
    Reachability NetworkReachability() const;
    std::int64_t FreeBytes() const;
    std::int64_t TotalBytes() const;
};
