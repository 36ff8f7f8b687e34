/*
 * Checks the localization service from its start to its texts and fonts: the locale it begins
 * with, how a requested locale is reduced, which tables are merged, and how an old setting is
 * taken over. Tests put configuration, string and settings files in place before the service
 * starts. Start then sets the device's locale, starts client and module, and returns the
 * registered service. After a Restart the service is started and fetched again.
 */
#include "localization/localization_service.h"

#include "core/singletons/core_services.h"
#include "engine/base/strings.h"
#include "engine/text/font.h"
#include "localization/locale_update_initializer.h"
#include "persistence/data_server_fixture.h"
#include "persistence/save/save_manager.h"

namespace {

class LocalizationServiceTest : public DataServerFixture {
protected:
    ILocalizationService& Start(const std::string& deviceLocale = "en_US") {
        // Set before anything starts, because on a first run the service picks its language from
        // the device.
        DeviceFacts::Current().locale = deviceLocale;
        StartClient();
        StartModule("Localization");
        return *CoreServices::Get<ILocalizationService>();
    }

    // Keys and texts go into the XML unescaped, so they must not contain characters such as "<" or
    // "&".
    void ProvideXml(const std::string& file, const std::map<std::string, std::string>& texts) {
        std::string entries;
        for (const auto& [key, text] : texts) {
            entries += fmt::format("<LocalizedString><Key>{}</Key><Value>{}</Value></LocalizedString>", key, text);
        }
        Provide("XML/LocalizedStrings/" + file + ".xml", "<Strings>" + entries + "</Strings>");
    }

    static Locale Tag(std::string_view tag) { return Locale::Parse(tag).value(); }
};

TEST_F(LocalizationServiceTest, TheFirstRunTakesTheDevicesLanguageAndLaterRunsKeepIt) {
    // There is no separate Canadian table in play: "fr_CA" leads to French, and the later ID is
    // plain "fr".
    EXPECT_EQ(Start("fr_CA").GetText("CANCEL_BUTTON_MSG", ""), "Annuler");
    Restart();
    // The device now reports Spanish, but the language kept from the first run wins.
    EXPECT_EQ(Start("es_MX").GetLocale()->ID(), "fr");
}

TEST_F(LocalizationServiceTest, WithoutAConfigurationItRunsInEnglish) {
    Provide("Configs/Localization.json", "{}");
    // With an empty configuration even a French device gets English.
    EXPECT_EQ(Start("fr_FR").GetText("CANCEL_BUTTON_MSG", ""), "Cancel");
}

TEST_F(LocalizationServiceTest, SettingALocaleReducesItAndTellsTheListeners) {
    ILocalizationService& service = Start();
    std::vector<std::string> heard;
    service.LocaleUpdated.Add(Callback<const Locale&>::Unowned(
        [&](const Locale& locale) { heard.push_back(locale.ID() + " " + service.GetText("CANCEL_BUTTON_MSG", "")); }));
    for (const char* tag : {"es-MX", "es", "de"}) {
        service.SetLocale(Tag(tag));
    }
    // "es-MX" is reduced to "es" and reported. Setting "es" again is reported too, which makes two
    // entries. "de" has no fallback, so it gives an error and no call.
    EXPECT_EQ(heard, std::vector<std::string>(2, "es Cancelar"));
    EXPECT_TRUE(TakeError("Locale unsupported: \"de\". Fallback cannot be determined."));
}

TEST_F(LocalizationServiceTest, FallbackChainsEndEvenWhenTheirTablesLoop) {
    Provide("Configs/Localization.json", R"({
        "LocaleFallbacks": {"es-MX": "es-419", "fr-CA": "xx", "xx": "fr-FR", "pt-PT": "pt-BR", "pt-BR": "pt-PT"},
        "CustomFallbacks": {"es": "en", "en": "es"}})");
    const ILocalizationService& service = Start();
    for (const char* expected :
         {"es-MX es-419 es en", "fr-CA fr-FR fr", "pt-PT pt-BR pt", "zh-Hant-TW zh-Hant zh-TW zh"}) {
        const std::vector<std::string> tags = Strings::Split(expected, ' ');
        std::vector<std::string> chain;
        for (const Locale& locale : service.GetFallbacks(Tag(tags.front()))) {
            chain.push_back(locale.ID());
        }
        EXPECT_EQ(chain, tags);
    }
}

TEST_F(LocalizationServiceTest, TablesMergeAlongTheChainAndABrokenFileIsSkipped) {
    // The table holds a backslash and an "n", which the service turns into a real line break. In
    // the same way the mark in the Japanese text comes back as a zero-width space.
    ProvideXml("EN/extra", {{"A", "en\\nlines"}, {"B", "en"}});
    ProvideXml("FR/extra", {{"B", "fr"}, {"C", "xml"}});
    ProvideXml("JA/extra", {{"A", "a\u2420b"}});
    Provide("Configs/Localization/fr/extra.json", R"({"C": "json"})");
    Provide("Configs/Localization/fr/broken.json", "{");
    const ILocalizationService& service = Start("fr_FR");

    // French is laid over English: "A" exists only in English, "B" in both and French wins, and
    // "C" is French in both formats, where JSON wins over XML.
    EXPECT_EQ(service.GetText("A", ""), "en\nlines");
    EXPECT_EQ(service.GetText("B", ""), "fr");
    EXPECT_EQ(service.GetText("C", ""), "json");
    // Keys depend on case, so "c" does not find "C" and the default is returned.
    EXPECT_EQ(service.GetText("c", "default"), "default");
    // Asking with a locale reads the Japanese table without changing the active one.
    EXPECT_EQ(service.GetText("A", Tag("ja-JP"), ""), "a\u200Bb");
    // The unreadable file is reported, while extra.json beside it has still been loaded.
    EXPECT_TRUE(TakeError("Configs/Localization/fr/broken"));
}

TEST_F(LocalizationServiceTest, OverridesFromTheDataServerReplaceTextsWhileTheGameRuns) {
    Publish({{"LocalizationOverrides", Signed(R"({":hash": "1", "en": {"CANCEL_BUTTON_MSG": "Never mind"}})")}});
    const ILocalizationService& service = Start();
    EXPECT_EQ(service.GetText("CANCEL_BUTTON_MSG", ""), "Cancel");
    // The published text is not there after the start alone. It arrives with the exchange and then
    // shows through the reference already held.
    Exchange();
    EXPECT_EQ(service.GetText("CANCEL_BUTTON_MSG", ""), "Never mind");
}

TEST_F(LocalizationServiceTest, TheFirstSubstituteAlongTheChainThatReplacesTheFontIsUsed) {
    // The first entry is for zh-Hant and replaces only the bold font; the second names no replaced
    // font and so fits any. The chain for zh-Hant-TW reaches zh-Hant before zh, so bold gets scale
    // 2. Without a font the first entry does not match, and zh gives scale 3.
    Provide("Initialization/FrameworkSettings.xml", R"(<FrameworkSettings><m_Settings><LocalizationSettings><m_Fonts>
        <item m_Font="Fonts/Fallback" m_Locales="zh-Hant" m_ReplacedFonts="Fonts/Quicksand-Bold" m_Scale="2"/>
        <item m_Font="Fonts/Fallback" m_Locales="ja, zh" m_Scale="3"/>
        </m_Fonts></LocalizationSettings></m_Settings></FrameworkSettings>)");
    Restart();
    StartModule("Localization");
    const ILocalizationService& service = *CoreServices::Get<ILocalizationService>();
    const auto bold = Assets::Load<Font>("Fonts/Quicksand-Bold");
    EXPECT_EQ(service.GetFont(Tag("zh-Hant-TW"), bold.get())->Scale(), 2.0f);
    EXPECT_EQ(service.GetFont(Tag("zh-Hant-TW"), nullptr)->Scale(), 3.0f);
    EXPECT_EQ(service.GetFont(Tag("fr"), bold.get()), nullptr);
}

TEST_F(LocalizationServiceTest, TheOldLanguageNumberIsMigratedOnce) {
    const ILocalizationService& service = Start();
    // Numbers without a matching language are turned down, and the call says so by returning
    // false.
    for (const int unknown : {42, 50}) {
        SaveManager::Instance().Save("LOCALIZATION_LANGUAGE", unknown);
        EXPECT_FALSE(LocaleUpdateInitializer::SetLocaleUponVersionUpdate());
    }
    SaveManager::Instance().Save("LOCALIZATION_LANGUAGE", 34);
    EXPECT_TRUE(LocaleUpdateInitializer::SetLocaleUponVersionUpdate());
    EXPECT_EQ(service.GetLocale()->ID(), "es");
    // The old number counts only once: a second call finds nothing left to take over.
    EXPECT_FALSE(LocaleUpdateInitializer::SetLocaleUponVersionUpdate());
    Restart();
    // Start sets the device to "en_US" again, so "es" can only come from what the migration saved.
    EXPECT_EQ(Start().GetLocale()->ID(), "es");
}

} // namespace
