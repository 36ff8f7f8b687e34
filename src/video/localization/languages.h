#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OrvikStudios::Videos::Localization {

/// Two-letter language codes and the three-letter ones that sound tracks are tagged with.
class Languages {
public:
    static constexpr std::string_view FALLBACK_LANGUAGE_CODE = "eng";

    /// The track code for a two-letter code, in any case; empty for one not in the table.
    [[nodiscard]] static std::string GetAudioTrackLanguageCode(std::string_view iso6391);
    /// No language source feeds it, so it is empty.
    [[nodiscard]] static std::string GetLocalizationManagerLanguageCode();
    /// That code up to its first "_": "pt_BR" gives "pt".
    [[nodiscard]] static std::string GetFallbackLanguageCode();
    [[nodiscard]] static std::string GetActiveLanguageCode();
    /// The active language's track code when there is one, then "eng".
    [[nodiscard]] static std::vector<std::string> GetLangaugeFallbackIdentifiers();
};

} // namespace OrvikStudios::Videos::Localization
