/*
 * Turns loosely written version texts into two to four numbers, kept as normalised text. Parsing
 * splits the text into parts, picks one candidate, reads its numbers and falls back to 0.0 when
 * that fails. The release part and the development mark are taken from the input separately, so
 * they do not depend on which candidate wins.
 */
#include "core/metadata/serializable_version.h"

#include "core/text/invariant.h"
#include "engine/base/strings.h"

#include <fmt/format.h>

namespace {

constexpr size_t FEWEST_NUMBERS = 2;
constexpr size_t MOST_NUMBERS = 4;

/// Empty when the text is not a version.
std::vector<int> ReadNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(text, '.')) {
        const std::optional<int> number = Invariant::TryParseInt(piece, Invariant::NumberStyle::INTEGER);
        if (!number || *number < 0) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers.size() >= FEWEST_NUMBERS && numbers.size() <= MOST_NUMBERS ? numbers : std::vector<int>();
}

std::string PickCandidate(const std::vector<std::string>& parts) {
    std::string candidate = parts.front();
    if (parts.size() == 1) {
        return candidate;
    }
    // There is no early exit, so the last fitting part wins. In "4.2_31" the 31 becomes "31.00"
    // and replaces "4.2", which gives the version 31.0.
    for (const std::string& part : parts) {
        const std::optional<int> whole = Invariant::TryParseInt(part);
        // A whole number gets a second number, because fewer than two are refused when the numbers
        // are read.
        const std::string text = whole ? fmt::format("{}.00", *whole) : part;
        if (text.find_first_not_of("0123456789.") == std::string::npos) {
            candidate = text;
        }
    }
    return candidate;
}

} // namespace

SerializableVersion SerializableVersion::Parse(std::string_view value, bool ignoreSdkVersion) {
    std::vector<std::string> parts = Strings::Split(Strings::Replace(value, "-", "_"), '_');
    if (parts.empty()) {
        parts.emplace_back();
    }
    const std::vector<int> numbers = ReadNumbers(PickCandidate(parts));
    SerializableVersion version(numbers.empty() ? std::vector{0, 0} : numbers);
    // With the flag set, "12.1.0_5.3.0" has the release version "5.3.0"; without it, "12.1.0". A
    // missing or empty second part falls back to the first.
    const bool skipsFirstPart = ignoreSdkVersion && parts.size() > 1 && !parts[1].empty();
    version.m_ReleaseVersion = parts[skipsFirstPart ? 1 : 0];
    // Tested on the untouched input, since the split has already turned the dash into an
    // underscore.
    version.m_IsDev = value.ends_with(DEV_SUFFIX);
    return version;
}

SerializableVersion::SerializableVersion(const std::vector<int>& numbers)
    : m_Value(fmt::format("{}", fmt::join(numbers, "."))) {}

std::vector<int> SerializableVersion::Numbers() const {
    return ReadNumbers(m_Value);
}

std::string SerializableVersion::ToString() const {
    return m_IsDev ? m_Value + std::string(DEV_SUFFIX) : m_Value;
}

void ParseValue(std::string_view text, SerializableVersion& value) {
    // Rebuilding from the numbers drops the release version and the development mark, so the mark
    // is set again from the text.
    value = SerializableVersion(SerializableVersion::Parse(text).Numbers());
    value.SetIsDev(text.ends_with(SerializableVersion::DEV_SUFFIX));
}
