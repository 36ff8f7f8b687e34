#pragma once

#include "core/startup/module_initializer.h"
#include "core/startup/module_settings.h"
#include "localization/localized_font.h"

class LocalizationSettings : public ModuleSettings {
public:
    void Describe(Fields& fields) override;

    const std::vector<LocalizedFont>& Fonts() const { return m_Fonts; }

private:
    std::vector<LocalizedFont> m_Fonts;
};

/// Creates the localization service and publishes it as `ILocalizationService`.
class LocalizationInitializer : public ModuleInitializerOf<LocalizationSettings> {
public:
    /// The fonts, and one for Hindi if none covers it and the resources have it.
    static std::vector<LocalizedFont> Instantiate(std::vector<LocalizedFont> fonts);
    static bool ContainsFontForLanguage(const std::vector<LocalizedFont>& fonts,
                                        const Orvik::Localization::Locales::Language& language);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
