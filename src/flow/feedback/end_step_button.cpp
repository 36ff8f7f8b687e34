/*
 * On the last step, gives a button its check look and tap sound and asks for a voice-over line.
 */
#include "flow/feedback/end_step_button.h"

#include "audio/narrators/vo_controller.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "input_ui/scene_ui/ui_button.h"

void EndStepButton::ChangeToEndButton() {
    m_Button->m_ButtonUpSpriteName = "CheckButton";
    m_Button->m_ButtonDownSpriteName = "CheckButtonPush";
    m_Button->m_IconEnableSpriteName = "CheckButtonIcon";
    m_Button->m_IconDisableSpriteName = "CheckButtonIcon";
    // Follows the four name changes, so that the refresh sees the new names.
    m_Button->RefreshVisualStartState();
    m_Button->m_ButtonFireSFX = m_CheckMarkTappedSFX;
}

void EndStepButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Button", m_Button, Required);
    fields.Add("m_CheckMarkTappedSFX", m_CheckMarkTappedSFX);
}

void EndStepButton::OnEnable() {
    // Tested at each enabling; on an earlier step the button stays as it is. Nothing here turns a
    // changed button back.
    if (!MinigameManager::Instance().IsLastStep()) {
        return;
    }
    ChangeToEndButton();
    VOController::Instance().PlayVO({"TDWLG_Minigames_Checkmark", /*isQueued=*/true, /*isForced=*/false});
}
