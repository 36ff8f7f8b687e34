#pragma once

#include "engine/audio/audio_filter.h"
#include "engine/scene/component.h"

#include <atomic>

/// Widens the sound of its object's source by letting the second channel lag one block behind the first.
class SimulatedStereoAudio : public Component {
public:
    /// Shared with the audio thread, which may be inside it when the component goes.
    class Filter : public AudioFilter {
    public:
        void Process(std::span<float> samples, int channels) override;

        std::atomic<bool> m_IsEnabled = true;

    private:
        std::vector<float> m_Buffer;
    };

protected:
    void OnEnable() override;
    void OnDisable() override { m_Filter->m_IsEnabled = false; }

private:
    std::shared_ptr<Filter> m_Filter = std::make_shared<Filter>();
};
