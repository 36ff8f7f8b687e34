/*
 * Opens and closes a screen to input and hands its style down. Creation switches the event system
 * off; opening and gaining focus switch it and the canvas's touches on, and losing focus switches
 * both off. On loading, the flow parameters are resolved to a style, which is kept in m_Style and
 * then given to the stylable components below.
 */
#include "input_ui/canvas/oui_view.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "input_ui/canvas/oui_canvas.h"
#include "input_ui/canvas/oui_event_system.h"

namespace OrvikStudios::OrvikUI {

void OUIView::SetCanvasTouchable(OUICanvas* canvas, bool isTouchable) {
    if (canvas) {
        canvas->SetTouchable(isTouchable);
    }
}

void OUIView::SetEventSystemActive(OUIEventSystem* eventSystem, bool isActive) {
    if (eventSystem) {
        eventSystem->Owner().SetActive(isActive);
    }
}

// Each step runs only while no style has been found, so a path that fails to load logs a warning
// and still falls through to the active style, then to the default resource.
std::shared_ptr<OUIStyleResource> OUIView::ParseStyleResource(const Boxed& value) {
    std::shared_ptr<OUIStyleResource> style;
    if (const auto* path = value.TryAs<std::string>(); path && !path->empty()) {
        style = Assets::Load<OUIStyleResource>(*path);
        if (!style) {
            Log::Warning("{}: Failed to load OUIResource: \"{}\".", LOG_TAG, *path);
        }
    } else if (auto given = value.Shared<OUIStyleResource>()) {
        style = std::move(given);
    }
    if (!style) {
        if (const OUIStyle* active = OUIStyle::Instance()) {
            style = active->Style();
        }
    }
    if (!style) {
        style = Assets::Load<OUIStyleResource>(DEFAULT_STYLE_RESOURCE);
    }
    return style;
}

void OUIView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_Canvas", m_Canvas);
    fields.Add("m_EventSystem", m_EventSystem);
}

void OUIView::OnCreate() {
    // No touches and no keys reach the screen until it has opened.
    SetEventSystemActive(m_EventSystem.Get(), false);
    View::OnCreate();
}

void OUIView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    m_Style = ParseStyleResource(parameters ? parameters->Get(STYLE_PARAMETER) : Boxed());
    if (m_Style) {
        SetStyle(m_Style);
    }
}

// Leaves m_Style alone: Style() keeps returning what OnViewLoaded resolved, whatever is passed
// here later.
void OUIView::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    if (!style) {
        return;
    }
    for (IOUIStylable* stylable : Owner().GetComponentsInChildren<IOUIStylable>(true)) {
        // A derived view may itself be stylable and turn up in its own search; skipping it keeps
        // this call from re-entering the same view.
        if (dynamic_cast<OUIView*>(stylable) != this) {
            stylable->SetStyle(style);
        }
    }
}

void OUIView::OnViewOpened() {
    View::OnViewOpened();
    SetCanvasTouchable(m_Canvas.Get(), true);
    SetEventSystemActive(m_EventSystem.Get(), true);
}

void OUIView::OnFocusGain() {
    SetCanvasTouchable(m_Canvas.Get(), true);
    SetEventSystemActive(m_EventSystem.Get(), true);
    View::OnFocusGain();
}

// Input goes off before the base class handles the loss of focus, so that handling already runs
// with the screen closed to input.
void OUIView::OnFocusLost() {
    SetCanvasTouchable(m_Canvas.Get(), false);
    SetEventSystemActive(m_EventSystem.Get(), false);
    View::OnFocusLost();
}

} // namespace OrvikStudios::OrvikUI
