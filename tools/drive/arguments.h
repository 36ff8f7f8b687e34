#pragma once

#include "drive/script.h"
#include "engine/base/enum_names.h"

#include <optional>
#include <span>

namespace Drive {

/// The words of a line, taken from left to right. `what` names a word in the Failure for a missing or wrong one.
class Arguments {
public:
    explicit Arguments(std::span<const std::string> words) : m_Words(words) {}

    [[nodiscard]] bool IsEmpty() const { return m_Words.empty(); }
    const std::string& Word(std::string_view what);
    float Number(std::string_view what);
    /// Takes the next word only if it is that one, or a number.
    bool Take(std::string_view word);
    float NumberOr(float fallback);
    /// Takes the keyword and all after it off the end, and gives what came after it.
    std::optional<Arguments> SplitAt(std::string_view keyword);
    /// Takes all the words that are left.
    Arguments Rest();
    void RequireEnd() const;

    /// An enumerator's name, in any case.
    template <class E>
    E Choice(std::string_view what) {
        return static_cast<E>(Choice(what, EnumTableOf<E>()));
    }

private:
    int Choice(std::string_view what, const EnumTable& table);

    std::span<const std::string> m_Words;
};

} // namespace Drive
