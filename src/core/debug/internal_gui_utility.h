#pragma once

#include "engine/render/debug/debug_gui.h"

#include <bit>

/// The control ids of the developers' immediate-mode interface, as the integers that debug windows keep.
namespace InternalGUIUtility {

inline int hotControl() {
    return std::bit_cast<int>(DebugGui::HotControl());
}

inline void SetHotControl(int id) {
    DebugGui::SetHotControl(std::bit_cast<unsigned>(id));
}

inline int keyboardControl() {
    return std::bit_cast<int>(DebugGui::KeyboardControl());
}

inline void SetKeyboardControl(int id) {
    DebugGui::SetKeyboardControl(std::bit_cast<unsigned>(id));
}

inline int GetPermanentControlID() {
    return std::bit_cast<int>(DebugGui::NewPermanentControlId());
}

} // namespace InternalGUIUtility
