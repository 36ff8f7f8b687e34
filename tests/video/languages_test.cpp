/*
 * Checks how a user's language becomes the codes that pick an audio track, first through a fixed
 * table and then through the fallback list that follows the localization service's locale.
 */
#include "video/localization/languages.h"
#include "video/localization/localization_utility.h"

#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"
#include "persistence/data_server_fixture.h"

#include <gmock/gmock.h>

namespace {

using namespace OrvikStudios::Videos::Localization;

TEST(LanguagesTest, TwoLetterCodesMapToTheBibliographicTrackCodesInAnyCase) {
    const std::pair<std::string_view, std::string_view> codes[] = {
        {"EN", "eng"}, {"zh", "chi"}, {"de", "ger"}, {"nl", "dut"}, {"ms", "may"}, {"Pt", "por"}, {"xx", ""}, {"", ""},
    };
    for (const auto& [code, expected] : codes) {
        // Case does not matter ("EN" and "Pt" match like "de"), and an unknown or empty code gives
        // an empty string.
        EXPECT_EQ(Languages::GetAudioTrackLanguageCode(code), expected) << code;
    }
    // No language source feeds the table's own chain, so it holds English alone.
    EXPECT_THAT(Languages::GetLangaugeFallbackIdentifiers(), testing::ElementsAre("eng"));
}

class LocalizationUtilityTest : public DataServerFixture {};

TEST_F(LocalizationUtilityTest, TheUsersLanguagesComeFirstAsUpperCaseTrackCodes) {
    // This has to run before StartModule, since the list is empty only until the module is up.
    EXPECT_TRUE(LocalizationUtility::GetFallbackLanguageIdentifiers().empty()) << "without localization";
    StartModule("Localization");
    CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse("fr").value());
    const std::vector<std::string> identifiers = LocalizationUtility::GetFallbackLanguageIdentifiers();
    ASSERT_FALSE(identifiers.empty());
    EXPECT_EQ(identifiers.front(), "FRE");

    // The second locale shows that the list follows the current locale and is not kept from the
    // first call.
    CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse("es").value());
    EXPECT_EQ(LocalizationUtility::GetFallbackLanguageIdentifiers().front(), "SPA");
}

} // namespace
