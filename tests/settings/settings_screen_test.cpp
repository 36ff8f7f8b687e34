/*
 * Opens the settings in the running game to measure text at the size it is really shown. The
 * fixture launches, waits for the menu and moves on by a flow action; the tests then read the
 * switch labels in each supported language and compare the language names with one another. The
 * last test needs no screen: it spawns a language row by itself, with a template that does not
 * suit it.
 */
#include <gtest/gtest.h>

#include "app/game_types.h"
#include "core/singletons/core_services.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/canvas/oui_text.h"
#include "localization/i_localization_service.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"

namespace {

/// The grown-ups' corner opened over the menu, as the game shows it once its gate is passed.
class SettingsScreenTest : public EngineTest {
protected:
    // Triggers the action directly and does not press the entry button, so no age gate comes up on
    // the way.
    void OpenSettings() {
        SaveManager::Instance().Save(SaveManager::FTUX_KEY, true);
        App().Launch(FIRST_SCENE);
        constexpr float FILMS_SECONDS = 20.0f;
        ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, FILMS_SECONDS));
        FlowManager::Instance().TriggerAction("GO_TO_SETTINGS");
        ASSERT_TRUE(RunUntil([] { return IsOpen("SETTINGS"); }, 5.0f));
    }

    // Asks for an idle flow as well, since a view can be current while the transition to it is
    // still running.
    static bool IsOpen(std::string_view key) {
        const View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
        return view && view->Key() == key && view->State() == View::eStateId::OPENED &&
               !FlowManager::Instance().IsBusy();
    }

    // Finds a label by the name of its row: Music gives Front/Canvas/Board/Left/Music/Label. The
    // settings must be the current view, as the path starts from its owner.
    static const OrvikStudios::OrvikUI::OUIText& Label(std::string_view row) {
        const SceneObject* label = FlowManager::Instance().CurrentView()->Owner().FindChild(
            fmt::format("Front/Canvas/Board/Left/{}/Label", row));
        EXPECT_NE(label, nullptr) << row;
        return *label->GetComponent<OrvikStudios::OrvikUI::OUIText>();
    }
};

} // namespace

TEST_F(SettingsScreenTest, EverySwitchNameStandsAtFullSizeInEveryLanguage) {
    OpenSettings();
    ILocalizationService& localization = *CoreServices::Get<ILocalizationService>();
    const std::vector<Locale> locales = localization.SupportedLocales();
    ASSERT_GE(locales.size(), 3u);
    for (const Locale& locale : locales) {
        localization.SetLocale(locale);
        // Gives the labels time to take the new text and fit it before their sizes are read.
        RunSeconds(0.2f);
        for (const char* row : {"Music", "SoundEffects", "Voiceovers"}) {
            const auto& label = Label(row);
            // A name too long for one line breaks onto a second rather than shrinking beside its neighbours.
            EXPECT_EQ(label.ShownSize(), label.MaxSize()) << locale.ToString() << " " << row << ": " << label.Text();
        }
    }
}

TEST_F(SettingsScreenTest, EveryLanguageNameStandsAsLargeAsTheOthers) {
    OpenSettings();
    const SceneObject* toggles =
        FlowManager::Instance().CurrentView()->Owner().FindChild("Front/Canvas/Board/Left/Language/Toggles");
    ASSERT_NE(toggles, nullptr);
    std::vector<const OrvikStudios::OrvikUI::OUIText*> names;
    for (const SceneObject* toggle : toggles->Children()) {
        names.push_back(toggle->FindChild("Label")->GetComponent<OrvikStudios::OrvikUI::OUIText>());
    }
    // Makes sure that front() below has an element and that there are several names to compare.
    ASSERT_GE(names.size(), 3u);
    for (const auto* name : names) {
        // Matching the first name one by one makes them all equal; the floor of 24 rules out names
        // that are equally small.
        EXPECT_EQ(name->ShownSize(), names.front()->ShownSize()) << name->Text() << " beside " << names.front()->Text();
        EXPECT_GE(name->ShownSize(), 24) << name->Text();
    }
}

TEST_F(SettingsScreenTest, ALanguageRowWhoseTemplateHasNoLanguageButtonSaysSoAndListsNothing) {
    // The template loads without trouble but carries no LanguageToggleButton, so it is the missing
    // component that is reported and not a missing file.
    Provide("Prefabs/Test/PlainPill.xml", R"(<object name="PlainPill"><RectTransform size="132,84"/></object>)");
    SceneObject& row = Spawn(R"(
        <object name="Language">
          <RectTransform size="420,96"/>
          <LanguageSection m_SectionId="LANGUAGE" m_ToggleGroup="Toggles" m_ToggleTemplate="Prefabs/Test/PlainPill"/>
          <object name="Toggles"><RectTransform size="420,96"/><OUIToggleGroup/></object>
        </object>)");
    // The row gets two frames to try building its list, so the empty group below is a result and
    // not just a list that has not been started.
    RunFrames(2);
    EXPECT_TRUE(TakeError("Prefabs/Test/PlainPill has no LanguageToggleButton"));
    EXPECT_EQ(row.FindChild("Toggles")->ChildCount(), 0u);
}
