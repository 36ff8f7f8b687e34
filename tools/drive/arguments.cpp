/*
 * Reads words from left to right by narrowing a span over strings it does not own, so those
 * strings must outlive the Arguments and the references Word gives. Number, Take and Choice
 * advance through Word, while SplitAt and Rest hand part of the span to a second Arguments.
 */
#include "drive/arguments.h"

#include "engine/base/strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Drive {

const std::string& Arguments::Word(std::string_view what) {
    if (IsEmpty()) {
        throw Failure(fmt::format("{} is missing", what));
    }
    // The exchange shortens m_Words but returns the old span, whose front is the word taken.
    return std::exchange(m_Words, m_Words.subspan(1)).front();
}

float Arguments::Number(std::string_view what) {
    const std::string& word = Word(what);
    const std::optional<float> number = Strings::ToFloat(word);
    if (!number) {
        throw Failure(fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    return *number;
}

bool Arguments::Take(std::string_view word) {
    if (IsEmpty() || m_Words.front() != word) {
        return false;
    }
    Word(word);
    return true;
}

float Arguments::NumberOr(float fallback) {
    // A next word that is not a number stays untaken.
    return !IsEmpty() && Strings::ToFloat(m_Words.front()) ? Number("a number") : fallback;
}

std::optional<Arguments> Arguments::SplitAt(std::string_view keyword) {
    const size_t index = std::ranges::find(m_Words, keyword) - m_Words.begin();
    if (index == m_Words.size()) {
        return std::nullopt;
    }
    // Splitting "a b then c" at "then" gives index 2: "a b" stays here, "c" is returned.
    return Arguments(std::exchange(m_Words, m_Words.first(index)).subspan(index + 1));
}

Arguments Arguments::Rest() {
    return Arguments(std::exchange(m_Words, {}));
}

void Arguments::RequireEnd() const {
    if (!IsEmpty()) {
        throw Failure(fmt::format("\"{}\" is a word too many", m_Words.front()));
    }
}

int Arguments::Choice(std::string_view what, const EnumTable& table) {
    const std::string& word = Word(what);
    if (const std::optional<int> value = table.ValueOf(word, true)) {
        return *value;
    }
    // The names are gathered only for the Failure's text.
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : table.Entries()) {
        names.push_back(Strings::ToLower(entry.name));
    }
    throw Failure(fmt::format("{} is one of {}, not \"{}\"", what, Strings::Join(names, ", "), word));
}

} // namespace Drive
