#pragma once

#include <string>
#include <string_view>

namespace OrvikStudios::AgeGates {

/// The one lookup of the gate's texts: without a localization service, the default.
class AgeGateUtilities {
public:
    [[nodiscard]] static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
    /// The key itself stands for a missing text.
    [[nodiscard]] static std::string GetLocalizedText(std::string_view key) { return GetLocalizedText(key, key); }
};

} // namespace OrvikStudios::AgeGates
