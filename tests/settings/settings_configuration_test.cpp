/*
 * Checks how the settings, help and credits configurations turn JSON into answers, and how the
 * settings view fits extra rows among its own. The configurations are created directly and loaded
 * with text, without launching the game. Loading a second copy into the same object is the
 * delicate part, since it resets some values and keeps others.
 */
#include "app/game_types.h"
#include "settings/preferences/settings_configuration.h"
#include "settings/preferences/text_configurations.h"
#include "settings/screen/settings_sections.h"
#include "settings/screen/settings_view.h"
#include "support/engine_test.h"

namespace {

using namespace OrvikStudios::Settings::Configurations;
using SettingsConfigurationTest = EngineTest;

TEST_F(SettingsConfigurationTest, EachCopyDecidesTheSectionsAndTheGateButKeepsLinksItDoesNotName) {
    auto settings = Assets::Create<SettingsConfiguration>();
    settings->LoadFromJsonString(R"({"DisabledSections": ["CREDITS", "LANGUAGE", ""], "ShouldUseAgeGate": false,
                                     "PrivacyPolicyUrl": {"DEFAULT": "https://example.org/privacy"},
                                     "OrvikUrl": {"DEFAULT": "https://example.org"},
                                     "ESRB": "{\"Show\":false,\"Url\":\"https://rating.test/\"}"})");
    EXPECT_FALSE(settings->IsSectionEnabled("CREDITS"));
    EXPECT_FALSE(settings->IsSectionEnabled("LANGUAGE"));
    // The list holds an empty entry, yet the empty id still counts as enabled.
    EXPECT_TRUE(settings->IsSectionEnabled(""));
    EXPECT_FALSE(settings->ShouldUseAgeGate());
    EXPECT_EQ(settings->GetUrl(SettingsConfiguration::eUrlType::ORVIK), "https://example.org");
    EXPECT_FALSE(settings->ESRBLogo().Show);
    EXPECT_EQ(settings->ESRBLogo().Url, "https://rating.test/");

    // This copy names neither sections nor the gate, so both return to enabled, while the privacy
    // address of the first copy stays.
    settings->LoadFromJsonString(R"({"ShowESRB": false, "ESRB": "not a record"})");
    EXPECT_TRUE(settings->IsSectionEnabled("CREDITS"));
    EXPECT_TRUE(settings->ShouldUseAgeGate());
    EXPECT_EQ(settings->GetUrl(SettingsConfiguration::eUrlType::PRIVACY_POLICY), "https://example.org/privacy");
    // An unreadable record gives the default logo and not the previous one: the old address is
    // gone, and Show is true although ShowESRB says false.
    EXPECT_TRUE(settings->ESRBLogo().Show);
    EXPECT_EQ(settings->ESRBLogo().Url, "");
    EXPECT_TRUE(WasLogged("not a JSON object"));
    EXPECT_EQ(settings->GetUrl(SettingsConfiguration::eUrlType::MORE_FAQ), "");
    EXPECT_EQ(settings->HelpAndFaq(), "");
}

TEST_F(SettingsConfigurationTest, HelpKeepsTheFirstOfEachQuestionForThisPlatformAndCreditsNest) {
    auto help = Assets::Create<HelpConfiguration>();
    help->LoadFromJsonString(R"({"HowToPlay": [
        {"Question": "Q1", "Answer": "A1", "Platforms": ["AMAZON", "ANDROID"]},
        {"Question": "Q2", "Answer": "A2", "Platforms": ["IOS"]},
        {"Question": "Q1", "Answer": "A9", "Platforms": ["ANDROID"]},
        {"Question": "Q3", "Answer": "", "Platforms": ["ANDROID"]}]})");
    // One of the four entries is left: Q2 is for IOS alone, the second Q1 repeats a question and
    // is logged, and Q3 has no answer.
    ASSERT_EQ(help->HowToPlay().size(), 1U);
    EXPECT_EQ(help->HowToPlay().begin()->second, "A1");
    EXPECT_TRUE(WasLogged("Attempted to add the same Q1 twice."));

    auto credits = Assets::Create<CreditsConfiguration>();
    credits->LoadFromJsonString(R"({"Credits": [{"Name": "Team", "Entries": ["Ana", "", "Bo"]},
                                                {"Name": "Art", "Children": [{"Entries": ["Cy"]}]}]})");
    // Each name and entry takes a line, even an empty one, and a group closes with a blank line.
    // The gap between Ana and Bo is the empty entry, the one after Art is the child's missing
    // name, and the last two blank lines close the child and then Art.
    EXPECT_EQ(credits->Content(), "Team\nAna\n\nBo\n\nArt\n\nCy\n\n\n");
}

TEST_F(SettingsConfigurationTest, AHowToPlayTextSkipsPairsWithoutTexts) {
    // Neither key has a translation, so the pair is left out and the keys themselves do not appear
    // in the text.
    EXPECT_EQ(OrvikStudios::Settings::HowToPlaySection::ToString({{"NO_SUCH_Q", "NO_SUCH_A"}}), "");
}

TEST_F(SettingsConfigurationTest, ACustomRowWithoutItsTemplateIsReportedAndTheOthersTakeTheirPlaces) {
    Provide("Prefabs/Test/Row01Help.xml", R"(<object name="Row01Help"/>)");
    Provide("DynamicConfigs/Rows.xml", R"(<SettingsConfiguration><m_CustomButtons>
        <item>Prefabs/Test/NoSuchRow</item><item>Prefabs/Test/Row01Help</item></m_CustomButtons></SettingsConfiguration>)");
    auto& view = Spawn<OrvikStudios::Settings::SettingsView>(R"(<object name="Settings">
        <SettingsView m_Content="Rows"/><object name="Rows"><object name="A"/><object name="B"/></object></object>)");
    view.SetConfiguration(Assets::Load<SettingsConfiguration>("DynamicConfigs/Rows"));
    EXPECT_TRUE(TakeError("there is no template Prefabs/Test/NoSuchRow for a custom row"));
    const SceneObject& rows = *view.Owner().FindChild("Rows");
    ASSERT_EQ(rows.ChildCount(), 3);
    // The failed template costs only its own row. The clone goes in after A, and the row at index
    // 2 is now called Row02 and no longer B.
    EXPECT_EQ(rows.Child(0).Name(), "A");
    EXPECT_EQ(rows.Child(1).Name(), "Row01Help(Clone)");
    EXPECT_EQ(rows.Child(2).Name(), "Row02");
}

} // namespace
