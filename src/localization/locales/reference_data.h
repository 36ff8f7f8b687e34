#pragma once

#include "localization/locales/locale_parts.h"

#include <vector>

namespace Orvik::Localization::Locales {

/// The full record of each language, region and script: all its codes and its English name.
class ReferenceData {
public:
    void Load();
    bool IsLoaded() const { return !m_Languages.empty() && !m_Regions.empty() && !m_Scripts.empty(); }

    // Each gives the last record that matches, or else the value it was given.
    Language GetLanguage(const Language& language) const;
    Region GetRegion(const Region& region) const;
    Script GetScript(const Script& script) const;

private:
    std::vector<Language> m_Languages;
    std::vector<Region> m_Regions;
    std::vector<Script> m_Scripts;
};

} // namespace Orvik::Localization::Locales
