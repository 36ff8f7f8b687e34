/*
 * Lets the base button handle the fire first, then triggers the flow action unless its key is
 * empty.
 */
#include "input_ui/scene_ui/action_ui_button.h"

#include "flow/navigation/flow_manager.h"

void ActionUIButton::OnButtonFire() {
    UIButton::OnButtonFire();
    if (!m_ActionKey.empty()) {
        FlowManager::Instance().TriggerAction(m_ActionKey);
    }
}
