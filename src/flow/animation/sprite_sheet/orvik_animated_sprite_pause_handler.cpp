/*
 * Pauses the sprite on the same object when the global pause begins and resumes it afterwards.
 * m_IsPaused records that the pause was this handler's own, so only that one is undone.
 */
#include "flow/animation/sprite_sheet/orvik_animated_sprite_pause_handler.h"

#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"

namespace Orvik::Sprites::Animations {

void OrvikAnimatedSpritePauseHandler::OnPaused() {
    if (auto* sprite = GetComponent<OrvikAnimatedSprite>(); sprite != nullptr && sprite->IsPlaying()) {
        sprite->Pause();
        m_IsPaused = true;
    }
}

void OrvikAnimatedSpritePauseHandler::OnResumed() {
    if (auto* sprite = GetComponent<OrvikAnimatedSprite>(); sprite != nullptr && m_IsPaused) {
        sprite->Resume();
        m_IsPaused = false;
    }
}

} // namespace Orvik::Sprites::Animations
