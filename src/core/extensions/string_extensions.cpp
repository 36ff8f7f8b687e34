#include "core/extensions/string_extensions.h"

#include "engine/base/unicode_text.h"

#include <algorithm>

namespace StringExtensions {
namespace {

/// The form in which texts that are equal under `comparison` have the same bytes.
std::string Comparable(std::string_view text, StringComparison comparison) {
    switch (comparison) {
    case StringComparison::CURRENT_CULTURE:
    case StringComparison::INVARIANT_CULTURE:
        return UnicodeText::Normalize(text);
    case StringComparison::CURRENT_CULTURE_IGNORE_CASE:
    case StringComparison::INVARIANT_CULTURE_IGNORE_CASE:
        return UnicodeText::Normalize(UnicodeText::FoldCase(text));
    case StringComparison::ORDINAL:
        return std::string(text);
    case StringComparison::ORDINAL_IGNORE_CASE:
        return UnicodeText::FoldCase(text);
    }
    throw std::invalid_argument("comparison is not a member of StringComparison");
}

} // namespace

bool StartsWithAnyOf(std::string_view text, std::span<const std::string> prefixes, StringComparison comparison) {
    const std::string whole = Comparable(text, comparison);
    return std::ranges::any_of(prefixes,
                               [&](const auto& prefix) { return whole.starts_with(Comparable(prefix, comparison)); });
}

bool EndsWithAnyOf(std::string_view text, std::span<const std::string> suffixes, StringComparison comparison) {
    const std::string whole = Comparable(text, comparison);
    return std::ranges::any_of(suffixes,
                               [&](const auto& suffix) { return whole.ends_with(Comparable(suffix, comparison)); });
}

bool ContainsAnyOf(std::string_view text, std::span<const std::string> parts, StringComparison comparison) {
    return std::ranges::any_of(parts, [&](const auto& part) { return Contains(text, part, comparison); });
}

bool Contains(std::string_view text, std::string_view substring, StringComparison comparison) {
    return Comparable(text, comparison).find(Comparable(substring, comparison)) != std::string::npos;
}

std::string ToTitleCaseInvariant(std::string_view text, char32_t delimiter) {
    return UnicodeText::Capitalize(text, delimiter);
}

} // namespace StringExtensions
