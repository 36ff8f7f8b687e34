/*
 * Owns the mixer and sees that its clock moves on. Open speakers drive it; when headless, without
 * a device or after losing one, each frame skips it ahead by the unscaled time passed.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/mixer.h"
#include "engine/audio/speakers.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

AudioOutput& AudioOutput::Current() {
    return PerApp<AudioOutput>::Get();
}

AudioOutput::AudioOutput() : m_Mixer(std::make_shared<Mixer>()) {
    if (!Application::Current().Options().isHeadless) {
        m_Speakers = Speakers::Open(m_Mixer);
        if (!m_Speakers) {
            Log::Warning("There is no sound device; playing silently.");
        }
    }
    FramePhase(eFramePhase::AUDIO).Add(this, &AudioOutput::FollowFrame);
}

AudioOutput::~AudioOutput() = default;

double AudioOutput::Clock() const {
    return m_Mixer->Clock();
}

int AudioOutput::Rate() const {
    return Mixer::RATE;
}

void AudioOutput::FollowFrame() {
    if (m_Speakers && !m_Speakers->IsConnected()) {
        Log::Warning("The sound device is gone; playing silently.");
        // Dropped before the test below, so the frames take over within this same frame and the
        // clock does not stall.
        m_Speakers = nullptr;
    }
    if (!m_Speakers) {
        m_Mixer->Skip(Time::UnscaledDelta());
    }
}
