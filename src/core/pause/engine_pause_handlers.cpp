/*
 * Connects the global pause events to clip players and tweens. For clips, the pause records which
 * players it disabled, and the resume enables just those. Tweens are paused and played all
 * together, with no record.
 */
#include "core/pause/engine_pause_handlers.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"

namespace {

class FrozenClips : public Referable {
public:
    void Freeze() {
        for (ClipPlayer* player : Scenes::FindComponents<ClipPlayer>()) {
            // One that its owner has disabled must not come back with the others.
            if (player->IsPausable() && player->IsEnabled() && player->IsPlaying()) {
                player->SetEnabled(false);
                // A player frozen earlier is disabled by now and fails the test above, so it is
                // not recorded twice.
                m_Animations.emplace_back(player);
            }
        }
    }

    void Thaw() {
        // The list is emptied before the loop, so the next pause starts with a fresh record.
        for (const Ref<ClipPlayer>& player : std::exchange(m_Animations, {})) {
            if (player) {
                player->SetEnabled(true);
            }
        }
    }

private:
    std::vector<Ref<ClipPlayer>> m_Animations;
};

} // namespace

void AnimationPauseHandler::Subscribe() {
    // Both events are bound to the same object, since the resume needs the record made by the
    // pause.
    FrozenClips& clips = PerApp<FrozenClips>::Get();
    PauseManager::Paused().Add(&clips, &FrozenClips::Freeze);
    PauseManager::Resumed().Add(&clips, &FrozenClips::Thaw);
}

void TweenPauseHandler::Subscribe() {
    PauseManager::Paused().Add(&Tween::PauseAll);
    PauseManager::Resumed().Add(&Tween::PlayAll);
}
