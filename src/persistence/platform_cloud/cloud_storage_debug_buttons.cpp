/*
 * Draws a debug button that clears the cloud storage through the SaveManager and then shows a
 * message asking for the app to be closed. The button is placed once, on creation; its drawing
 * callback is in the debug GUI pass only between enable and disable.
 */
#include "persistence/platform_cloud/cloud_storage_debug_buttons.h"

#include "core/logging/display_debug_buttons.h"
#include "core/state/i_flow_actions.h"
#include "engine/render/debug/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "input_ui/canvas/dialog_builder.h"
#include "persistence/save/save_manager.h"

void OVCloudStorageDebugButtons::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ShowOnProdBuild", m_ShowOnProdBuild);
}

void OVCloudStorageDebugButtons::OnCreate() {
    // Sets the button flush with the bottom edge, as y counts down from the top: a screen 1080
    // high gives 1080 - 50 = 1030.
    m_ButtonRect.y = Screen::Size().y - BUTTON_HEIGHT;
}

void OVCloudStorageDebugButtons::OnEnable() {
    DebugGui::Pass().Add(this, &OVCloudStorageDebugButtons::DrawButton);
}

void OVCloudStorageDebugButtons::OnDisable() {
    DebugGui::Pass().RemoveAll(this);
}

void OVCloudStorageDebugButtons::DrawButton() {
    // Both must hold, and the flag is off by default. When either fails, the && below stops before
    // the button is drawn.
    const bool isShown = m_ShowOnProdBuild && DisplayDebugButtons::DisplayDebugButton();
    if (isShown && DebugGui::Button(m_ButtonRect, "Reset Cloud Account")) {
        SaveManager::Instance().DebugClearCloudStorage();
        ShowMessageBox("Please close the application Immediately", "Cloud Account Reset", false);
    }
}

void OVCloudStorageDebugButtons::ShowMessageBox(const std::string& message, const std::string& title,
                                                bool isLocalized) {
    // Captures nothing, so it does not depend on the component that opened the dialog. With no
    // flow to trigger, it does nothing.
    const auto close = Callback<>::Unowned([] {
        if (IFlowActions* flow = IFlowActions::Find()) {
            flow->Trigger(IFlowActions::CLOSE, nullptr);
        }
    });
    OrvikStudios::OrvikUI::DialogBuilder dialog;
    dialog.SetTitleText(title);
    dialog.SetMessageText(message);
    dialog.SetIsLocalized(isLocalized);
    dialog.SetConfirmButtonText("OK");
    dialog.Confirmed().Add(close);
    dialog.Cancelled().Add(close);
    dialog.ShowDialog();
}
