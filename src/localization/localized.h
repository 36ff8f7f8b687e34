#pragma once

#include "engine/base/strings.h"
#include "localization/locales/locale.h"

#include <map>

/// One value for each locale tag, whatever its letter case.
template <class T>
class Localized {
public:
    /// Null when the locale has no value of its own.
    const T* Get(const Locale& locale) const {
        const auto entry = m_Content.find(Strings::ToLower(locale.ID()));
        return entry != m_Content.end() ? &entry->second : nullptr;
    }

    void Set(const Locale& locale, T value) {
        m_Content.insert_or_assign(Strings::ToLower(locale.ID()), std::move(value));
    }

private:
    std::map<std::string, T> m_Content;
};
