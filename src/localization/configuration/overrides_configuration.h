#pragma once

#include "localization/text/content_providers.h"
#include "persistence/configuration/filterable_configuration.h"

/// Texts by locale tag that the data server puts in place of the shipped ones.
class OverridesConfiguration : public FilterableConfiguration {
public:
    std::string Key() const override { return "LocalizationOverrides"; }
    void LoadFromJsonFile(const JSONFile& file) override;

    /// Null when the locale has no overrides.
    const StringTable* Get(const std::string& localeID) const;

private:
    std::map<std::string, StringTable> m_Content = {{"en", {}}};
};
