/*
 * Keeps a country and a region code, each in a SavedCode that reads the save when first asked and
 * writes to it when the code changes. The data-protection checks are static and work on the codes
 * they are given, not on the held ones.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace CountryCodes {

inline constexpr std::string_view UNKNOWN = "XX";
inline constexpr std::string_view WILDCARD = "*";

/// Where the European data-protection rules apply.
inline constexpr std::string_view GDPR[] = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE", "IT",
    "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "GF", "GP", "ME", "MF", "MQ", "RE",
    "YT", "AX", "GI", "AI", "AW", "BL", "BM", "CW", "FK", "GL", "GS", "IO", "KY", "MS", "NC", "PF", "PM",
    "PN", "SH", "SX", "TC", "TF", "VG", "WF", "AD", "LI", "MC", "SM", "VA", "GG", "JE"};

} // namespace CountryCodes

/// The country and region that the data server last reported, remembered across runs; "XX" until then.
class DataServerClientLocale {
public:
    // A code saved under one of these names is no longer found once the name changes.
    struct SaveManagerKeys {
        static constexpr std::string_view LAST_KNOWN_COUNTRY_CODE = "LastKnownCountryCode";
        static constexpr std::string_view LAST_KNOWN_REGION_CODE = "LastKnownRegionCode";
    };

    static bool IsGdprComplianceRequired(std::string_view countryCode);
    static bool IsGdprComplianceRequired(const std::vector<std::string>& countryCodes);
    // An empty code does not count as unknown here; the getters below never return one, since they
    // turn it into "XX".
    static bool IsUnknownCountryCode(std::string_view countryCode) { return countryCode == CountryCodes::UNKNOWN; }

    // Not const, because asking may fill the held code from the save. The reference follows later
    // changes.
    const std::string& CountryCode() { return m_CountryCode.Get(); }
    void SetCountryCode(std::string_view value) { m_CountryCode.Set(value); }
    const std::string& RegionCode() { return m_RegionCode.Get(); }
    void SetRegionCode(std::string_view value) { m_RegionCode.Set(value); }

private:
    struct SavedCode {
        const std::string& Get();
        void Set(std::string_view value);

        std::string_view saveKey;
        // Empty only until the first Get or Set.
        std::string held = {};
    };

    SavedCode m_CountryCode{SaveManagerKeys::LAST_KNOWN_COUNTRY_CODE};
    SavedCode m_RegionCode{SaveManagerKeys::LAST_KNOWN_REGION_CODE};
};
