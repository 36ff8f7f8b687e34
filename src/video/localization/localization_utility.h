#pragma once

#include <string>
#include <vector>

namespace OrvikStudios::Videos::Localization {

/// The user's languages as a film's sound tracks name them.
class LocalizationUtility {
public:
    /// The three-letter codes of the current locale and its fallbacks in order, upper case ("ENG", "FRE"), "None"
    /// for a language without one; empty without a locale.
    [[nodiscard]] static std::vector<std::string> GetFallbackLanguageIdentifiers();
};

} // namespace OrvikStudios::Videos::Localization
