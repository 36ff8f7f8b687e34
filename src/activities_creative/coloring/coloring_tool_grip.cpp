/*
 * Passes touches on the tool's art on to the coloring canvases. OnTouchBegan offers the finger to
 * them in list order and keeps the first taker in m_Holding, which alone gets the moves and the
 * end.
 */
#include "activities_creative/coloring/coloring_tool_grip.h"

#include "activities_creative/coloring/coloring_canvas.h"
#include "input_ui/touch/touch_handler.h"
#include "input_ui/touch/touchable_component.h"

#include <utility>

void ColoringToolGrip::SetCanvases(std::vector<Ref<ColoringCanvas>> canvases) {
    m_Canvases = std::move(canvases);
}

void ColoringToolGrip::OnStart() {
    Component::OnStart();
    m_Touch = std::make_unique<TouchableComponent>(*this, true);
    m_Touch->RegisterTouchComponent(TouchHandler::Priority::High);
}

void ColoringToolGrip::OnDestroy() {
    Component::OnDestroy();
    m_Touch = nullptr;
}

bool ColoringToolGrip::OnTouchBegan(const TouchEvent& event) {
    // Dropped first, so that a finger no canvas takes cannot go on moving the canvas of an earlier
    // touch.
    m_Holding = nullptr;
    for (const Ref<ColoringCanvas>& canvas : m_Canvases) {
        if (canvas && canvas->OnTouchBegan(event)) {
            m_Holding = canvas;
            return true;
        }
    }
    return false;
}

void ColoringToolGrip::OnTouchMoved(const TouchEvent& event) {
    if (m_Holding) {
        m_Holding->OnTouchMoved(event);
    }
}

void ColoringToolGrip::OnTouchEnded(const TouchEvent& event) {
    // Emptied before the call, so the grip already holds nothing while the canvas handles the end.
    if (const Ref<ColoringCanvas> canvas = std::exchange(m_Holding, nullptr)) {
        canvas->OnTouchEnded(event);
    }
}
