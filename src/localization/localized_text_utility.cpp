/*
 * Looks up texts and breaks them into lines that fit a width measured by the caller.
 * FormatMultiline splits at line breaks, wraps each paragraph with SplitLines and puts the results
 * together again. SplitLines works on whole words and asks the current locale whether a blank
 * belongs between them.
 */
#include "localization/localized_text_utility.h"

#include "core/singletons/core_services.h"
#include "core/text/invariant.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "localization/i_localization_service.h"
#include "localization/text/segmentation_processor.h"

namespace LocalizedTextUtility {

namespace {

std::string Trim(std::string_view text) {
    return Unicode::ToUtf8(Unicode::Trim(Unicode::FromUtf8(text)));
}

/// What follows each word.
std::string WordGap() {
    // Chinese words are joined without a blank. The tags are compared whole, so a tag with a
    // region, such as zh-TW, gets the blank.
    const ILocalizationService* service = CoreServices::Get<ILocalizationService>();
    const std::string id = service != nullptr && service->GetLocale() ? service->GetLocale()->ID() : "";
    return id == "zh" || id == "zh-Hant" ? "" : " ";
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // Zero-width spaces become blanks first, so one split finds both kinds of break. Runs of
    // blanks leave empty pieces, which are dropped.
    for (const std::string& piece :
         Strings::Split(Strings::Replace(text, SegmentationProcessor::ZERO_WIDTH_SPACE, " "), ' ')) {
        if (std::string word = Trim(piece); !word.empty()) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

/// Takes off the punctuation mark that should end the line before rather than start the next.
std::string TakeLeadingMark(std::string& word) {
    // Needs a word that is not empty, which Words ensures.
    const char32_t first = Unicode::FromUtf8(word).front();
    // A placeholder such as "{0}" must stay whole, and a "#" stays with its word.
    if (!Unicode::IsPunctuation(first) || first == U'#' || IsStringFormattingToken(word)) {
        return {};
    }
    std::string mark = Unicode::ToUtf8({&first, 1});
    // The size is in bytes: an ideographic full stop takes three in UTF-8, and all three have to
    // go.
    word.erase(0, mark.size());
    return mark;
}

} // namespace

std::string GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const ILocalizationService* service = CoreServices::Get<ILocalizationService>();
    return service != nullptr ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

std::string FormatMultiline(std::string_view text, float lineWidth, const WidthCalculator& widthCalculator) {
    std::vector<std::string> paragraphs = Strings::Split(text, '\n');
    for (std::string& paragraph : paragraphs) {
        // An empty paragraph gives no lines and joins to an empty text, so blank lines survive.
        paragraph = JoinLines(SplitLines(paragraph, lineWidth, widthCalculator));
    }
    return Strings::Join(paragraphs, "\n");
}

std::vector<std::string> SplitLines(std::string_view text, float lineWidth, const WidthCalculator& widthCalculator) {
    if (lineWidth < 0.0f) {
        throw std::out_of_range("lineWidth cannot be negative.");
    }
    const std::string gap = WordGap();
    std::vector<std::string> lines;
    std::string line;
    float width = 0.0f;
    for (std::string& piece : Words(text)) {
        std::string word = piece + gap;
        width += widthCalculator(word);
        // The gap after the word counts too. With one unit per character and a width of 7, "ab cd
        // ef" adds up to 3, 6 and 9, so "ef" starts a new line.
        if (width >= lineWidth) {
            line += TakeLeadingMark(piece);
            // If the word was nothing but the mark, nothing is left for the new line, not even a
            // gap.
            word = piece.empty() ? piece : piece + gap;
            // When the very first word is too wide there may be no line to close yet.
            if (!line.empty()) {
                lines.push_back(Trim(line));
            }
            line.clear();
            width = widthCalculator(word);
        }
        line += word;
    }
    if (!line.empty()) {
        lines.push_back(Trim(line));
    }
    return lines;
}

std::string JoinLines(std::span<const std::string> lines) {
    return Trim(Strings::Join(lines, "\n"));
}

bool IsStringFormattingToken(std::string_view token) {
    const size_t close = token.find('}');
    // The brace at the start puts close at 1 or more, so close - 1 cannot wrap around. For "{12}"
    // close is 3 and the two characters "12" are parsed.
    return token.starts_with('{') && close != std::string_view::npos &&
           Invariant::TryParseInt(token.substr(1, close - 1)).has_value();
}

} // namespace LocalizedTextUtility
