/*
 * Picks the object's local height once, at creation: 0 if a sign-language window exists and uses
 * its video window, otherwise 300. X and z stay.
 */
#include "input_ui/scene_ui/auto_position_next_button.h"

#include "audio/narrators/sign_language_window.h"

void AutoPositionNextButton::OnCreate() {
    const ISignLanguageWindow* window = SignLanguageWindow::Find();
    const bool isWindowUsed = window != nullptr && window->UseVideoWindow();
    Vector3 position = GetTransform().LocalPosition();
    position.y = isWindowUsed ? POSITION_Y_CENTER : POSITION_Y_TOP;
    GetTransform().SetLocalPosition(position);
}
