#pragma once

#include "engine/base/ref.h"

#include <memory>

class Mixer;
class Speakers;

/// The running Application's mixer and what drives it: the sound device, or else the frames.
class AudioOutput : public Referable {
public:
    static AudioOutput& Current();

    AudioOutput();
    ~AudioOutput() override;

    /// The audio clock, in seconds.
    [[nodiscard]] double Clock() const;
    [[nodiscard]] int Rate() const;
    [[nodiscard]] const std::shared_ptr<Mixer>& GetMixer() const { return m_Mixer; }

private:
    void FollowFrame();

    std::shared_ptr<Mixer> m_Mixer;
    std::unique_ptr<Speakers> m_Speakers;
};
