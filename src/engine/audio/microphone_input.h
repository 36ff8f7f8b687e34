#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Sound;

/// Where the microphone's samples come from: the machine's device, or a stand-in for it.
class MicrophoneInput {
public:
    virtual ~MicrophoneInput() = default;

    [[nodiscard]] virtual bool IsPresent() const { return true; }
    /// An empty name is the default device.
    virtual bool Open(const std::string& deviceName, int rate) = 0;
    virtual void Close() {}
    /// The mono samples heard since the last call, which was `seconds` ago.
    virtual std::vector<float> Take(double seconds) = 0;
};

std::unique_ptr<MicrophoneInput> MakeDeviceInput();
/// Steady breath whose root mean square is `level`.
std::unique_ptr<MicrophoneInput> MakeLevelInput(float level);
/// Hears `sound` once, and silence after it.
std::unique_ptr<MicrophoneInput> MakeSoundInput(Sound& sound);
