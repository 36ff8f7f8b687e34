/*
 * Passes the colour wheel's choice on to the tray's listener as an item selection under a fixed
 * tray name. The panel is hidden on creation, and opening the tray can set the wheel spinning.
 */
#include "trays/colors/wheel_tray_controller.h"

#include "engine/scene/fields.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "trays/colors/color_scroll_data_item.h"
#include "trays/colors/color_wheel.h"

void WheelTrayController::Describe(Fields& fields) {
    TrayController::Describe(fields);
    fields.Add("m_ColorWheel", m_ColorWheel, Required);
}

void WheelTrayController::OnCreate() {
    TrayController::OnCreate();
    if (m_UIPanel) {
        m_UIPanel->Hide(true, true, false);
    }
}

void WheelTrayController::OnNotify(ISubject& sender, const Boxed& args) {
    TrayController::OnNotify(sender, args);
    // The base class has already seen the notification; senders other than a wheel end here.
    if (dynamic_cast<ColorWheel*>(&sender) == nullptr) {
        return;
    }
    if (auto* swatch = args.Object<ColorScrollDataItem>()) {
        OnScrollSelectItem(swatch);
    }
}

void WheelTrayController::OnScrollSelectItem(ScrollDataItem* selected) {
    if (m_TrayListener) {
        m_TrayListener->OnTrayItemSelected(COLOR_SELECTION_TRAY, selected);
    }
}

void WheelTrayController::OnTrayOpened() {
    if (m_AutoScrollOnTrayOpened && m_ColorWheel) {
        // The wheel remembers its spin, so reopening the tray does not repeat it.
        m_ColorWheel->AutoScrollWheel();
    }
}
