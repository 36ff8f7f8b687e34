/*
 * Maps two-letter language codes to three-letter track codes and builds the list of languages to
 * try for a sound track. The active language is looked up by its full code first, then by the part
 * before "_". As the source code is empty here, the active code is empty too and the list holds
 * only "eng".
 */
#include "video/localization/languages.h"

#include <array>
#include <utility>

namespace OrvikStudios::Videos::Localization {

namespace {

// The values are the bibliographic ISO 639-2 codes, so German is "ger" rather than "deu" and
// French "fre" rather than "fra".
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> LANGUAGE_CODE_MAP{{
    {"ar", "ara"},
    {"de", "ger"},
    {"en", "eng"},
    {"es", "spa"},
    {"fr", "fre"},
    {"id", "ind"},
    {"it", "ita"},
    {"ja", "jpn"},
    {"ko", "kor"},
    {"ms", "may"},
    {"nl", "dut"},
    {"pt", "por"},
    {"ru", "rus"},
    {"sv", "swe"},
    {"th", "tha"},
    {"tr", "tur"},
    {"zh", "chi"},
}};

// Folds only A to Z, so the result does not depend on the C locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string Languages::GetAudioTrackLanguageCode(std::string_view iso6391) {
    for (const auto& [key, value] : LANGUAGE_CODE_MAP) {
        if (EqualsIgnoringCase(key, iso6391)) {
            return std::string(value);
        }
    }
    return {};
}

std::string Languages::GetLocalizationManagerLanguageCode() {
    return {};
}

std::string Languages::GetFallbackLanguageCode() {
    const std::string code = GetLocalizationManagerLanguageCode();
    // Without a "_", find gives npos and substr returns the whole code.
    return code.substr(0, code.find('_'));
}

std::string Languages::GetActiveLanguageCode() {
    const std::string code = GetLocalizationManagerLanguageCode();
    if (!code.empty()) {
        // A code such as "pt_BR" has no row, so it falls through to "pt" below and gives "por".
        if (std::string mapped = GetAudioTrackLanguageCode(code); !mapped.empty()) {
            return mapped;
        }
    }
    const std::string fallback = GetFallbackLanguageCode();
    return fallback.empty() ? std::string() : GetAudioTrackLanguageCode(fallback);
}

std::vector<std::string> Languages::GetLangaugeFallbackIdentifiers() {
    std::vector<std::string> identifiers;
    // Duplicates are not removed: an active "eng" would be listed twice.
    if (std::string active = GetActiveLanguageCode(); !active.empty()) {
        identifiers.push_back(std::move(active));
    }
    identifiers.emplace_back(FALLBACK_LANGUAGE_CODE);
    return identifiers;
}

} // namespace OrvikStudios::Videos::Localization
