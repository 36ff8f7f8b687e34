/*
 * Gives out mono samples from one of three sources: an SDL capture queue, a made-up steady level,
 * or a sound resampled to the capture rate. `Open` fixes the rate, after which `Take` is polled.
 * The device ignores the time passed in and drains its queue, while the simulated inputs turn that
 * time into a count of samples and let their subclass fill them.
 */
#include "engine/audio/microphone_input.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/audio/resampler.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_reader.h"

namespace {

constexpr Uint16 BLOCK_FRAMES = 512;

class DeviceInput : public MicrophoneInput {
public:
    // SDL counts how often a subsystem is started, so the destructor quits it only when this start
    // succeeded.
    DeviceInput() : m_HasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}

    ~DeviceInput() override {
        // The device has to be closed before its subsystem is shut down.
        DeviceInput::Close();
        if (m_HasDriver) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    // SDL answers -1 when it cannot list the devices, which counts as absent just as 0 does.
    bool IsPresent() const override { return m_HasDriver && SDL_GetNumAudioDevices(SDL_TRUE) > 0; }

    bool Open(const std::string& deviceName, int rate) override {
        SDL_AudioSpec format{};
        format.freq = rate;
        format.format = AUDIO_F32SYS;
        format.channels = 1;
        format.samples = BLOCK_FRAMES;
        // With no callback given, SDL queues what it captures for `Take`. With no format changes
        // allowed, it converts to mono floats at `rate` itself.
        m_Device =
            SDL_OpenAudioDevice(deviceName.empty() ? nullptr : deviceName.c_str(), SDL_TRUE, &format, nullptr, 0);
        if (m_Device == 0) {
            return false;
        }
        // SDL opens a device paused, and nothing is queued until this call.
        SDL_PauseAudioDevice(m_Device, SDL_FALSE);
        return true;
    }

    void Close() override {
        if (m_Device != 0) {
            // The id is zeroed in the same step, so closing twice, as the destructor may, does
            // nothing.
            SDL_CloseAudioDevice(std::exchange(m_Device, 0));
        }
    }

    std::vector<float> Take(double /*seconds*/) override {
        std::vector<float> samples(SDL_GetQueuedAudioSize(m_Device) / sizeof(float));
        const auto wanted = static_cast<Uint32>(samples.size() * sizeof(float));
        // Fewer bytes than asked for may arrive, so the vector is cut to what really came.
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
        // The fraction of a sample is carried over. At 16000 Hz, 0.0101 s is 161.6 samples: 161
        // are given and 0.6 is kept, so the next such call makes 162.2 and gives 162.
        m_SamplesDue += seconds * m_Rate;
        std::vector<float> samples(static_cast<size_t>(m_SamplesDue));
        m_SamplesDue -= static_cast<double>(samples.size());
        Fill(samples);
        return samples;
    }

private:
    virtual void Fill(std::span<float> samples) = 0;

    int m_Rate = 1;
    double m_SamplesDue = 0.0;
};

class LevelInput : public SimulatedInput {
public:
    explicit LevelInput(float level) : m_Sample(level) {}

private:
    void Fill(std::span<float> samples) override {
        for (float& sample : samples) {
            // Flipping the sign keeps every square at the level's own, which makes the root mean
            // square the level. The member carries the alternation across calls.
            sample = m_Sample = -m_Sample;
        }
    }

    float m_Sample;
};

class SoundInput : public SimulatedInput {
public:
    explicit SoundInput(Sound& sound) : m_Reader(sound) {}

    /// Every capture hears the sound from its start, as if the child blew again.
    bool Open(const std::string& deviceName, int rate) override {
        m_Resampler.emplace(m_Reader.Format(), rate, 1.0f);
        m_Resampler->Seek(m_Reader, 0.0, false);
        return SimulatedInput::Open(deviceName, rate);
    }

private:
    void Fill(std::span<float> samples) override {
        // `Mix` adds to what is there, so the buffer has to start out zeroed, as the vector makes
        // it.
        std::vector<float> stereo(samples.size() * 2);
        if (m_Resampler) {
            m_Resampler->Mix(m_Reader, false, stereo);
        }
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2.0f;
        }
    }

    SoundReader m_Reader;
    std::optional<Resampler> m_Resampler;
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
