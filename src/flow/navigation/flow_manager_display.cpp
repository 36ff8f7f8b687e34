#include "core/pause/pause_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/system_heap.h"
#include "engine/render/held_picture.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "flow/loading/loading_screen.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/cameras/scene_camera_setup.h"
#include "flow/views/view.h"

#include <algorithm>

namespace {

/// Only the scene just loaded is searched: during a reload, the old one of the same name is still there.
View* FindView(const Scene* scene, const std::string& name) {
    if (scene == nullptr) {
        return nullptr;
    }
    View* found = nullptr;
    for (const SceneObject* root : scene->Roots()) {
        for (View* view : root->GetComponentsInChildren<View>()) {
            if (view->Owner().Name() == name) {
                found = view;
            }
        }
    }
    return found;
}

/// As long as a renderer first drawn waits for those made with it: after that the next view shows as it is.
constexpr int64_t MOST_FRAMES_KEEPING_THE_CLOSED_VIEW = 30;
/// Drawn for as long after a screen closed over it, a screen shows what it draws of the pictures that stayed.
constexpr int FRAMES_BEFORE_SETTLING = 20;
/// Frames in a row in which no picture is on its way before a sheet that stayed is read again.
constexpr int QUIET_FRAMES_BEFORE_SETTLING = 30;

/// Whether what had been made when the count was taken, and every picture asked for, is ready to be drawn.
bool IsReadyToDraw(uint32_t madeCount) {
    if (!Assets::Library().IsEverythingReady()) {
        Texture::NoteAllAwaited();
        return false;
    }
    return Renderer::WarmedUpCount() >= madeCount;
}

/// Only a step put in the place of the last, behind no loading screen, stays until the next can be drawn: the first
/// screen giving way to the films must not hold back the film that is asked for as it goes, or the next screen's
/// backdrop shows between them.
bool KeepsTheClosedViewUntilDrawn(const ActionNode& action) {
    return !action.Loading() && action.Reload();
}

} // namespace

Routine FlowManager::DisplayView(Request request) {
    if (m_IsLoading) {
        co_return;
    }
    m_IsLoading = true;
    const ActionNode& action = *request.action;
    const ViewNodePtr target = action.HasTarget() ? FindViewNode(action.View()) : nullptr;
    if (const ViewNodePtr current = CurrentViewNode()) {
        m_LastActiveViewKey = current->Key();
    }
    if (action.Loading()) {
        co_await ShowLoadingScreen(request.parameters);
    }

    const int countBefore = m_ViewStack.Count();
    RemoveViewsFor(action, target);
    const bool hasClosedViews = m_ViewStack.Count() < countBefore;
    eArrival arrival = hasClosedViews ? eArrival::UNCOVERED : eArrival::ALREADY_ON_TOP;
    if (target && action.Loading() && countBefore > 0) {
        // The popped scenes go first, so that the two screens never hold their pictures at once.
        co_await UntilClosedScenesFreed();
        Assets::UnloadBetweenScenes();
        Texture::LetGoOfSheetsLeftUnseen();
    }
    const bool isLoaded = target && (!IsOnTop(target->Key()) || action.Reload());
    if (isLoaded && !action.Loading() && hasClosedViews && AreClosedViewsLetGoFirst()) {
        co_await LetGoOfClosedViews();
    }
    if (isLoaded) {
        arrival = eArrival::LOADED;
        co_await LoadView(request, target);
        if (KeepsTheClosedViewUntilDrawn(action) && m_ViewToPopStack.Count() > 0) {
            co_await UntilNextViewCanBeDrawn();
        }
    }

    DestroyViewToPop();
    RefreshOverlay(action, target);
    if (!action.Loading()) {
        // A view put in the place of the last one, as each step of a recipe is, closes a scene too.
        if (hasClosedViews) {
            StartRoutine(UnloadClosedScenesAssets());
        } else {
            Assets::UnloadUnused();
        }
    }
    m_IsTriggeringAction = false;
    m_IsLoading = false;

    if (CurrentView() != nullptr && (!target || IsOnTop(target->Key()))) {
        co_await Present(request, arrival);
    } else {
        // A view that was not read, or could not be found, leaves no frozen picture behind.
        ResumeCameras();
        if (action.Loading()) {
            co_await HideLoadingScreen();
        }
        SetHandlingTouches(true);
    }
    // What stayed loaded may have been sent at the detail that a closed scene drew it at; what the screen now shown
    // draws of it is known once it has been drawn for a few frames.
    if (hasClosedViews) {
        StartRoutine(SettleOnceDrawn());
    }
    CheckForQueuedActions();
}

void FlowManager::RemoveViewsFor(const ActionNode& action, const ViewNodePtr& target) {
    if (!target) {
        PopView(false);
        RefreshOverlay(action, nullptr);
        return;
    }
    const int countBefore = m_ViewStack.Count();
    int kept = countBefore;
    if (const int index = m_ViewStack.IndexOf(target->Key()); index >= 0) {
        kept = action.Reload() ? index : index + 1;
    } else if (!action.Popup()) {
        kept = 0;
    } else if (action.UnstackAllPopup()) {
        kept = 1;
    } else if (action.UnstackPreviousPopup()) {
        kept = std::max(countBefore - 1, 1);
    }
    while (m_ViewStack.Count() > kept) {
        PopView(action.Loading());
    }
    if (kept < countBefore && (action.Loading() || action.Popup())) {
        RefreshOverlay(action, target);
    }
}

Routine FlowManager::LoadView(Request request, ViewNodePtr node) {
    const ActionNode& action = *request.action;
    const SceneTask loading = Scenes::Load(node->Name(), request.loadingMode);
    co_await loading;
    // Before the view readies itself, which may stop cameras of its own accord.
    ResumeCameras();

    const Ref<View> view = FindView(loading.LoadedScene(), node->Name());
    if (!view) {
        Log::Info("Could not find the scene object {}: the view's name must match that object's name", node->Name());
        co_return;
    }
    view->SetKey(node->Key());
    Guarded(node->Key(), [&] { view->OnViewLoading(request.parameters); });
    co_await Until([view] { return !view || !view->IsLoading(); });
    if (!view) {
        co_return;
    }

    if (action.Reposition()) {
        const FlowWideSettings& settings = FlowWideSettings::Current();
        const float popupDepth =
            settings.m_PopupDepth + settings.m_PopupDepthOffset * static_cast<float>(m_ViewStack.Count());
        view->GetTransform().SetLocalPosition({0, 0, action.Popup() ? popupDepth : 0.0f});
    }
    m_ViewStack.Push(view);
    m_OverlayStack.push_back(action.WantsOverlay());
}

Routine FlowManager::Present(Request request, eArrival arrival) {
    const Ref<View> view = CurrentView();
    if (const auto& cameraSetup = CameraManager::Instance().GetCameraSetup()) {
        cameraSetup->RefreshCamerasForScene(view->Key());
    }
    const TablePtr parameters = MakeTable({{ActionNode::FROM_PARAM, m_LastActiveViewKey}});
    if (request.parameters) {
        AddParameters(*parameters, *request.parameters);
    }
    if (const ViewNodePtr node = CurrentViewNode()) {
        AddParameters(*parameters, node->Parameters());
    }

    if (arrival == eArrival::LOADED) {
        Guarded(view->Key(), [&] { view->OnViewLoaded(parameters); });
    }
    if (request.action->Loading()) {
        // What the view has made as it opened, and the pictures it asked for, are readied to be drawn while the
        // loading screen still hides them.
        co_await Until([made = Renderer::MadeCount()] { return IsReadyToDraw(made); });
        if (m_LoadingScreenHolder.empty()) {
            co_await HideLoadingScreen();
        }
    }
    if (!view) {
        co_return;
    }
    if (arrival == eArrival::ALREADY_ON_TOP) {
        view->HandleAction(request.action->Key(), parameters);
        OnLoadingSequenceCompleted(request.onViewDisplayed);
    } else if (arrival == eArrival::LOADED) {
        ++m_NbOpeningViews;
        view->OpenView(parameters);
    } else {
        ++m_NbOpeningViews;
        view->GainFocus(parameters);
    }
    NotifyObservers(parameters);
}

void FlowManager::PopView(bool destroyNow) {
    if (m_ViewStack.Count() == 0) {
        return;
    }
    View* view = m_ViewStack.Pop();
    m_OverlayStack.pop_back();
    if (destroyNow) {
        Unload(view);
    } else {
        m_ViewToPopStack.Push(view);
    }
}

void FlowManager::DestroyViewToPop() {
    while (m_ViewToPopStack.Count() > 0) {
        Unload(m_ViewToPopStack.Pop());
    }
}

void FlowManager::Unload(View* view) {
    if (view != nullptr) {
        view->Owner().SetActive(false);
        m_ClosingScenes.push_back(Scenes::Unload(view->Owner().GetScene()));
    }
}

Routine FlowManager::UntilNextViewCanBeDrawn() {
    // What the next view shows is not drawn until it is readied, so the closed view, as each step of a recipe is,
    // stays until then: gone at once, it would leave a frame or more of the bare background.
    const int64_t lastFrame = Time::FrameCount() + MOST_FRAMES_KEEPING_THE_CLOSED_VIEW;
    m_MadeForNextView = Renderer::MadeCount();
    Screen::AboutToDraw().Add(this, &FlowManager::HideViewsToPopOnceNextIsReady);
    co_await Until(
        [made = m_MadeForNextView, lastFrame] { return IsReadyToDraw(made) || Time::FrameCount() >= lastFrame; });
    Screen::AboutToDraw().Remove(this, &FlowManager::HideViewsToPopOnceNextIsReady);
}

void FlowManager::HideViewsToPopOnceNextIsReady() {
    // The next view is readied in the frame's drawing, which the wait above sees only at the frame after: until then
    // the closed view would be drawn whole under it, twice the pixels for a frame that shows nothing of it.
    if (!IsReadyToDraw(m_MadeForNextView)) {
        return;
    }
    for (int index = 0; index < m_ViewToPopStack.Count(); ++index) {
        if (View* view = m_ViewToPopStack.At(index)) {
            view->Owner().SetActive(false);
        }
    }
}

Routine FlowManager::UntilClosedScenesFreed() {
    const std::vector<SceneTask> closing = std::exchange(m_ClosingScenes, {});
    co_await Until([closing] { return std::ranges::all_of(closing, &SceneTask::IsDone); });
    // A closed scene's objects are freed at the end of the frame that closed it.
    co_await NextFrame();
}

bool FlowManager::AreClosedViewsLetGoFirst() const {
    if (m_ViewToPopStack.Count() == 0) {
        return false;
    }
    for (int i = 0; i < m_ViewToPopStack.Count(); ++i) {
        const View* view = m_ViewToPopStack.At(i);
        if (view == nullptr || !view->IsLetGoBeforeTheNextView()) {
            return false;
        }
    }
    return true;
}

Routine FlowManager::LetGoOfClosedViews() {
    StopCameras();
    DestroyViewToPop();
    co_await UntilClosedScenesFreed();
    Assets::UnloadBetweenScenes();
}

void FlowManager::KeepPictureUntilNextView() {
    StopCameras();
    StartRoutine(ResumeCamerasOnceIdle());
}

Routine FlowManager::ResumeCamerasOnceIdle() {
    // Reading the next view starts the cameras again; this is for a next view that was refused or never came, which
    // would leave the screen frozen.
    co_await NextFrame();
    co_await Until([this] { return !IsBusy() && m_QueuedActions.empty(); });
    ResumeCameras();
}

void FlowManager::StopCameras() {
    // A frame that no camera draws is not shown, so the last picture stays on the screen while the next view is read.
    // The standard cameras stop too while a view keeps them put aside: the map brings the main one back as it closes,
    // and it would draw the children left over the bare background meanwhile.
    std::vector<Camera*> cameras = Camera::All();
    if (!CameraManager::IsInstanceNull()) {
        for (const std::string& key : CameraManager::Instance().RegisteredKeys()) {
            cameras.push_back(CameraManager::Instance().Item(key));
        }
    }
    for (Camera* camera : cameras) {
        if (camera != nullptr && camera->IsEnabled()) {
            camera->SetEnabled(false);
            m_StoppedCameras.emplace_back(camera);
        }
    }
}

void FlowManager::ResumeCameras() {
    for (const Ref<Camera>& camera : std::exchange(m_StoppedCameras, {})) {
        if (camera) {
            camera->SetEnabled(true);
        }
    }
}

Routine FlowManager::UnloadClosedScenesAssets() {
    co_await UntilClosedScenesFreed();
    Assets::UnloadBetweenScenes();
}

Routine FlowManager::SettleOnceDrawn() {
    // Read again while the screen's other pictures are still being read or sent, a sheet would hold its picture three
    // times on top of theirs: the sheets that stayed take their turns once nothing else is on its way, one at a time.
    // A screen reads some of its pictures only as it comes to show them, as the map its rewards: a sheet waits for
    // frames in a row with none on its way, so that its reading does not fall on theirs.
    // A scene that the screen opens or closes on its own, as the map its panels, starts the count again.
    // What each sheet is drawn at is counted from the screen shown on, so that the view with which a screen closed, as
    // the map's close to the booth that a child was led to, or with which it opens, counts for nothing.
    std::vector<Scene*> open = Scenes::Loaded();
    Texture::CountDetailAfresh();
    int64_t shownFrom = Time::FrameCount();
    bool areProgramsLetGo = false;
    int quietFrames = 0;
    for (int frame = 0;; ++frame) {
        co_await NextFrame();
        if (m_IsLoading) {
            co_return;
        }
        if (std::vector<Scene*> now = Scenes::Loaded(); now != open) {
            open = std::move(now);
            frame = 0;
            shownFrom = Time::FrameCount();
            Texture::CountDetailAfresh();
        }
        quietFrames = Texture::IsAnyBeingReadOrSent() ? 0 : quietFrames + 1;
        if (frame < FRAMES_BEFORE_SETTLING || quietFrames < QUIET_FRAMES_BEFORE_SETTLING) {
            continue;
        }
        // The programs that the closed screens drew with, and that this one has not drawn with since it was shown,
        // go with them, as their pictures did.
        if (!std::exchange(areProgramsLetGo, true)) {
            Painter::LetGoOfProgramsUnusedSince(shownFrom);
        }
        // What the screen's reading left freed in the heap, and the picture that the last one read again replaced,
        // go back to the system before the next is read beside the one it replaces.
        SystemHeap::GiveBackFreed();
        Texture::SettleAfterScenesLeft();
        if (!Texture::IsAnyBeingReadOrSent()) {
            co_return;
        }
        quietFrames = 0;
    }
}

void FlowManager::SetLoadingScreenTemplate(LoadingScreen* screenTemplate) {
    m_LoadingTemplate = screenTemplate;
}

void FlowManager::SetLoadingScreen(LoadingScreen* screen) {
    if (m_LoadingScreen && m_LoadingScreen.Get() != screen) {
        Log::Warning("Tried to set a new loading screen while the previous was not destroyed");
        Destroy(&m_LoadingScreen->Owner());
    }
    m_LoadingScreen = screen;
}

Routine FlowManager::ShowLoadingScreen(TablePtr parameters) {
    if (!m_LoadingScreen && m_LoadingTemplate) {
        m_LoadingScreen = Instantiate(*m_LoadingTemplate);
    }
    if (!m_LoadingScreen) {
        co_return;
    }
    m_LoadingScreen->Owner().SetParent(&Owner());
    m_LoadingScreen->GetTransform().SetLocalPosition({0, 0, FlowWideSettings::Current().m_LoadingDepth});
    m_LoadingScreen->Show(OnLoadingScreenShown, parameters);
    m_IsLoadingScreenUp = true;
    co_await Until([this] { return IsLoadingScreenIdle(); });
}

Routine FlowManager::HideLoadingScreen() {
    if (!m_LoadingScreen) {
        co_return;
    }
    const bool destroysItself = m_LoadingScreen->DestroyOnHidden();
    m_IsLoadingScreenUp = false;
    m_LoadingScreen->Hide(OnLoadingScreenHidden);
    co_await Until([this] { return IsLoadingScreenIdle(); });
    if (destroysItself) {
        m_LoadingScreen = nullptr;
        Assets::UnloadUnused();
    }
}

void FlowManager::HoldLoadingScreen() {
    const View* view = CurrentView();
    if (view == nullptr) {
        return;
    }
    if (m_LoadingScreen && m_IsLoadingScreenUp) {
        m_LoadingScreenHolder = view->Key();
    } else if (const ActionNode* action = m_CurrentRequest.action.get(); action != nullptr && action->HasTarget() &&
                                                                         action->View() == view->Key() &&
                                                                         !action->Popup() && !action->Loading()) {
        // No loading screen covers this view, which took the place of the screen in sight, as the map does coming
        // back from the grown-ups' corner. That screen has gone, but its last picture is still on the window: it
        // stays there while this view and the next one are readied behind it, rather than this one showing bare or
        // half drawn, and the next one arriving bit by bit over it.
        HeldPicture::Hold();
        m_LoadingScreenHolder = view->Key();
    }
}

void FlowManager::ReleaseLoadingScreen() {
    if (!m_LoadingScreenHolder.empty()) {
        StartRoutine(HideHeldLoadingScreen({}));
    }
}

Routine FlowManager::HideHeldLoadingScreen(OnViewDisplayed onViewDisplayed) {
    m_LoadingScreenHolder.clear();
    m_IsHidingHeldLoadingScreen = true;
    co_await Until([made = Renderer::MadeCount()] { return IsReadyToDraw(made); });
    if (!m_IsLoadingScreenUp) {
        HeldPicture::Release();
    } else if (m_LoadingScreen && PauseManager::IsPaused()) {
        // Its hiding sequence keeps the game's time, which the screen it was held over stopped as it was covered.
        RemoveLoadingScreenAtOnce();
    } else {
        co_await HideLoadingScreen();
    }
    m_IsHidingHeldLoadingScreen = false;
    OnLoadingSequenceCompleted(onViewDisplayed);
}

void FlowManager::RemoveLoadingScreenAtOnce() {
    m_IsLoadingScreenUp = false;
    if (m_LoadingScreen->DestroyOnHidden()) {
        Destroy(&m_LoadingScreen->Owner());
        m_LoadingScreen = nullptr;
    } else {
        m_LoadingScreen->Owner().SetActive(false);
    }
}

bool FlowManager::IsLoadingScreenIdle() const {
    return !m_LoadingScreen || !m_LoadingScreen->IsBusy();
}

float FlowManager::OverlayDepth(const ViewNodePtr& viewNode) const {
    const FlowWideSettings& settings = FlowWideSettings::Current();
    std::optional<float> offset = viewNode ? viewNode->OverlayOffset() : std::nullopt;
    if (!offset && settings.m_HasOverlayOffset) {
        offset = settings.m_OverlayOffset;
    }
    if (!offset || CurrentView() == nullptr) {
        return settings.m_OverlayDepth;
    }
    return std::min(CurrentView()->GetTransform().LocalPosition().z + *offset, settings.m_OverlayDepth);
}

void FlowManager::RefreshOverlay(const ActionNode& action, const ViewNodePtr& viewNode) {
    const bool isWanted = action.WantsOverlay() || std::ranges::any_of(m_OverlayStack, std::identity());
    if (isWanted && !m_OverlayInstance && m_OverlayTemplate) {
        m_OverlayInstance = Instantiate(*m_OverlayTemplate, &Owner());
    }
    if (m_OverlayInstance) {
        m_OverlayInstance->GetTransform().SetLocalPosition({0, 0, OverlayDepth(viewNode)});
        m_OverlayInstance->SetActive(isWanted);
    }
}
