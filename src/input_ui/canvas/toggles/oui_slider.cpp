/*
 * Extends the engine slider with drag and value events and with setters for its pictures. The
 * value path runs from the base class's onValueChanged through HearValueChanged to the
 * m_ValueUpdated handlers, and is connected only between OnEnable and OnDisable. Drag events are
 * raised from the pointer overrides after the base class has handled the drag. Handlers may change
 * the lists while an event is being raised.
 */
#include "input_ui/canvas/toggles/oui_slider.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"

namespace OrvikStudios::OrvikUI {

namespace {

template <class T>
void RemoveLast(std::vector<T>& handlers, const T& handler) {
    // Searches from the back so the latest of several equal handlers goes first: removing A from
    // A, B, A leaves A, B. The base() of a reverse iterator points one element further on, hence
    // the std::next before it.
    for (auto at = handlers.rbegin(); at != handlers.rend(); ++at) {
        if (*at == handler) {
            handlers.erase(std::next(at).base());
            return;
        }
    }
}

template <class T, class... Args>
void RaiseEach(const std::vector<T>& event, Args&&... args) {
    if (event.empty()) {
        return;
    }
    // Iterates over a copy, since a handler that adds or removes handlers would invalidate
    // iterators into the live list. A handler removed during the round still runs in that round.
    const std::vector<T> handlers = event;
    for (const T& handler : handlers) {
        if (handler) {
            // The arguments are passed on without forwarding, because several handlers receive
            // them and the first must not move from them.
            handler(args...);
        }
    }
}

} // namespace

void OUISlider::Describe(Fields& fields) {
    Slider::Describe(fields);
    fields.Add("m_Background", m_Background);
    fields.Add("m_Handle", m_Handle, Required);
    fields.Add("m_Fill", m_Fill);
}

void OUISlider::RemoveDragStarted(const DragCallback& callback) {
    RemoveLast(m_DragStarted, callback);
}

void OUISlider::RemoveDragEnded(const DragCallback& callback) {
    RemoveLast(m_DragEnded, callback);
}

void OUISlider::RemoveValueUpdated(const ValueCallback& callback) {
    RemoveLast(m_ValueUpdated, callback);
}

void OUISlider::OnEnable() {
    Slider::OnEnable();
    onValueChanged.emplace_back(this, &OUISlider::HearValueChanged);
}

void OUISlider::OnDisable() {
    // The callback must be built from the same object and method as in OnEnable to compare equal;
    // without this removal, each re-enabling would add one more call per value.
    std::erase(onValueChanged, Callback<float>(this, &OUISlider::HearValueChanged));
    Slider::OnDisable();
}

void OUISlider::HearValueChanged(float value) {
    RaiseEach(m_ValueUpdated, value);
}

void OUISlider::OnBeginDrag(const PointerEventData& data) {
    Slider::OnBeginDrag(data);
    RaiseEach(m_DragStarted, data);
}

void OUISlider::OnEndDrag(const PointerEventData& data) {
    Slider::OnEndDrag(data);
    RaiseEach(m_DragEnded, data);
}

void OUISlider::SetHandleImage(const Sprite& sprite) {
    SetImage(m_Handle.Get(), sprite);
}

void OUISlider::SetBackgroundImage(const Sprite& sprite) {
    SetImage(m_Background.Get(), sprite);
}

void OUISlider::SetFillImage(const Sprite& sprite) {
    SetImage(m_Fill.Get(), sprite);
}

void OUISlider::SetImage(UIImage* image, const Sprite& sprite) {
    if (image && sprite) {
        image->SetSprite(sprite);
    }
}

} // namespace OrvikStudios::OrvikUI
