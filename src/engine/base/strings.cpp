/*
 * Trims, changes case, searches, splits, joins and parses text byte by byte. Its own ASCII letter
 * tests leave the bytes of longer UTF-8 characters as they are. SplitList builds on Split and
 * Trim, and the two number parsers share one template that trims first. Trim returns a view into
 * the caller's text, which must outlive it.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>

namespace Strings {
namespace {

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus sign but no plus, so one leading plus is dropped. "+-5" keeps its
    // plus and fails; without the second test it would be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // A parse that stops early has met something else: "12px" ends at the p and gives nothing, as
    // do empty text and a number out of range.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\v\f";
    return Trim(text, SPACE);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    // For "  ab " `first` is 2 and the last kept index is 3, so the length is 3 - 2 + 1 = 2. Text
    // with nothing to keep gives an empty view.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it ends the loop at once and the text comes
    // back unchanged. The search goes on behind each match, so what `to` puts in is not searched
    // again.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each separator ends a piece and the rest is added after the loop, so "a,,b" gives "a", ""
    // and "b", and empty text gives one empty piece.
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const std::string& piece : Split(text, separator)) {
        if (const std::string_view trimmed = Trim(piece); !trimmed.empty()) {
            pieces.emplace_back(trimmed);
        }
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        result.append(i == 0 ? "" : separator).append(pieces[i]);
    }
    return result;
}

std::optional<int> ToInt(std::string_view text) {
    return ToNumber<int>(text);
}
std::optional<float> ToFloat(std::string_view text) {
    return ToNumber<float>(text);
}

} // namespace Strings
