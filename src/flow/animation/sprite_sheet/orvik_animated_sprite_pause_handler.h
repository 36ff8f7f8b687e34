#pragma once

#include "core/pause/pausable_behaviour.h"

namespace Orvik::Sprites::Animations {

/// Holds the animated sprite beside it during the global pause. One that its owner had paused stays paused.
class OrvikAnimatedSpritePauseHandler : public PausableBehaviour {
protected:
    void OnPaused() override;
    void OnResumed() override;

private:
    bool m_IsPaused = false;
};

} // namespace Orvik::Sprites::Animations
