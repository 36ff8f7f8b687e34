#pragma once

#include "engine/base/unicode_text.h"

/// A tray's lists stand behind its tabs in the alphabetical order of their names.
struct TabOrder {
    bool operator()(std::string_view a, std::string_view b) const { return UnicodeText::Compare(a, b) < 0; }
};
