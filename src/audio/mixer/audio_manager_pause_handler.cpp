/*
 * Passes the global pause on to the AudioManager found on the same object, halting effects, loops
 * and voice lines and setting them going again afterwards; without an AudioManager it does
 * nothing.
 */
#include "audio/mixer/audio_manager_pause_handler.h"

#include "audio/audio_manager.h"

namespace Orvik::AudioManagement {

void AudioManagerPauseHandler::OnCreate() {
    m_AudioManager = GetComponent<AudioManager>();
}

void AudioManagerPauseHandler::OnPaused() {
    if (m_AudioManager) {
        m_AudioManager->PauseSFX();
        m_AudioManager->PauseAllLoopingSFX();
        m_AudioManager->PauseVOSFX();
    }
}

void AudioManagerPauseHandler::OnResumed() {
    if (m_AudioManager) {
        m_AudioManager->ResumeSFX();
        m_AudioManager->PlayAllLoopingSFX();
        m_AudioManager->ResumeVOSFX();
    }
}

} // namespace Orvik::AudioManagement
