#pragma once

#include "video/player/orvik_video_player.h"

class SpriteRenderer;

namespace OrvikStudios::Videos {

/// The sign-language window's player: the surface that shows the clip, and the frame around it.
class LumagalaASLVideoPlayer : public OrvikVideoPlayer {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] SpriteRenderer* VideoSpriteRenderer() const { return m_VideoSpriteRenderer.Get(); }
    [[nodiscard]] SceneObject* FrameObject() const { return m_FrameObject.Get(); }

protected:
    /// A clip pauses while the game is in the background and goes on when it comes back.
    void OnFocusChanged(bool hasFocus) override;

private:
    Ref<SpriteRenderer> m_VideoSpriteRenderer;
    Ref<SceneObject> m_FrameObject;
};

} // namespace OrvikStudios::Videos
