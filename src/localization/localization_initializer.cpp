/*
 * Creates the localization service from the configured fonts and registers it with the core
 * services. The font list is first extended with a Hindi font if none of its entries covers that
 * language. Whether the module is initialized is read back from the registration, not from a flag.
 */
#include "localization/localization_initializer.h"

#include "core/singletons/core_services.h"
#include "engine/assets/assets.h"
#include "engine/scene/fields.h"
#include "engine/text/font.h"
#include "localization/localization_service.h"

#include <algorithm>

using Orvik::Localization::Locales::Language;

namespace {

constexpr std::string_view HINDI_FONT = "Fonts/hi/Kruti Dev 010 Regular (Shift-0xD000)";

} // namespace

void LocalizationSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_Fonts", m_Fonts);
}

std::vector<LocalizedFont> LocalizationInitializer::Instantiate(std::vector<LocalizedFont> fonts) {
    const Language hindi(LanguageCodes::ISO6391::Alpha2::HI);
    if (ContainsFontForLanguage(fonts, hindi)) {
        return fonts;
    }
    // If the asset does not load, the list is returned unchanged.
    if (const auto font = Assets::Load<Font>(HINDI_FONT)) {
        fonts.emplace_back(font, std::vector{Locale(hindi)});
    }
    return fonts;
}

bool LocalizationInitializer::ContainsFontForLanguage(const std::vector<LocalizedFont>& fonts,
                                                      const Language& language) {
    // Script and region are ignored, so a font listed for "hi-IN" counts as covering "hi".
    const auto speaksIt = [&](const Locale& locale) { return locale.GetLanguage() == language; };
    return std::ranges::any_of(
        fonts, [&](const LocalizedFont& font) { return std::ranges::any_of(font.Locales(), speaksIt); });
}

void LocalizationInitializer::InitializeModule() {
    // Registered before OnSuccess, so that code run by that call can already get the service.
    CoreServices::Set<ILocalizationService>(LocalizationService::Create(Instantiate(m_Settings->Fonts())));
    OnSuccess();
}

bool LocalizationInitializer::IsModuleInitialized() const {
    return CoreServices::Get<ILocalizationService>() != nullptr;
}
