/*
 * Delays every second sample by one block, by swapping it with the one kept from the block before;
 * a block of a new size passes unchanged and clears the buffer.
 */
#include "audio/mixer/simulated_stereo_audio.h"

#include "engine/audio/audio_source.h"

void SimulatedStereoAudio::Filter::Process(std::span<float> samples, int /*channels*/) {
    if (!m_IsEnabled) {
        return;
    }
    if (m_Buffer.size() != samples.size()) {
        m_Buffer.assign(samples.size(), 0.0f);
        return;
    }
    for (size_t i = 1; i < samples.size(); i += 2) {
        std::swap(samples[i], m_Buffer[i]);
    }
}

void SimulatedStereoAudio::OnEnable() {
    m_Filter->m_IsEnabled = true;
    if (auto* source = GetComponent<AudioSource>()) {
        source->SetFilter(m_Filter);
    }
}
