/*
 * Places the video screen under the loader's own object when the loader is created, and gives
 * other components access to that screen and its player.
 */
#include "network/hub/screens/player_screen_loader.h"

#include "engine/scene/fields.h"
#include "video/player/orvik_video_player.h"

namespace Orvik::OrvikNetwork::Hub {

void UIScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_VideoPlayer", m_VideoPlayer, Required);
}

void PlayerScreenLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_CurrentScreen", m_CurrentScreen, Required);
}

void PlayerScreenLoader::OnCreate() {
    Setup();
}

void PlayerScreenLoader::Setup() {
    // The parent is set first because the local scale and position below count relative to it.
    m_CurrentScreen->Owner().SetParent(&Owner(), false);
    Transform& screen = m_CurrentScreen->Owner().GetTransform();
    screen.SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    screen.SetLocalPosition(Vector3(1.0f, 1.0f, 1.0f));
}

} // namespace Orvik::OrvikNetwork::Hub
