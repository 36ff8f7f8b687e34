#pragma once

#include "core/singletons/singleton_component.h"
#include "core/state/i_flow_actions.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "flow/navigation/flow_file.h"
#include "flow/navigation/view_stack.h"

class LoadingScreen;
class View;

/// The only way screens change. It looks an action up in the flow file, lets the views that must go run their closing
/// sequences, loads and opens the target, and then notifies its observers with the display's parameters.
class FlowManager : public SingletonComponent<FlowManager>, public IFlowActions {
public:
    using OnViewDisplayed = Callback<>;
    // The singleton's, which makes no flow; the modules below find it as the flow's actions.
    using SingletonComponent<FlowManager>::Find;
    enum class eOrientation { PORTRAIT, LANDSCAPE_LEFT };

    static constexpr const char* FLOW_ACTION_CLOSE = CLOSE;
    static constexpr const char* DEFAULT_FLOW_RESOURCE_PATH = "XML/Flow";
    static constexpr float EXIT_DELAY = 0.5f;

    struct LocalizationKeys {
        static constexpr const char* EXIT_PROMPT_TEXT = "QUIT_CONFIRMATION_MESSAGE";
        static constexpr const char* CONFIRM_BUTTON_TEXT = "CONFIRM_BUTTON_MSG";
        static constexpr const char* CANCEL_BUTTON_TEXT = "CANCEL_BUTTON_MSG";
    };

    static sFlowManagerXMLData Load(std::string_view path) { return FlowFile::Load(path); }
    static Boxed GetParameterValue(const XmlElement& element);

    /// False when the action was refused, or arrived while busy and was queued or dropped.
    bool TriggerAction(const std::string& actionKey, const TablePtr& parameters = nullptr,
                       const OnViewDisplayed& onViewDisplayed = {},
                       eSceneLoadMode loadingMode = eSceneLoadMode::Additive);
    bool Trigger(const std::string& actionKey, const TablePtr& parameters) override {
        return TriggerAction(actionKey, parameters);
    }

    [[nodiscard]] bool IsBusy() const;
    [[nodiscard]] View* CurrentView() const { return m_ViewStack.Peek(); }
    [[nodiscard]] ViewNodePtr CurrentViewNode() const;
    [[nodiscard]] bool IsViewOnTheStack(std::string_view viewKey) const { return m_ViewStack.IndexOf(viewKey) >= 0; }
    [[nodiscard]] const std::string& LastActiveViewKey() const override { return m_LastActiveViewKey; }
    [[nodiscard]] const std::string& LastUsedActionKey() const { return m_LastUsedActionKey; }

    /// Whether touch is switched off while an action is carried out.
    [[nodiscard]] bool IsIgnoringTouches() const { return m_IsIgnoringTouches; }
    void SetIsIgnoringTouches(bool isIgnoring) { m_IsIgnoringTouches = isIgnoring; }

    [[nodiscard]] LoadingScreen* GetLoadingScreen() const { return m_LoadingScreen; }
    void SetLoadingScreen(LoadingScreen* screen);
    void SetLoadingScreenTemplate(LoadingScreen* screenTemplate);
    /// For a view that sends the child on as soon as it opens, called as it is loaded: the loading screen over it
    /// stays up until the next view has opened, so that she sees that one arrive and never this one bare. That next
    /// view counts as displayed once the loading screen is gone.
    void HoldLoadingScreen();
    /// Lets a held loading screen go at once, for a view whose next one was refused.
    void ReleaseLoadingScreen();
    /// Keeps the picture on the screen as it is until the next view has been read, for a screen that sends the child
    /// on as it closes: the screens under it would otherwise show between the two.
    void KeepPictureUntilNextView();
    void SetOverlayTemplate(SceneObject* overlayTemplate) { m_OverlayTemplate = overlayTemplate; }

    void PopView(bool destroyNow = true);
    void DestroyViewToPop();
    static void SetActiveScene(const View& view);
    static void ResetActiveScene();

    // Views report the ends of their sequences here.
    void OnViewClosedOrFocusLost(const TablePtr& parameters);
    void OnViewOpenedOrFocusGained();

    void Initialize(std::string_view path, std::string_view initialViewKey = {});
    void Launch();
    void Launch(std::string_view path, const std::string& initialViewKey);
    void LaunchFromScene(Scene& scene);
    void LaunchWithAction(std::string_view path, const std::string& initialViewKey, bool clearViews = false,
                          const OnViewDisplayed& onViewDisplayed = {}, std::string actionOnLoaded = {},
                          TablePtr actionParameters = nullptr);

    [[nodiscard]] bool IsAndroidBackButtonEnabled() const { return m_IsAndroidBackButtonEnabled; }
    void SetIsAndroidBackButtonEnabled(bool isEnabled) { m_IsAndroidBackButtonEnabled = isEnabled; }
    void OnAppleTVBackButton();
    void OnOrientationChange(std::string_view message);
    /// Asks whether to leave the game; confirming sends it to the background.
    void ShowExitPrompt();
    void SendAppToBackground();
    void ExitToHomeScreen();

    void Describe(Fields& fields) override;

    /// While set, it is all that the back key does.
    Callback<> OnBackButtonPressed;
    Callback<eOrientation> OnOrientationChanged;
    Callback<> OnLoadingScreenShown;
    Callback<> OnLoadingScreenHidden;

protected:
    using SingletonComponent::Initialize;
    void OnUpdate() override;

private:
    /// One triggered action. Displays nest, so each works on its own copy.
    struct Request {
        ActionNodePtr action;
        TablePtr parameters;
        OnViewDisplayed onViewDisplayed;
        eSceneLoadMode loadingMode = eSceneLoadMode::Additive;
    };

    struct QueuedAction {
        Request request;
        /// The view that it waits for, if it is that view's own action.
        ViewNodePtr viewNode;
    };

    enum class eArrival { LOADED, UNCOVERED, ALREADY_ON_TOP };

    static void AddParameters(LooseTable& table, const LooseTable& added);
    /// Its scene closes on a later frame, which `UntilClosedScenesFreed` waits for.
    void Unload(View* view);
    [[nodiscard]] ViewNodePtr FindViewNode(const std::string& key) const;
    [[nodiscard]] bool IsOnTop(const std::string& viewKey) const;

    void QueueIfMarked(const std::string& actionKey, Request request);
    bool Accept(const std::string& actionKey, Request& request);
    bool StartDepartures(const Request& request);
    [[nodiscard]] bool IsViewWillUnload(int stackIndex, const ActionNode& action) const;
    void CheckForQueuedActions();
    void OnLoadingSequenceCompleted(OnViewDisplayed onViewDisplayed);
    void SetHandlingTouches(bool isHandling);

    Routine DisplayView(Request request);
    void RemoveViewsFor(const ActionNode& action, const ViewNodePtr& target);
    Routine LoadView(Request request, ViewNodePtr node);
    Routine Present(Request request, eArrival arrival);
    Routine ShowLoadingScreen(TablePtr parameters);
    Routine HideLoadingScreen();
    Routine HideHeldLoadingScreen(OnViewDisplayed onViewDisplayed);
    /// Until the scenes of the views unloaded so far are closed and their objects freed, so that what only they held
    /// of pictures and sounds can go.
    Routine UntilClosedScenesFreed();
    /// Until what was made for the view just read is ready to be drawn, or half a second at most.
    Routine UntilNextViewCanBeDrawn();
    /// The views to pop leave as the frame in which the next view is first drawn begins to draw.
    void HideViewsToPopOnceNextIsReady();
    /// Behind a screen that took the place of others without a loading screen, once their scenes are gone.
    Routine UnloadClosedScenesAssets();
    /// Once the screen shown after others closed has been drawn for a few frames with no other change, and no picture
    /// is on its way, the pictures that stayed keep only the detail that it draws them at.
    Routine SettleOnceDrawn();
    /// The views closed for the one being read all ask to be let go before it.
    [[nodiscard]] bool AreClosedViewsLetGoFirst() const;
    /// Stops every camera, so that the screen keeps its last picture, then frees the closed views and what only they
    /// held; `ResumeCameras` starts the cameras again.
    Routine LetGoOfClosedViews();
    void StopCameras();
    void ResumeCameras();
    Routine ResumeCamerasOnceIdle();
    void RemoveLoadingScreenAtOnce();
    [[nodiscard]] bool IsLoadingScreenIdle() const;
    [[nodiscard]] float OverlayDepth(const ViewNodePtr& viewNode) const;
    void RefreshOverlay(const ActionNode& action, const ViewNodePtr& viewNode);

    /// The first view whose scene has that name; empty when none has.
    [[nodiscard]] std::string GetViewKeyForSceneName(std::string_view sceneName) const;
    void ShowFirstView(const std::string& viewKey, const OnViewDisplayed& onViewDisplayed = {},
                       eSceneLoadMode loadingMode = eSceneLoadMode::Additive);
    Routine RelaunchScene(Ref<Scene> scene, std::string viewKey);
    void OnFinishLaunching();
    void OnAndroidBackButton();
    void TriggerDefaultAction();
    Routine ExitAfterDelay();

    ViewTable m_Views;
    ActionTable m_FlowActions;
    ViewStack m_ViewStack;
    ViewStack m_ViewToPopStack;
    /// What had been made when the view replacing them was read, which must be ready before they go.
    uint32_t m_MadeForNextView = 0;
    /// The closing of the scenes of views unloaded and not yet waited for.
    std::vector<SceneTask> m_ClosingScenes;
    /// Stopped while the views closed for the next are let go.
    std::vector<Ref<Camera>> m_StoppedCameras;
    /// For each stacked view, whether it wants the overlay behind it.
    std::vector<bool> m_OverlayStack;

    Request m_CurrentRequest;
    ViewNodePtr m_ViewNodeOnActionTriggered;
    std::vector<QueuedAction> m_QueuedActions;
    bool m_IsTriggeringAction = false;
    bool m_IsLoading = false;
    int m_NbClosingViews = 0;
    int m_NbOpeningViews = 0;
    bool m_IsIgnoringTouches = true;
    std::string m_LastActiveViewKey;
    std::string m_LastUsedActionKey;

    Ref<LoadingScreen> m_LoadingTemplate;
    Ref<LoadingScreen> m_LoadingScreen;
    /// The view that holds the loading screen up, if one does.
    std::string m_LoadingScreenHolder;
    bool m_IsLoadingScreenUp = false;
    bool m_IsHidingHeldLoadingScreen = false;
    Ref<SceneObject> m_OverlayTemplate;
    Ref<SceneObject> m_OverlayInstance;

    std::string m_InitialViewKey;
    OnViewDisplayed m_OnFinishLauching;
    std::string m_ActionOnLaunch;
    TablePtr m_ActionParamOnLaunch;
    bool m_IsAndroidBackButtonEnabled = true;
};
