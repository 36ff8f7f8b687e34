/*
 * Relays the canvas update registry's calls to lists of handlers. Enabling the component registers
 * it, the registry then calls Rebuild, LayoutComplete and GraphicUpdateComplete, and each of them
 * raises its own list; disabling takes it out of the registry but keeps the subscriptions.
 */
#include "input_ui/canvas/elements/canvas_element_events.h"

#include "engine/ui/rect_transform.h"

namespace OrvikStudios::OrvikUI {

void CanvasElementEvents::RemoveLast(Handlers& handlers, const Callback<>& handler) {
    for (auto at = handlers.rbegin(); at != handlers.rend(); ++at) {
        if (*at == handler) {
            // base() of a reverse iterator points one place past its element, so the step by next
            // is what makes erase hit the match: for the last of three handlers it gives index 2,
            // not end().
            handlers.erase(std::next(at).base());
            return;
        }
    }
}

void CanvasElementEvents::Raise(const Handlers& handlers) {
    if (handlers.empty()) {
        return;
    }
    // A handler may add or remove subscriptions while it runs, which could invalidate the
    // iterators of the live list. A handler removed midway therefore still runs in this round.
    const Handlers snapshot = handlers;
    for (const Callback<>& handler : snapshot) {
        if (handler) {
            handler();
        }
    }
}

void CanvasElementEvents::RemoveRebuilt(const Callback<>& handler) {
    RemoveLast(m_Rebuilt, handler);
}

void CanvasElementEvents::RemoveLayoutCompleted(const Callback<>& handler) {
    RemoveLast(m_LayoutCompleted, handler);
}

void CanvasElementEvents::RemoveGraphicUpdateCompleted(const Callback<>& handler) {
    RemoveLast(m_GraphicUpdateCompleted, handler);
}

void CanvasElementEvents::OnEnable() {
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
}

void CanvasElementEvents::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

void CanvasElementEvents::Rebuild(eCanvasUpdate) {
    Raise(m_Rebuilt);
}

void CanvasElementEvents::LayoutComplete() {
    Raise(m_LayoutCompleted);
}

void CanvasElementEvents::GraphicUpdateComplete() {
    Raise(m_GraphicUpdateCompleted);
}

void CanvasElementEvents::ForceRebuild() {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
}

} // namespace OrvikStudios::OrvikUI
