#pragma once

#include "localization/locales/locale_codes.h"

#include <optional>
#include <string>

// The three parts of a locale. Two values are equal when a code that the left one sets is the same on the right, so
// that a bare code matches its full record; names are never compared.

namespace Orvik::Localization::Locales {

struct Language {
    Language() = default;
    /// Throws `std::invalid_argument` when all three codes are `None`.
    explicit Language(LanguageCodes::ISO6391::Alpha2 alpha2, LanguageCodes::ISO6392::Alpha3B alpha3B = {},
                      LanguageCodes::ISO6392::Alpha3T alpha3T = {}, std::string name = {});

    std::optional<std::string> GetTag() const;
    std::string ToString() const;
    bool operator==(const Language& other) const;

    std::string Name;
    LanguageCodes::ISO6391::Alpha2 Alpha2{};
    LanguageCodes::ISO6392::Alpha3B Alpha3B{};
    LanguageCodes::ISO6392::Alpha3T Alpha3T{};
};

struct Region {
    std::optional<std::string> GetTag() const;
    std::string ToString() const;
    bool operator==(const Region& other) const;

    std::string Name;
    RegionCodes::ISO31662::Alpha2 Alpha2{};
    RegionCodes::ISO31662::Alpha3 Alpha3{};
    RegionCodes::UNM49::Numeric Numeric{};
};

struct Script {
    std::optional<std::string> GetTag() const;
    std::string ToString() const;
    bool operator==(const Script& other) const { return Alpha4 == other.Alpha4; }

    std::string Name;
    ScriptCodes::ISO15924::Alpha4 Alpha4{};
};

} // namespace Orvik::Localization::Locales
