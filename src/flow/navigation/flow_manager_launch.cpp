/*
 * Starts the flow and answers the back key, the exit prompt and orientation messages. The launches
 * meet in ShowFirstView, which wraps the view's key in a request and starts DisplayView on it. The
 * views must have been read by Initialize before that, since a key that is not among them shows
 * nothing. What a launch has to do after its first view waits in members until OnFinishLaunching
 * takes it.
 */
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/canvas/dialog_builder.h"
#include "input_ui/touch/touch_manager.h"

#include <algorithm>

namespace {

constexpr std::string_view START_SCENE = "AppLauncher";

} // namespace

void FlowManager::Initialize(std::string_view path, std::string_view initialViewKey) {
    // An empty path keeps the views and actions already read, and an empty key keeps the initial
    // view already set, so either can be changed alone.
    if (!path.empty()) {
        sFlowManagerXMLData data = Load(path);
        m_Views = std::move(data.views);
        m_FlowActions = std::move(data.flowActions);
        m_IsTriggeringAction = false;
        // DisplayView returns at once while this is set, so a flag left over from before would
        // stop the first view from showing.
        m_IsLoading = false;
    }
    if (!initialViewKey.empty()) {
        m_InitialViewKey = initialViewKey;
    }
}

void FlowManager::Launch() {
    if (m_InitialViewKey.empty()) {
        Log::Error("Cannot launch flow. m_InitialViewKey is null/empty. Was Initialize() called?");
        return;
    }
    ShowFirstView(m_InitialViewKey);
}

void FlowManager::Launch(std::string_view path, const std::string& initialViewKey) {
    Initialize(path, initialViewKey);
    // The key given here is shown, not the stored one, so an empty key does not fall back on
    // m_InitialViewKey.
    ShowFirstView(initialViewKey);
}

void FlowManager::LaunchFromScene(Scene& scene) {
    if (scene.Name() == START_SCENE) {
        Launch();
        return;
    }
    // The key is looked up while the scene is still loaded, because the routine unloads it before
    // showing the view.
    StartRoutine(RelaunchScene(scene, GetViewKeyForSceneName(scene.Name())));
}

std::string FlowManager::GetViewKeyForSceneName(std::string_view sceneName) const {
    // Views are matched by name, which is the name of their scene, and the first match gives its
    // key. No match gives an empty key.
    const auto found =
        std::ranges::find_if(m_Views, [sceneName](const auto& entry) { return entry.second->Name() == sceneName; });
    return found == m_Views.end() ? std::string() : found->first;
}

/// The game was started in a view's own scene, which has to be loaded again through the flow.
Routine FlowManager::RelaunchScene(Ref<Scene> scene, std::string viewKey) {
    // Waiting for the unload keeps the old scene from standing beside the new one of the same
    // name.
    co_await Scenes::Unload(scene);
    ShowFirstView(viewKey);
    Assets::UnloadUnused();
}

void FlowManager::LaunchWithAction(std::string_view path, const std::string& initialViewKey, bool clearViews,
                                   const OnViewDisplayed& onViewDisplayed, std::string actionOnLoaded,
                                   TablePtr actionParameters) {
    Initialize(path);
    // These three outlast this call: OnFinishLaunching, passed below as the request's callback,
    // uses them once the first view is displayed.
    m_OnFinishLauching = onViewDisplayed;
    m_ActionOnLaunch = std::move(actionOnLoaded);
    m_ActionParamOnLaunch = std::move(actionParameters);
    if (clearViews) {
        while (m_ViewStack.Count() > 0) {
            PopView();
        }
        // The overlay is switched off rather than destroyed, so RefreshOverlay can turn the same
        // instance on again.
        if (m_OverlayInstance) {
            m_OverlayInstance->SetActive(false);
        }
    }
    // A relaunch keeps the way scenes were loaded by the last action.
    ShowFirstView(initialViewKey, {this, &FlowManager::OnFinishLaunching}, m_CurrentRequest.loadingMode);
}

void FlowManager::ShowFirstView(const std::string& viewKey, const OnViewDisplayed& onViewDisplayed,
                                eSceneLoadMode loadingMode) {
    if (!FindViewNode(viewKey)) {
        return;
    }
    // The action is made on the spot, with an empty key and the view as its target, as no flow
    // file action leads here. The request is also kept as the current one, where HoldLoadingScreen
    // and a later LaunchWithAction read it.
    m_CurrentRequest = {std::make_shared<ActionNode>("", viewKey), nullptr, onViewDisplayed, loadingMode};
    StartRoutine(DisplayView(m_CurrentRequest));
}

void FlowManager::OnFinishLaunching() {
    // The caller's callback runs before the launch action is triggered. Its member is emptied
    // before the call, so the callback runs once per launch.
    std::exchange(m_OnFinishLauching, {})();
    const TablePtr parameters = std::exchange(m_ActionParamOnLaunch, nullptr);
    if (const std::string action = std::exchange(m_ActionOnLaunch, {}); !action.empty()) {
        TriggerAction(action, parameters);
    }
}

void FlowManager::SetActiveScene(const View& view) {
    Scenes::SetActive(*view.Owner().GetScene());
}

void FlowManager::ResetActiveScene() {
    if (Scene* scene = Scenes::FindLoaded(START_SCENE)) {
        Scenes::SetActive(*scene);
    }
}

void FlowManager::OnUpdate() {
    if (m_IsAndroidBackButtonEnabled && Input::WasReleased(eKey::Back)) {
        OnAndroidBackButton();
    }
}

void FlowManager::OnAndroidBackButton() {
    const ViewNodePtr node = CurrentViewNode();
    // The back key is ignored while touches are off, as well as when no view is current.
    if (!node || !TouchManager::Instance().IsHandlingTouches()) {
        return;
    }
    // A handler set on OnBackButtonPressed replaces both the exit prompt and the view's default
    // action.
    if (OnBackButtonPressed) {
        OnBackButtonPressed();
    } else if (node->ExitsOnBack()) {
        ShowExitPrompt();
    } else {
        TriggerDefaultAction();
    }
}

void FlowManager::ShowExitPrompt() {
    OrvikStudios::OrvikUI::DialogBuilder dialog;
    dialog.SetIsLocalized(true);
    dialog.SetMessageText(LocalizationKeys::EXIT_PROMPT_TEXT);
    dialog.SetConfirmButtonText(LocalizationKeys::CONFIRM_BUTTON_TEXT);
    dialog.SetCancelButtonText(LocalizationKeys::CANCEL_BUTTON_TEXT);
    // Both answers trigger the close action, but only confirming goes on to quit, EXIT_DELAY
    // seconds later.
    dialog.Confirmed().Add(this, &FlowManager::SendAppToBackground);
    dialog.Cancelled().Add(this, [this] { TriggerAction(FLOW_ACTION_CLOSE); });
    dialog.ShowDialog();
}

void FlowManager::OnAppleTVBackButton() {
    TriggerDefaultAction();
}

void FlowManager::TriggerDefaultAction() {
    if (const ViewNodePtr node = CurrentViewNode(); node && !node->DefaultAction().empty()) {
        TriggerAction(node->DefaultAction());
    }
}

void FlowManager::OnOrientationChange(std::string_view message) {
    // Only the exact text PORTRAIT means portrait; any other message, even an empty one, counts as
    // landscape left.
    OnOrientationChanged(message == "PORTRAIT" ? eOrientation::PORTRAIT : eOrientation::LANDSCAPE_LEFT);
}

void FlowManager::SendAppToBackground() {
    TriggerAction(FLOW_ACTION_CLOSE);
    StartRoutine(ExitAfterDelay());
}

Routine FlowManager::ExitAfterDelay() {
    co_await Seconds(EXIT_DELAY);
    ExitToHomeScreen();
}

/// A desktop has no home screen to go back to, so leaving the game ends it; the save is written as it quits.
void FlowManager::ExitToHomeScreen() {
    Application::Current().RequestQuit();
}
