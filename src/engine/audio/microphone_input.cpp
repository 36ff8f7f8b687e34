#include "engine/audio/microphone_input.h"

#include <utility>

#include <SDL.h>

#include "engine/audio/sound.h"
#include "engine/audio/sound_reader.h"

namespace {

constexpr Uint16 BLOCK_FRAMES = 512;

class DeviceInput : public MicrophoneInput {
public:
    DeviceInput() : m_HasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}

    ~DeviceInput() override {
        DeviceInput::Close();
        if (m_HasDriver) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool IsPresent() const override { return m_HasDriver && SDL_GetNumAudioDevices(SDL_TRUE) > 0; }

    bool Open(const std::string& deviceName, int rate) override {
        SDL_AudioSpec format{};
        format.freq = rate;
        format.format = AUDIO_F32SYS;
        format.channels = 1;
        format.samples = BLOCK_FRAMES;
        m_Device =
            SDL_OpenAudioDevice(deviceName.empty() ? nullptr : deviceName.c_str(), SDL_TRUE, &format, nullptr, 0);
        if (m_Device == 0) {
            return false;
        }
        SDL_PauseAudioDevice(m_Device, SDL_FALSE);
        return true;
    }

    void Close() override {
        if (m_Device != 0) {
            SDL_CloseAudioDevice(std::exchange(m_Device, 0));
        }
    }

    std::vector<float> Take(double /*seconds*/) override {
        std::vector<float> samples(SDL_GetQueuedAudioSize(m_Device) / sizeof(float));
        const auto wanted = static_cast<Uint32>(samples.size() * sizeof(float));
        samples.resize(SDL_DequeueAudio(m_Device, samples.data(), wanted) / sizeof(float));
        return samples;
    }

private:
    bool m_HasDriver;
    SDL_AudioDeviceID m_Device = 0;
};

/// An input that makes up as many samples as the time that has passed would have brought.
class SimulatedInput : public MicrophoneInput {
public:
    bool Open(const std::string& /*deviceName*/, int rate) override {
        m_Rate = rate;
        return true;
    }

    std::vector<float> Take(double seconds) override {
        m_SamplesDue += seconds * m_Rate;
        std::vector<float> samples(static_cast<size_t>(m_SamplesDue));
        m_SamplesDue -= static_cast<double>(samples.size());
        for (float& sample : samples) {
            sample = NextSample(m_Rate);
        }
        return samples;
    }

private:
    virtual float NextSample(int rate) = 0;

    int m_Rate = 1;
    double m_SamplesDue = 0.0;
};

class LevelInput : public SimulatedInput {
public:
    explicit LevelInput(float level) : m_Sample(level) {}

private:
    float NextSample(int /*rate*/) override { return m_Sample = -m_Sample; }

    float m_Sample;
};

class SoundInput : public SimulatedInput {
public:
    explicit SoundInput(Sound& sound) : m_Reader(sound), m_SoundRate(sound.Format().rate) {}

    /// Every capture hears the sound from its start, as if the child blew again.
    bool Open(const std::string& deviceName, int rate) override {
        m_Frame = 0.0;
        return SimulatedInput::Open(deviceName, rate);
    }

private:
    float NextSample(int rate) override {
        const StereoFrame frame = m_Reader.At(m_Frame, false);
        m_Frame += m_SoundRate / rate;
        return (frame.left + frame.right) / 2.0f;
    }

    SoundReader m_Reader;
    double m_SoundRate;
    double m_Frame = 0.0;
};

} // namespace

std::unique_ptr<MicrophoneInput> MakeDeviceInput() {
    return std::make_unique<DeviceInput>();
}

std::unique_ptr<MicrophoneInput> MakeLevelInput(float level) {
    return std::make_unique<LevelInput>(level);
}

std::unique_ptr<MicrophoneInput> MakeSoundInput(Sound& sound) {
    return std::make_unique<SoundInput>(sound);
}
