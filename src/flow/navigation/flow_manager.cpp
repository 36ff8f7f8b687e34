/*
 * Carries one action at a time from its key to the display of its target. TriggerAction resolves
 * the key in Accept, then StartDepartures tells views to close or lose focus; they report to
 * OnViewClosedOrFocusLost, and the last report starts DisplayView. When nothing has to leave,
 * DisplayView starts at once. Opening views report to OnViewOpenedOrFocusGained in the same way,
 * which ends the sequence. The two counters and m_CurrentRequest tie these steps together.
 */
#include "flow/navigation/flow_manager.h"

#include "core/extensions/xml_element_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/views/view.h"
#include "input_ui/touch/touch_manager.h"

void FlowManager::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.AddMethod("OnOrientationChange", this, &FlowManager::OnOrientationChange);
    fields.AddMethod("OnAppleTVBackButton", this, &FlowManager::OnAppleTVBackButton);
}

Boxed FlowManager::GetParameterValue(const XmlElement& element) {
    return XmlElementExtensions::ParameterValue(element);
}

// The flags and counters cover different stretches of one action, so each must be reset at its
// end, or TriggerAction turns away everything that follows.
bool FlowManager::IsBusy() const {
    return m_IsTriggeringAction || m_IsLoading || m_IsHidingHeldLoadingScreen || m_NbClosingViews > 0 ||
           m_NbOpeningViews > 0;
}

// Null without a current view, and also when its key is not in m_Views.
ViewNodePtr FlowManager::CurrentViewNode() const {
    const View* view = CurrentView();
    return view != nullptr ? FindViewNode(view->Key()) : nullptr;
}

ViewNodePtr FlowManager::FindViewNode(const std::string& key) const {
    const auto found = m_Views.find(key);
    return found == m_Views.end() ? nullptr : found->second;
}

bool FlowManager::IsOnTop(const std::string& viewKey) const {
    return CurrentView() != nullptr && CurrentView()->Key() == viewKey;
}

bool FlowManager::TriggerAction(const std::string& actionKey, const TablePtr& parameters,
                                const OnViewDisplayed& onViewDisplayed, eSceneLoadMode loadingMode) {
    Request request{nullptr, parameters, onViewDisplayed, loadingMode};
    if (IsBusy()) {
        QueueIfMarked(actionKey, std::move(request));
        return false;
    }

    // Set before Accept, which calls the view's OnTriggerAction: an action triggered from in there
    // finds the flow busy and goes to QueueIfMarked instead of nesting.
    m_IsTriggeringAction = true;
    bool isTaken = false;
    // A view that throws must not leave the flow refusing every later action.
    Guarded(actionKey, [&] {
        isTaken = Accept(actionKey, request);
        if (isTaken && !StartDepartures(request)) {
            StartRoutine(DisplayView(request));
        }
    });
    m_IsTriggeringAction = false;
    return isTaken;
}

// Looks the key up in the view being left, then in the current view, then among the global
// actions. Only an action of the view being left is tied to a view; the others can run over
// whichever is current.
void FlowManager::QueueIfMarked(const std::string& actionKey, Request request) {
    ViewNodePtr awaitedView;
    if (m_ViewNodeOnActionTriggered) {
        request.action = m_ViewNodeOnActionTriggered->GetAction(actionKey);
        awaitedView = request.action ? m_ViewNodeOnActionTriggered : nullptr;
    }
    if (const ViewNodePtr current = CurrentViewNode(); !request.action && current) {
        request.action = current->GetAction(actionKey);
    }
    if (!request.action) {
        request.action = FindAction(m_FlowActions, actionKey);
    }
    if (request.action && request.action->Queue()) {
        m_QueuedActions.push_back({std::move(request), std::move(awaitedView)});
    }
}

bool FlowManager::Accept(const std::string& actionKey, Request& request) {
    const ViewNodePtr node = CurrentViewNode();
    if (!node) {
        Log::Info("Can't trigger the action {} as the current view is null", actionKey);
        return false;
    }
    // The view's own action hides a global one with the same key.
    request.action = node->GetAction(actionKey);
    if (!request.action) {
        request.action = FindAction(m_FlowActions, actionKey);
    }
    if (!request.action) {
        Log::Info("Can't trigger the action {} as it isn't defined in the view {}", actionKey, node->Key());
        return false;
    }
    // Counts as used from here on, even if the target is undefined or the view cancels.
    m_LastUsedActionKey = request.action->Key();
    if (request.action->HasTarget() && !FindViewNode(request.action->View())) {
        Log::Info("Can't trigger the action {} as the view {} isn't defined", actionKey, request.action->View());
        return false;
    }

    // A copy, so that neither the action's parameters nor the view's changes reach the caller's
    // table. The caller's values are in it first and therefore win over the action's.
    request.parameters = request.parameters ? std::make_shared<LooseTable>(*request.parameters) : MakeTable();
    AddParameters(*request.parameters, request.action->Parameters());
    if (!CurrentView()->OnTriggerAction(actionKey, request.parameters)) {
        Log::Info("Can't trigger the action {} as the current view {} canceled it in the virtual function "
                  "OnTriggerAction",
                  actionKey, node->Key());
        return false;
    }

    SetHandlingTouches(false);
    m_ViewNodeOnActionTriggered = node;
    // Must be stored before StartDepartures, since OnViewClosedOrFocusLost takes the request from
    // here.
    m_CurrentRequest = request;
    return true;
}

/// True when views are now closing or losing focus; the last of them to report starts the display.
bool FlowManager::StartDepartures(const Request& request) {
    const ActionNode& action = *request.action;
    const bool replacesWholeStack = action.HasTarget() && !IsViewOnTheStack(action.View()) && !action.Popup() &&
                                    !action.UnstackAllPopup() && !action.UnstackPreviousPopup();
    // With several views stacked, a plain move to a new view asks none of them to close first; a
    // single view goes through the closing below.
    if (replacesWholeStack && m_ViewStack.Count() > 1) {
        return false;
    }

    // Gathered before any is closed, so that a stack changed by a closing view cannot upset the
    // indices.
    std::vector<Ref<View>> leaving;
    for (int i = 0; i < m_ViewStack.Count(); ++i) {
        View* view = m_ViewStack.At(i);
        // The target itself stays unless the action reloads it.
        if (view != nullptr && (view->Key() != action.View() || action.Reload()) && IsViewWillUnload(i, action)) {
            leaving.emplace_back(view);
        }
    }
    if (!leaving.empty()) {
        // The full count is set before the first call. If it grew inside the loop, a view that
        // reports at once would bring it to zero and start the display too early.
        m_NbClosingViews = static_cast<int>(leaving.size());
        for (const Ref<View>& view : leaving) {
            view->CloseView(request.parameters);
        }
        return true;
    }
    // Nothing closes but another view comes on top, so the current one's loss of focus counts as
    // the single departure.
    if (action.HasTarget() && !IsOnTop(action.View())) {
        m_NbClosingViews = 1;
        CurrentView()->LoseFocus(request.parameters);
        return true;
    }
    return false;
}

// With A, B and C stacked, a pop-up action to A takes B and C, which lie above it, and keeps A
// unless it reloads. An action without a target takes the top view. A non-pop-up action with a
// target gives true for each index, and the caller spares the target.
bool FlowManager::IsViewWillUnload(int stackIndex, const ActionNode& action) const {
    const bool isTop = stackIndex == m_ViewStack.Count() - 1;
    const int targetIndex = m_ViewStack.IndexOf(action.View());
    if (!action.Popup() && action.HasTarget()) {
        return true;
    }
    if (isTop && (!action.HasTarget() || action.UnstackPreviousPopup())) {
        return true;
    }
    if (action.UnstackAllPopup() && stackIndex > 0) {
        return true;
    }
    return targetIndex >= 0 && (targetIndex < stackIndex || (action.Reload() && targetIndex == stackIndex));
}

void FlowManager::OnViewClosedOrFocusLost(const TablePtr& parameters) {
    m_NbClosingViews = std::max(m_NbClosingViews - 1, 0);
    if (m_NbClosingViews == 0 && m_CurrentRequest.action) {
        Request request = m_CurrentRequest;
        // The display gets the table from the last view to report, not the one stored with the
        // request.
        request.parameters = parameters;
        StartRoutine(DisplayView(std::move(request)));
    }
}

void FlowManager::OnViewOpenedOrFocusGained() {
    m_NbOpeningViews = std::max(m_NbOpeningViews - 1, 0);
    if (m_NbOpeningViews > 0) {
        return;
    }
    const View* view = CurrentView();
    // A held loading screen goes only once a view other than its holder is on top, and the
    // callback is handed on to that routine.
    if (!m_LoadingScreenHolder.empty() && view != nullptr && view->Key() != m_LoadingScreenHolder) {
        StartRoutine(HideHeldLoadingScreen(m_CurrentRequest.onViewDisplayed));
    } else {
        OnLoadingSequenceCompleted(m_CurrentRequest.onViewDisplayed);
    }
}

// Takes its callback by value, because the callback may trigger an action, which overwrites
// m_CurrentRequest where the original lives.
void FlowManager::OnLoadingSequenceCompleted(OnViewDisplayed onViewDisplayed) {
    onViewDisplayed();
    SetHandlingTouches(true);
}

void FlowManager::SetHandlingTouches(bool isHandling) {
    if (m_IsIgnoringTouches) {
        TouchManager::Instance().SetIsHandlingTouches(isHandling);
    }
}

void FlowManager::CheckForQueuedActions() {
    if (CurrentView() != nullptr && CurrentView()->HandlesQueuedActions()) {
        // The list is emptied before the loop because TriggerAction may queue again: once the
        // first action makes the flow busy, the next goes back through QueueIfMarked into the
        // fresh list.
        for (const QueuedAction& queued : std::exchange(m_QueuedActions, {})) {
            // Tied to a view that is not current, so it is kept rather than tried.
            if (queued.viewNode && queued.viewNode != CurrentViewNode()) {
                m_QueuedActions.push_back(queued);
                continue;
            }
            const Request& request = queued.request;
            TriggerAction(request.action->Key(), request.parameters, request.onViewDisplayed, request.loadingMode);
        }
    }
    const ViewNodePtr node = CurrentViewNode();
    // Either the flow-wide setting or the current view is enough to drop whatever is still queued
    // after this pass.
    if (FlowWideSettings::Current().m_ClearActionQueue || (node && node->ClearActionQueue())) {
        m_QueuedActions.clear();
    }
    m_ViewNodeOnActionTriggered = nullptr;
}

// A key already in the table keeps its value; the added one is only logged.
void FlowManager::AddParameters(LooseTable& table, const LooseTable& added) {
    for (const auto& [key, value] : added) {
        if (!table.emplace(key, value).second) {
            Log::Info(R"(Tried to add the parameter {} twice with the values "{}" and "{}")", key,
                      table.Get(key).ToString(), value.ToString());
        }
    }
}
