#pragma once

#include "core/values/boxed.h"

#include <string>
#include <string_view>

/// Appends compact JSON to a buffer. Save files are signed over this exact form, so it must not change.
class JsonWriter {
public:
    JsonWriter(std::string& output, bool sortKeys) : m_Output(output), m_SortKeys(sortKeys) {}

    /// False when the value, or one inside it, has no JSON form.
    bool serializeValue(const Boxed& value, int depth = 0);
    bool serializeObject(const LooseTable& table, int depth = 0);

private:
    bool serializeArray(const LooseList& list, int depth);
    void serializeString(std::string_view text);
    void serializeNumber(double number);

    std::string& m_Output;
    bool m_SortKeys;
};
