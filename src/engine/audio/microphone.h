#pragma once

#include "engine/audio/audio_clip.h"

class MicrophoneInput;

/// Captures sound into a clip. A headless Application has no microphone until one is simulated.
class Microphone : public Referable {
public:
    static Microphone& Current();

    Microphone();
    ~Microphone() override;

    [[nodiscard]] bool IsPresent() const;

    /// Gives the clip being filled, or null when capture is not possible. An empty name is the default device.
    /// With no length, or with `loops`, the clip is a ring; otherwise capture ends when it is full.
    AudioClipPtr Start(const std::string& deviceName, bool loops, int seconds, int rate);
    void Stop();
    [[nodiscard]] bool IsCapturing() const { return m_Clip != nullptr; }
    /// Where in the clip the next sample will go.
    [[nodiscard]] int Position() const;
    /// The newest samples, oldest first, after silence where there are too few.
    void ReadLatest(std::span<float> samples) const;

    /// Stand-ins for the device; a capture in progress goes on with them.
    void SimulateLevel(float rootMeanSquare);
    void SimulateSound(const AudioClip& clip);

private:
    void SetInput(std::unique_ptr<MicrophoneInput> input);
    void Capture();

    std::unique_ptr<MicrophoneInput> m_Input;
    AudioClipPtr m_Clip;
    int64_t m_CapturedCount = 0;
    bool m_IsRing = false;
};
