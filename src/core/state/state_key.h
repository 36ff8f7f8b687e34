#pragma once

#include "engine/base/enum_names.h"

/// The id of a state: a text, usually given as the enumerator of that name, as in `SetCurrentState(eStateId::IDLE)`.
/// Ids of different enumerations are equal when their names are.
class StateKey {
public:
    StateKey() = default;
    StateKey(const char* text) : m_Text(text) {}
    StateKey(std::string_view text) : m_Text(text) {}
    StateKey(std::string text) : m_Text(std::move(text)) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    StateKey(Enum value) : m_Text(EnumName(value)) {}

    const std::string& Text() const { return m_Text; }
    bool IsEmpty() const { return m_Text.empty(); }

    bool operator==(const StateKey&) const = default;

private:
    std::string m_Text;
};

inline void ParseValue(std::string_view text, StateKey& value) {
    value = text;
}
