#pragma once

#include "engine/scene/component.h"

namespace OrvikStudios::Videos {
class OrvikVideoPlayer;
}

namespace Orvik::OrvikNetwork::Hub {

/// The screen a hub video plays on.
class UIScreen : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] OrvikStudios::Videos::OrvikVideoPlayer* VidePlayer() const { return m_VideoPlayer.Get(); }

private:
    Ref<OrvikStudios::Videos::OrvikVideoPlayer> m_VideoPlayer;
};

/// Gives the hub's video player its screen, placed under the loader.
class PlayerScreenLoader : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] UIScreen* PlayableScreen() const { return m_CurrentScreen.Get(); }
    void Setup();

protected:
    void OnCreate() override;

private:
    Ref<UIScreen> m_CurrentScreen;
};

} // namespace Orvik::OrvikNetwork::Hub
