/*
 * Opens the standard dialog over a menu and checks what it shows, whom its buttons tell and what
 * is left once it closes. The fixture starts the game on a small flow, and the dialogs are then
 * asked for through a builder, a message box helper or the code that reports a lost connection.
 * Showing only starts a transition, so the tests poll until the wanted view is open and the flow
 * is at rest before they read or tap. Parts are looked up by path in the current view, which must
 * be a dialog at that moment. One listener owns and counts the callbacks.
 */
#include "app/game_types.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "flow/minigames/generic_functions.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/canvas/dialog_builder.h"
#include "input_ui/canvas/dialog_prompt_view.h"
#include "input_ui/canvas/network_reachability_dialog.h"
#include "input_ui/canvas/orvik_ui_configuration.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_button_effects.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/scene_ui/ui_button.h"
#include "native/web_view/native_web_view_manager.h"
#include "persistence/platform_cloud/cloud_storage_debug_buttons.h"
#include "persistence/records/data_manager.h"
#include "persistence/save/save_manager.h"
#include "support/finger.h"
#include "worldmap_inhabitants/character_entity_data.h"

#include <cmath>

namespace {

using namespace OrvikStudios::OrvikUI;

/// Owns the handlers that a test hangs on a dialog.
class Listener : public Component {
public:
    int closed = 0;
    int confirmed = 0;
    // Some handlers add 1, others 100 or 1000, so one number tells which of them ran.
    int extra = 0;
};

class DialogTest : public EngineTest {
protected:
    /// The game with the menu as its only view, which leaves on the back key, and the standard dialog over it; the
    /// dialog can open a notice of its own.
    void OpenMenu() {
        // The flow is put in place before the launch, so that the game starts with it.
        // DIALOG_PROMPT and NOTICE show the same scene under two keys, which lets a test tell the
        // two dialogs apart.
        Provide("XML/Flow.xml", R"(<flow>
            <action key="CLOSE"/>
            <action key="GO_TO_DIALOG_PROMPT" view="DIALOG_PROMPT" popup="true" overlay="false"/>
            <action key="GO_TO_NOTICE" view="NOTICE" popup="true" overlay="false"/>
            <view key="SPLASH" name="MainMenu" exitsOnBack="true"/>
            <view key="DIALOG_PROMPT" name="DialogPrompt"/>
            <view key="NOTICE" name="DialogPrompt"/>
        </flow>)");
        App().Launch(FIRST_SCENE);
        ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
        m_Listener = &SpawnWith<Listener>();
    }

    // Polled from the launch on, so the flow manager or its current view may not exist yet. The
    // view must be fully opened and the flow idle, or a tap or action could fall into a running
    // transition.
    static bool IsOpen(std::string_view key) {
        const View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
        return view && view->Key() == key && view->State() == View::eStateId::OPENED &&
               !FlowManager::Instance().IsBusy();
    }

    // ASSERT_TRUE returns from the function it stands in without a value, which is why this helper
    // returns void.
    void ShowAndWait(const DialogBuilder& dialog) {
        dialog.ShowDialog();
        ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    }

    // Call it only once a dialog is open. The cast is to a reference, so a current view of another
    // type throws std::bad_cast instead of giving null.
    static DialogPromptView& Dialog() {
        return dynamic_cast<DialogPromptView&>(*FlowManager::Instance().CurrentView());
    }
    // Finds hidden parts too, and gives null for a path that does not exist. TextOf and Tap use
    // the result directly, so they need a part that is there.
    static SceneObject* Part(std::string_view path) { return Dialog().Owner().FindChild(path); }
    static std::string TextOf(std::string_view path) { return Part(path)->GetComponent<OUIText>()->Text(); }
    void Tap(std::string_view path) { Finger(*this).Tap(At(*Part(path))); }

    Listener* m_Listener = nullptr;
};

TEST_F(DialogTest, TheBackKeyAsksBeforeLeavingAndCancelKeepsTheGame) {
    OpenMenu();
    // The key is held for at least one frame, so that the game sees it go down before it comes up
    // again.
    InputFeed::PressKey(eKey::Back);
    RunFrames();
    InputFeed::ReleaseKey(eKey::Back);
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    EXPECT_EQ(TextOf("Canvas/Board/Message/Text"), "Do you want to leave the festival?");
    EXPECT_EQ(TextOf("Canvas/Board/Buttons/CancelButton/Label"), "Cancel");
    EXPECT_EQ(TextOf("Canvas/Board/Buttons/ConfirmButton/Label"), "OK");
    // The prompt has no title, so the whole title area is hidden rather than left empty.
    EXPECT_FALSE(Part("Canvas/Board/Title")->IsActiveSelf());

    Tap("Canvas/Board/Buttons/CancelButton");
    EXPECT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    // Reaching the menu again is not enough: the request to quit must not have been made either.
    EXPECT_FALSE(App().IsQuitRequested());
}

TEST_F(DialogTest, ConfirmingTheExitPromptLeavesTheGame) {
    OpenMenu();
    FlowManager::Instance().ShowExitPrompt();
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    Tap("Canvas/Board/Buttons/ConfirmButton");
    // Waits for the request, as it need not come in the same frame as the tap.
    EXPECT_TRUE(RunUntil([this] { return App().IsQuitRequested(); }));
}

TEST_F(DialogTest, ABuilderLetGoStillTellsWhoSubscribedAfterItWasShown) {
    OpenMenu();
    {
        // The builder is gone at the end of this block, before the dialog has opened. The closed
        // event must therefore outlive it, and it must still take a subscriber that comes after
        // ShowDialog.
        DialogBuilder dialog;
        // The doubled backslash puts a backslash and an n into the text, not a line break. The
        // dialog turns the pair into a real one.
        dialog.SetMessageText("First line\\nSecond line");
        dialog.ShowDialog();
        dialog.Closed().Add(m_Listener, [this] { ++m_Listener->closed; });
    }
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    EXPECT_EQ(TextOf("Canvas/Board/Message/Text"), "First line\nSecond line");
    // Neither a caption nor a subscriber: no buttons at all.
    EXPECT_FALSE(Part("Canvas/Board/Buttons")->IsActiveSelf());

    Tap("Canvas/Board/CloseButton");
    EXPECT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    EXPECT_EQ(m_Listener->closed, 1);
}

TEST_F(DialogTest, AddedButtonsAreCopiesOfConfirmThatRunOnlyTheirOwnCallback) {
    OpenMenu();
    DialogBuilder dialog;
    dialog.SetTitleText("Builder title");
    // The builder's setters and this call write to the same parameters, so the later value wins
    // over the title set above.
    dialog.FlowParameters().Set("TITLE", "Replaced title");
    dialog.Confirmed().Add(m_Listener, [this] { ++m_Listener->confirmed; });
    // The steps 1, 100 and 1000 tell the three callbacks apart. A count of 1 after the tap means
    // that only the first ran, although the second has the same caption.
    dialog.AddButton("Again", Callback<>(m_Listener, [this] { ++m_Listener->extra; }));
    dialog.AddButton("Again", Callback<>(m_Listener, [this] { m_Listener->extra += 100; }));
    dialog.AddButton("", Callback<>(m_Listener, [this] { m_Listener->extra += 1000; }));
    ShowAndWait(dialog);
    EXPECT_EQ(TextOf("Canvas/Board/Title/Text"), "Replaced title");
    // An added button is named after its caption, with Button behind it, and that name is its path
    // here.
    ASSERT_NE(Part("Canvas/Board/Buttons/AgainButton"), nullptr);
    EXPECT_EQ(TextOf("Canvas/Board/Buttons/AgainButton/Label"), "Again");
    // Cancel was given neither a caption nor a subscriber, so it stays hidden while confirm is
    // shown.
    EXPECT_FALSE(Part("Canvas/Board/Buttons/CancelButton")->IsActiveSelf());

    // The row lays the copy out beside the confirm button, not on it.
    RunFrames();
    const float againX = Part("Canvas/Board/Buttons/AgainButton")->GetTransform().LocalPosition().x;
    const float confirmX = Part("Canvas/Board/Buttons/ConfirmButton")->GetTransform().LocalPosition().x;
    // Both positions are local to the same row. The distance is taken without its sign, so either
    // button may stand first.
    EXPECT_GT(std::abs(againX - confirmX), 200.0f);
    Tap("Canvas/Board/Buttons/AgainButton");
    EXPECT_EQ(m_Listener->extra, 1);
    EXPECT_EQ(m_Listener->confirmed, 0);
    Tap("Canvas/Board/Buttons/ConfirmButton");
    EXPECT_EQ(m_Listener->confirmed, 1);
    EXPECT_EQ(m_Listener->extra, 1);
    // Confirming does not close: the caller does.
    EXPECT_TRUE(IsOpen("DIALOG_PROMPT"));
}

TEST_F(DialogTest, ABareBoardWithOnlyAMessageOpensShowsItAndGoesOffline) {
    // A dialog scene may leave out its buttons and areas: the board shows what it has.
    Provide("Scenes/DialogPrompt.xml", R"(<scene><object name="DialogPrompt" layer="GUI" position="0,0,-80">
        <DialogPromptView m_Canvas="Canvas" m_EventSystem="EventSystem" m_Message="Canvas/Message"/>
        <object name="EventSystem"><OUIEventSystem m_Canvas="../Canvas"/></object>
        <object name="Canvas"><UICanvas/><CanvasGroup/><OUICanvas/><RectTransform size="1024,768"/>
          <object name="Message"><RectTransform size="540,200"/><OUIText/></object>
        </object></object></scene>)");
    // The bare scene has been provided by now, so the dialog opens with it in place of the
    // standard one.
    OpenMenu();
    DialogBuilder dialog;
    // Title, close button, confirm and the added button have no object in this scene. Setting them
    // must not stop the message from showing.
    dialog.SetTitleText("Nobody reads this");
    dialog.SetMessageText("Just a line");
    dialog.SetIsCloseButtonActive(true);
    dialog.Confirmed().Add(m_Listener, [this] { ++m_Listener->confirmed; });
    dialog.AddButton("Again", Callback<>(m_Listener, [this] { ++m_Listener->extra; }));
    ShowAndWait(dialog);
    EXPECT_EQ(TextOf("Canvas/Message"), "Just a line");

    // Connectivity is evaluated while the bare board is still up, and a few frames follow so that
    // whatever it starts can run.
    NetworkReachabilityDialog::EvaluateConnectivity(Callback<>(m_Listener, [this] { ++m_Listener->extra; }),
                                                    Callback<>(m_Listener, [this] { ++m_Listener->closed; }));
    RunFrames(3);
    EXPECT_EQ(m_Listener->confirmed, 0);
}

TEST_F(DialogTest, NothingBehindTheDialogCanBeTouched) {
    OpenMenu();
    auto& behind = Spawn<UIButton>(R"(<object template="Prefabs/Common/RoundButton" position="-400,-300,0"/>)");
    behind.ButtonFiredResponse.Add(m_Listener, [this] { ++m_Listener->extra; });
    DialogBuilder dialog;
    dialog.SetMessageText("Hello");
    dialog.SetConfirmButtonText("OK");
    // With the background button on, the tap beside the board could close the dialog. Here it must
    // do nothing at all.
    dialog.SetIsBackgroundButtonEnabled(false);
    // Confirming does not close the dialog by itself, so the handler asks the flow to.
    dialog.Confirmed().Add(m_Listener, [] { FlowManager::Instance().TriggerAction("CLOSE"); });
    ShowAndWait(dialog);
    Finger(*this).Tap(At(behind.Owner()));
    EXPECT_EQ(m_Listener->extra, 0);

    Tap("Canvas/Board/Buttons/ConfirmButton");
    ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    // The same tap now counts, which proves that the point does hit the button and that it was the
    // dialog that held the first one back.
    Finger(*this).Tap(At(behind.Owner()));
    EXPECT_EQ(m_Listener->extra, 1);
}

TEST_F(DialogTest, ADialogThatOpenedAnotherViewGoesOnceThatViewHasGone) {
    OpenMenu();
    DialogBuilder dialog;
    dialog.SetMessageText("Hello");
    dialog.SetConfirmButtonText("OK");
    // Opens the second view and leaves the dialog unclosed beneath it.
    dialog.Confirmed().Add(m_Listener, [] { FlowManager::Instance().TriggerAction("GO_TO_NOTICE"); });
    ShowAndWait(dialog);
    Tap("Canvas/Board/Buttons/ConfirmButton");
    ASSERT_TRUE(RunUntil([] { return IsOpen("NOTICE"); }));

    FlowManager::Instance().TriggerAction("CLOSE");
    // A single CLOSE leads from the notice to the menu: the dialog under it goes too and does not
    // come back up.
    EXPECT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
}

TEST_F(DialogTest, AFlagOfTheWrongTypeIsAnErrorOfTheLoad) {
    OpenMenu();
    DialogBuilder dialog;
    // The parameter should be a bool but is given as a string, and the text "true" is not
    // converted.
    dialog.FlowParameters().Set("IS_OVERLAY_ENABLED", "true");
    // Shown without waiting for it to open, because the load is expected to fail. The second that
    // follows gives the load time to report its error.
    dialog.ShowDialog();
    RunSeconds(1.0f);
    EXPECT_TRUE(TakeError("Cannot use String as bool"));
}

TEST_F(DialogTest, ATapBesideTheBoardClosesTheDialogUnlessTheBuilderSaysNot) {
    OpenMenu();
    DialogBuilder dialog;
    dialog.SetMessageText("Hello");
    dialog.SetIsBackgroundButtonEnabled(false);
    dialog.Closed().Add(m_Listener, [this] { ++m_Listener->closed; });
    ShowAndWait(dialog);
    // The point lies on the 1024 by 768 canvas, which reaches 512 and 384 from its centre, but
    // outside the board.
    Finger(*this).Tap(AtWorld(-450, -320));
    // Nothing is meant to happen, so there is no state to wait for. RunUntil would be satisfied at
    // once, as the dialog is already open.
    RunSeconds(0.5f);
    EXPECT_TRUE(IsOpen("DIALOG_PROMPT"));

    // Turns the background button on by hand. The same tap then closes the dialog, so the
    // builder's flag was all that prevented it.
    Dialog().Owner().FindChild("Canvas/Background")->GetComponent<OUIButton>()->SetInteractable(true);
    Finger(*this).Tap(AtWorld(-450, -320));
    EXPECT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    // Closing by the background tells the subscribers of Closed as the close button does, and only
    // once.
    EXPECT_EQ(m_Listener->closed, 1);
}

TEST_F(DialogTest, TheOfflineNoticesSayWhyAndConfirmingClosesThem) {
    OpenMenu();
    // A timeout reported by the web view opens the offline notice by itself. This one can be left
    // only by confirming.
    NativeWebViewManager::Instance().HandleWebViewCallback("TIMEOUT");
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    EXPECT_EQ(TextOf("Canvas/Board/Message/Text"),
              "This needs the internet. Please check your connection and try again.");
    EXPECT_FALSE(Part("Canvas/Board/CloseButton")->IsActiveSelf());
    Tap("Canvas/Board/Buttons/ConfirmButton");
    ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));

    // The answer comes back at once, while the dialog it asked for opens over the next frames.
    const bool isReachable =
        NetworkReachabilityDialog::EvaluateConnectivity(Callback<>(m_Listener, [this] { ++m_Listener->extra; }),
                                                        Callback<>(m_Listener, [this] { ++m_Listener->closed; }));
    EXPECT_FALSE(isReachable);
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    EXPECT_EQ(TextOf("Canvas/Board/Title/Text"), "No internet");
    // The message makes room for the title, which would otherwise stand on its first line.
    const auto* message = Part("Canvas/Board/Message")->GetComponent<RectTransform>();
    const auto* title = Part("Canvas/Board/Title")->GetComponent<RectTransform>();
    // The top edge of the message, its centre plus half its height, must not rise above the bottom
    // edge of the title. Both positions are local to the board, so they can be compared directly.
    EXPECT_LE(message->GetTransform().LocalPosition().y + message->Size().y * 0.5f,
              title->GetTransform().LocalPosition().y - title->Size().y * 0.5f);
    // The text must take on the size of its area, or it would still be laid out over the title.
    EXPECT_EQ(Part("Canvas/Board/Message/Text")->GetComponent<RectTransform>()->Size(), message->Size());
    EXPECT_TRUE(Part("Canvas/Board/CloseButton")->IsActiveSelf());
    Tap("Canvas/Board/CloseButton");
    ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    // The close button runs the second callback, and the first stays unused.
    EXPECT_EQ(m_Listener->closed, 1);
    EXPECT_EQ(m_Listener->extra, 0);
}

TEST_F(DialogTest, TheConfigurationCanGiveAButtonAnotherAction) {
    OpenMenu();
    // The effect starts with CLOSE as its action and carries the id under which the configuration
    // lists its replacement.
    auto& effect = Spawn<FlowButtonEffect>(R"(<object><RectTransform/><UIImage/><OUIButton/>
        <FlowButtonEffect m_ConfigID="Quit" m_Action="CLOSE"/></object>)");
    auto configuration = Assets::Create<OrvikUIConfiguration>();
    configuration->LoadFromJsonString(R"({"ButtonEffects": {"Quit": {"FlowAction": "GO_TO_DIALOG_PROMPT"}}})");
    // The update is handed to the effect directly, so the test needs no configuration loaded by
    // the game.
    effect.OnConfigurationUpdated(configuration.get());
    EXPECT_EQ(effect.Action(), "GO_TO_DIALOG_PROMPT");
    configuration->LoadFromJsonString(R"({"ButtonEffects": {"Quit": {"FlowAction": ""}}})");
    effect.OnConfigurationUpdated(configuration.get());
    EXPECT_EQ(effect.Action(), "GO_TO_DIALOG_PROMPT");
}

TEST_F(DialogTest, AMessageBoxHasOneButtonThatClosesIt) {
    OpenMenu();
    // The box is given the key of a message and shows the text that belongs to it, not the key.
    GenericFunctions::ShowMessageBox("QUIT_CONFIRMATION_MESSAGE", true);
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    EXPECT_EQ(TextOf("Canvas/Board/Message/Text"), "Do you want to leave the festival?");
    EXPECT_EQ(TextOf("Canvas/Board/Buttons/ConfirmButton/Label"), "OK");
    EXPECT_FALSE(Part("Canvas/Board/Buttons/CancelButton")->IsActiveSelf());
    Tap("Canvas/Board/Buttons/ConfirmButton");
    ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));

    // The tester's cloud reset says "OK" in every language.
    OVCloudStorageDebugButtons::ShowMessageBox("Please close the application Immediately", "Cloud Account Reset",
                                               false);
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    EXPECT_EQ(TextOf("Canvas/Board/Message/Text"), "Please close the application Immediately");
    EXPECT_EQ(TextOf("Canvas/Board/Title/Text"), "Cloud Account Reset");
    EXPECT_EQ(TextOf("Canvas/Board/Buttons/ConfirmButton/Label"), "OK");
    Tap("Canvas/Board/Buttons/ConfirmButton");
    EXPECT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));

    // Cancelled, it closes too: the box shows no cancel button, but a scene that gave it one would cancel.
    OVCloudStorageDebugButtons::ShowMessageBox("Please close the application Immediately", "Cloud Account Reset",
                                               false);
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    // The box hides this button, so it is switched on by hand to reach the cancel path. The frames
    // after it let the row find a place for it before the tap.
    Part("Canvas/Board/Buttons/CancelButton")->SetActive(true);
    RunFrames(2);
    Tap("Canvas/Board/Buttons/CancelButton");
    EXPECT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
}

TEST_F(DialogTest, AScrollableMessageShowsItsLinesInTheirOwnList) {
    OpenMenu();
    DialogBuilder dialog;
    // The backslash and n divide the text as in a plain message, but here each line becomes an
    // object of its own under Content.
    dialog.SetScrollMessageText("First line\\nSecond line");
    ShowAndWait(dialog);
    EXPECT_TRUE(Part("Canvas/Board/ScrollableMessage")->IsActiveSelf());
    const std::vector<SceneObject*> lines = Part("Canvas/Board/ScrollableMessage/Content")->Children();
    // Stops the test if the number of lines is wrong, since the second one is read by index below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->GetComponent<OUIText>()->GetValue(), "Second line");
    // The list needs frames to place its lines. Heights grow upwards, so the second line must have
    // the smaller one.
    RunFrames(2);
    EXPECT_LT(lines[1]->GetTransform().Position().y, lines[0]->GetTransform().Position().y);
}

TEST_F(DialogTest, ResettingTheGameForgetsTheMapAndSaysSo) {
    OpenMenu();
    DataManager::Instance().CreatePersistentData<CharacterEntityData>("Quen");
    // Written to disk as well, so that the reset has both the data in memory and the saved copy to
    // clear.
    DataManager::Instance().SaveDataToDisk();
    SaveManager::Instance().SetWorldMapIntroCameraCount(3);

    GenericFunctions::ResetGameData();
    EXPECT_TRUE(DataManager::Instance().GetPersistentDataKeysOfType<CharacterEntityData>().empty());
    EXPECT_EQ(SaveManager::Instance().WorldMapIntroCameraCount(), 0);
    // The fallback differs from the expected text, so a key that is still stored can be told from
    // one that is gone.
    EXPECT_EQ(SaveManager::Instance().Load(DataManager::DATA_SAVE_KEY, "unset"), "");
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }));
    EXPECT_EQ(TextOf("Canvas/Board/Message/Text"), "Your game has been reset.");
    Tap("Canvas/Board/Buttons/ConfirmButton");
    ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
}

} // namespace
