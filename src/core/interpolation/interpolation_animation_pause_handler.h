#pragma once

#include "core/pause/pausable_behaviour.h"

class InterpolationAnimation;

/// Holds the interpolation on its object during the global pause.
class InterpolationAnimationPauseHandler : public PausableBehaviour {
protected:
    void OnCreate() override;
    void OnPaused() override;
    void OnResumed() override;

private:
    Ref<InterpolationAnimation> m_Animation;
    bool m_IsPaused = false;
};
