#pragma once

#include "core/pause/pausable_behaviour.h"

class AudioManager;

namespace Orvik::AudioManagement {

/// Holds effects, loops and recipe lines during the global pause. Music and the menus' own sounds go on.
class AudioManagerPauseHandler : public PausableBehaviour {
protected:
    void OnCreate() override;
    void OnPaused() override;
    void OnResumed() override;

private:
    Ref<AudioManager> m_AudioManager;
};

} // namespace Orvik::AudioManagement
