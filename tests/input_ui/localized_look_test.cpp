/*
 * Checks that objects change their look with the active locale: a text its font, size and
 * position, a label its string, and a sprite its picture. The fixture supplies framework settings
 * that give French a substitute font, restarts, and only then starts the localization module. The
 * tests switch the locale through the registered service and read the components back.
 */
#include "core/singletons/core_services.h"
#include "engine/text/font.h"
#include "engine/text/text_renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "localization/i_localization_service.h"
#include "persistence/data_server_fixture.h"

namespace {

class LocalizedLookTest : public DataServerFixture {
protected:
    void SetUp() override {
        DataServerFixture::SetUp();
        // The scale of 1.2 and the y offset of 5 are what the first test reads back in French: 10
        // * 1.2 = 12 and 0 + 5 = 5.
        Provide("Initialization/FrameworkSettings.xml",
                R"(<FrameworkSettings><m_Settings><LocalizationSettings><m_Fonts>
            <item m_Font="Fonts/Fallback" m_Locales="fr" m_Scale="1.2" m_Offset="0,5,0"/>
            </m_Fonts></LocalizationSettings></m_Settings></FrameworkSettings>)");
        Restart();
        StartModule("Localization");
    }

    static void SetLocale(std::string_view tag) {
        // A tag that does not parse makes value() throw, so a mistyped tag ends the test here
        // instead of leaving the old locale on.
        CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse(tag).value());
    }
};

TEST_F(LocalizedLookTest, ASubstituteFontNeverDriftsAndIsTakenBack) {
    auto& text = Spawn<TextRenderer>(R"(<object><TextRenderer text="Gala"/><LocalizedFontText/></object>)");
    const auto designFont = text.GetFont();
    // The second round shows that the look is worked out from the design values. Scaling an
    // already scaled text would give 10 * 1.2 * 1.2 = 14.4, and a repeated offset would give 10.
    for (int round = 0; round < 2; ++round) {
        SetLocale("fr");
        EXPECT_NE(text.GetFont(), designFont);
        EXPECT_FLOAT_EQ(text.CharacterSize(), 12);
        EXPECT_FLOAT_EQ(text.GetTransform().Position().y, 5);
        SetLocale("en");
        EXPECT_EQ(text.GetFont(), designFont);
        EXPECT_FLOAT_EQ(text.CharacterSize(), 10);
        EXPECT_FLOAT_EQ(text.GetTransform().Position().y, 0);
    }
}

TEST_F(LocalizedLookTest, ALabelFollowsTheLocale) {
    auto& text = Spawn<TextRenderer>(R"(<object template="Prefabs/Common/Label" let.Key="CANCEL_BUTTON_MSG"/>)");
    RunFrames();
    EXPECT_EQ(text.Text(), "Cancel");
    SetLocale("fr");
    EXPECT_EQ(text.Text(), "Annuler");
}

TEST_F(LocalizedLookTest, ASpriteWithoutTheLocalesPictureTakesTheFallback) {
    auto& sprite = Spawn<OrvikSprite>(R"(<object>
        <OrvikSprite m_AtlasData="SpriteAtlases/Logo" m_CurrentSprite="Backing"/>
        <LocalizedSprite m_SpriteBaseName="Letter" m_FallbackLanguage="G"/></object>)");
    // The name is the base name plus the fallback, "Letter" + "G". No frame runs first, so
    // "Backing" must already be replaced when Spawn returns.
    EXPECT_EQ(sprite.CurrentSprite(), "LetterG");
}

} // namespace
