/*
 * Reads a strict version text and writes it back with points between the numbers. Parsing is all
 * or nothing: a wrong count of pieces, or one bad or negative piece, gives no version.
 */
#include "core/metadata/version_number.h"

#include <fmt/ranges.h>

#include "core/text/invariant.h"
#include "engine/base/strings.h"

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Strings::Split(text, '.');
    if (pieces.size() < 2 || pieces.size() > 4) {
        return std::nullopt;
    }
    VersionNumber version;
    // A new version starts as 0.0; without this "1.2" would become 0.0.1.2.
    version.m_Numbers.clear();
    for (const std::string& piece : pieces) {
        const std::optional<int> number = Invariant::TryParseInt(piece, Invariant::NumberStyle::INTEGER);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version.m_Numbers.push_back(*number);
    }
    return version;
}

std::string VersionNumber::ToString() const {
    return fmt::format("{}", fmt::join(m_Numbers, "."));
}
