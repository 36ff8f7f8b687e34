#pragma once

#include "localization/locales/locale.h"

#include <map>

/// Texts by key. A key may be there without a text, which hides that of a less specific locale.
using StringTable = std::map<std::string, std::optional<std::string>, std::less<>>;

/// Reads the string files of one locale; later files and entries win. A malformed file is logged and skipped.
class IContentProvider {
public:
    virtual ~IContentProvider() = default;

    /// An empty `fileName` stands for every file in the locale's folder.
    virtual StringTable GetStrings(const Locale& locale, std::string_view fileName) const = 0;
};

class XmlContentProvider final : public IContentProvider {
public:
    /// The locale's folder: "EN", "PT_BR", "ES_LA".
    static std::string GetOrvikLocaleID(const Locale& locale);

    StringTable GetStrings(const Locale& locale, std::string_view fileName) const override;
};

class JsonContentProvider final : public IContentProvider {
public:
    StringTable GetStrings(const Locale& locale, std::string_view fileName) const override;
};

/// Writes every entry of `source` over those of `table`.
void Merge(StringTable& table, const StringTable& source);
