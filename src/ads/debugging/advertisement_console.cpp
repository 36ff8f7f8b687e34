/*
 * Collects ad log events in a per-app list and shows them in two ways: as text objects cloned into
 * a scrolling grid, and as labels in the debug window. The static functions work on the shared
 * state and reach the live console through the instance that OnCreate stores there. A logged event
 * goes from LogMessage to RefreshConsole, which has ShowLines create the line objects still
 * lacking and then scrolls to the newest. Events logged while no console exists wait in the list
 * for the next one.
 */
#include "ads/debugging/advertisement_console.h"

#include <algorithm>

#include "core/logging/deorvik.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_app.h"
#include "engine/render/debug/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_text.h"
#include "input_ui/canvas/toggles/oui_toggle.h"

namespace Orvik::Advertisements::Debugging {
namespace {

constexpr Color ERROR_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color WARNING_COLOR{1.0f, 0.92f, 0.016f, 1.0f};
constexpr Color INFO_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color SUCCESS_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
constexpr const char* ALL_TOGGLE = "All";

// The two flags are independent: drawConsole lets new events in, showGUIConsole lets the debug
// window draw. The list lives here and not in the component, so it outlasts a single console.
struct ConsoleState {
    bool drawConsole = false;
    bool showGUIConsole = false;
    std::vector<AdvertisementConsole::AdvertisementEvent> contents;
    Ref<AdvertisementConsole> instance;
};

ConsoleState& State() {
    return PerApp<ConsoleState>::Get();
}

} // namespace

void AdvertisementConsole::Describe(Fields& fields) {
    GUIWindow::Describe(fields);
    fields.Add("m_GridTemplate", m_GridTemplate, Required);
    fields.Add("m_GridParent", m_GridParent, Required);
    fields.Add("m_ConsoleScrollRect", m_ConsoleScrollRect, Required);
    fields.Add("m_ClearButton", m_ClearButton);
    fields.Add("m_Toggles", m_Toggles);
    fields.Add("m_ToggleButton", m_ToggleButton);
}

void AdvertisementConsole::LogMessage(eLevel level, const std::string& log) {
    ConsoleState& state = State();
    if (!state.drawConsole) {
        return;
    }
    // The null object marks an event that has no line in the grid yet.
    state.contents.push_back({log, level, nullptr});
    RefreshConsole();
}

void AdvertisementConsole::ToggleGUIConsole(bool show) {
    State().showGUIConsole = show;
}

bool AdvertisementConsole::ShowGUIConsole() {
    return State().showGUIConsole;
}

void AdvertisementConsole::SetDrawConsole(bool isDrawing) {
    State().drawConsole = isDrawing;
}

const std::vector<AdvertisementConsole::AdvertisementEvent>& AdvertisementConsole::ConsoleContents() {
    return State().contents;
}

void AdvertisementConsole::OnCreate() {
    GUIWindow::OnCreate();
    // Has to come before the refresh at the end, which does nothing without an instance. A console
    // created later takes the place of this one.
    State().instance = this;
    if (m_ClearButton) {
        if (auto* button = m_ClearButton->GetComponent<Button>()) {
            button->onClick.emplace_back(this, [] { ClearConsole(); });
        }
    }
    for (const Ref<SceneObject>& toggleObject : m_Toggles) {
        if (auto* toggle = toggleObject ? toggleObject->GetComponent<OrvikStudios::OrvikUI::OUIToggle>() : nullptr) {
            SceneObject* filter = toggleObject.Get();
            toggle->AddValueChanged({this, [this, filter](bool isOn) { OnToggleChanged(*filter, isOn); }});
        }
    }
    RefreshConsole();
}

void AdvertisementConsole::OnEnable() {
    GUIWindow::OnEnable();
    ScrollToBottom();
}

void AdvertisementConsole::OnDestroy() {
    GUIWindow::OnDestroy();
    // The toggles' handlers are owned by this console, and pass over it from now on.
    if (State().instance == this) {
        State().instance = nullptr;
    }
}

Color AdvertisementConsole::LevelColor(eLevel level) {
    switch (level) {
    case eLevel::ERROR:
        return ERROR_COLOR;
    case eLevel::WARNING:
        return WARNING_COLOR;
    case eLevel::SUCCESS:
        return SUCCESS_COLOR;
    case eLevel::INFO:
        break;
    }
    return INFO_COLOR;
}

void AdvertisementConsole::RefreshConsole() {
    ConsoleState& state = State();
    AdvertisementConsole* console = state.instance.Get();
    if (!console) {
        return;
    }
    // Up to 200 events are kept; the 201st empties the whole list, itself included. ClearConsole
    // calls back into this function, but with the list empty the second pass cannot clear again.
    if (state.contents.size() > MAX_SHOWN_EVENTS) {
        ClearConsole();
        return;
    }
    console->ShowLines();
    ScrollToBottom();
}

void AdvertisementConsole::ShowLines() {
    for (AdvertisementEvent& event : State().contents) {
        if (event.logObject) {
            continue;
        }
        // The event stays without an object, so the next refresh tries it again.
        if (!m_GridTemplate || !m_GridParent) {
            Deorvik::LogError("Problem instantiating console logs");
            continue;
        }
        SceneObject& line = Instantiate(*m_GridTemplate, m_GridParent.Get());
        if (auto* text = line.GetComponentInChildren<UIText>(true)) {
            text->SetText(event.log);
            text->SetColor(LevelColor(event.level));
        }
        // Switched on last, when text and colour are set; the copy is shown even if the template
        // itself is inactive.
        line.SetActive(true);
        event.logObject = &line;
    }
}

// The toggle changed last decides alone for the lines already drawn. It is matched by its object's
// name, which must be "All" or the name of a level: the one named after the error level, when
// switched on, leaves only errors visible.
void AdvertisementConsole::OnToggleChanged(SceneObject& toggle, bool isOn) {
    for (AdvertisementEvent& event : State().contents) {
        if (!event.logObject) {
            continue;
        }
        const bool isShown = isOn && (toggle.Name() == ALL_TOGGLE || toggle.Name() == EnumName(event.level));
        event.logObject->SetActive(isShown);
    }
    RefreshConsole();
}

void AdvertisementConsole::ScrollToBottom() {
    AdvertisementConsole* console = State().instance.Get();
    ScrollRect* scroller = console ? console->m_ConsoleScrollRect->GetComponent<ScrollRect>() : nullptr;
    if (!scroller) {
        return;
    }
    // The lines just added are laid out first, so that the bottom is where the newest line ends.
    CanvasUpdateRegistry::Instance().PerformUpdate();
    if (RectTransform* content = scroller->Content()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
    scroller->SetVerticalNormalizedPosition(0.0f);
    CanvasUpdateRegistry::Instance().PerformUpdate();
}

void AdvertisementConsole::ClearConsole() {
    ConsoleState& state = State();
    // The objects have to be destroyed before the list is emptied, as the list is the record of
    // which ones exist.
    for (AdvertisementEvent& event : state.contents) {
        if (event.logObject) {
            Destroy(event.logObject.Get());
        }
    }
    state.contents.clear();
    RefreshConsole();
}

bool AdvertisementConsole::IsWindowShown() const {
    return State().showGUIConsole;
}

void AdvertisementConsole::DrawWindow() {
    for (const AdvertisementEvent& event : State().contents) {
        DebugGui::Label(EnumName(event.level) + " " + event.log);
    }
    // The button comes after the loop because clearing empties the list that the loop walks.
    if (DebugGui::Button("Clear")) {
        ClearConsole();
    }
}

} // namespace Orvik::Advertisements::Debugging
