#include "video/sign_language/lumagala_asl_video_player.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace OrvikStudios::Videos {

void LumagalaASLVideoPlayer::Describe(Fields& fields) {
    OrvikVideoPlayer::Describe(fields);
    fields.Add("m_VideoSpriteRenderer", m_VideoSpriteRenderer, Required);
    fields.Add("m_FrameObject", m_FrameObject);
}

void LumagalaASLVideoPlayer::OnFocusChanged(bool hasFocus) {
    // The engine's pause leaves a stopped player stopped, so a hidden clip never comes back on its own.
    if (!hasFocus && !IsPaused()) {
        Pause();
    } else if (hasFocus && IsPaused()) {
        Resume();
    }
}

} // namespace OrvikStudios::Videos
