/*
 * Holds the states that keep the map from answering: loading ends as soon as it begins, and the
 * block only passes on taps.
 */
#include "worldmap/touch/waiting_states.h"

#include "input_ui/touch/touch_manager.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/tutorial/ftux_controller.h"

namespace WorldMap::Touch {

void LoadingState::OnBegin() {
    TouchState::OnBegin();
    FinishWith(eStateId::SELECTION_STATE);
}

void CustomLoadingState::OnBegin() {
    LoadingState::OnBegin();
    if (FTUXController::IsActive()) {
        // Must follow the base call, whose FinishWith sets the selection state as next.
        m_NextStateID = eStateId::BLOCK_STATE;
    }
}

void BlockState::OnBegin() {
    TouchState::OnBegin();
    ::TouchManager::Instance().CancelAllTouches();
}

void BlockState::OnEnd() {
    TouchState::OnEnd();
    // Forgotten before the cancelling, so that an end reported by it cannot count as a tap.
    m_PressedTouchable = nullptr;
    ::TouchManager::Instance().CancelAllTouches();
}

void BlockState::OnTouchBegan(const TouchEvent& touchEvent) {
    m_PressedTouchable = TouchableUnder(touchEvent);
}

void BlockState::OnTouchEnded(const TouchEvent& touchEvent) {
    const Ref<Touchable> pressed = std::exchange(m_PressedTouchable, nullptr);
    // A tap needs the same touchable at both ends. The first test keeps bare ground, null both
    // times, from matching.
    if (pressed && pressed.Get() == TouchableUnder(touchEvent)) {
        pressed->OnPressedWhileBlocked(touchEvent);
    }
}

} // namespace WorldMap::Touch
