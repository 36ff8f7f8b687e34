/*
 * Converts a language saved as a number into a locale. The number is looked up in a fixed table,
 * the result is set on the localization service, and the number is then erased from the save data.
 * The save manager and the service must both exist when this is called; otherwise it returns false
 * and the number stays for a later call.
 */
#include "localization/locale_update_initializer.h"

#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"
#include "persistence/save/save_manager.h"

namespace {

constexpr std::string_view LANGUAGE_KEY = "LOCALIZATION_LANGUAGE";
constexpr int NO_LANGUAGE = -1;

constexpr std::pair<int, std::string_view> LEGACY_LANGUAGE_CODES[] = {
    {0, "af"},       {1, "ar"},       {2, "eu"},  {3, "be"},  {4, "bg"},  {5, "ca"},  {6, "zh"},  {7, "cs"},
    {8, "da"},       {9, "nl"},       {10, "en"}, {11, "et"}, {12, "fo"}, {13, "fi"}, {14, "fr"}, {15, "de"},
    {16, "el"},      {17, "he"},      {18, "hu"}, {19, "is"}, {20, "id"}, {21, "it"}, {22, "ja"}, {23, "ko"},
    {24, "lv"},      {25, "lt"},      {26, "nn"}, {27, "pl"}, {28, "pt"}, {29, "ro"}, {30, "ru"}, {31, "hr"},
    {32, "sk"},      {33, "sl"},      {34, "es"}, {35, "sv"}, {36, "th"}, {37, "tr"}, {38, "uk"}, {39, "vi"},
    {40, "zh-Hans"}, {41, "zh-Hant"}, {42, "xx"}, {61, "ms"}, {62, "hi"}};

std::optional<Locale> LegacyLocale(int number) {
    for (const auto& [code, tag] : LEGACY_LANGUAGE_CODES) {
        if (code == number) {
            return Locale::Parse(tag);
        }
    }
    // A number that the table lacks, such as 50 or NO_LANGUAGE, ends here.
    return std::nullopt;
}

} // namespace

bool LocaleUpdateInitializer::SetLocaleUponVersionUpdate() {
    SaveManager* saves = SaveManager::Find();
    auto* localization = CoreServices::Get<ILocalizationService>();
    if (saves == nullptr || localization == nullptr) {
        return false;
    }
    const std::optional<Locale> locale = LegacyLocale(saves->Load(LANGUAGE_KEY, NO_LANGUAGE));
    if (!locale) {
        return false;
    }
    localization->SetLocale(*locale);
    // SetLocale switches the current locale, while this call saves the choice for later runs.
    localization->SetPreferredLocale(locale);
    // Saved first, so that the cloud's copy does not bring the number back.
    saves->Save(LANGUAGE_KEY, NO_LANGUAGE);
    // With the key gone, the next call loads NO_LANGUAGE and returns false, so the conversion is
    // not repeated.
    saves->Remove(LANGUAGE_KEY);
    return true;
}
