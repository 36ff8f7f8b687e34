#include "input_ui/scene_ui/auto_position_next_button.h"

#include "video/sign_language/video_window_manager.h"

void AutoPositionNextButton::OnCreate() {
    const VideoWindowManager* window = VideoWindowManager::Find();
    const bool isWindowUsed = window != nullptr && window->UseVideoWindow();
    Vector3 position = GetTransform().LocalPosition();
    position.y = isWindowUsed ? POSITION_Y_CENTER : POSITION_Y_TOP;
    GetTransform().SetLocalPosition(position);
}
