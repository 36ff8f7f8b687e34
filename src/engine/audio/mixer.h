#pragma once

#include <mutex>
#include <span>
#include <vector>

class MixerTrack;

/// Sums its tracks and keeps the audio clock. A sound device drives it with `Render`; without one the frame
/// loop calls `Skip`, which moves every track just as far but decodes and mixes nothing.
class Mixer {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    [[nodiscard]] double Clock() const;

    /// Only sounds started while the mixer is audible are decoded.
    [[nodiscard]] bool IsAudible() const { return m_IsAudible; }
    void SetAudible(bool isAudible) { m_IsAudible = isAudible; }

    void Render(std::span<float> block);
    void Skip(double seconds);

private:
    friend class MixerTrack;

    /// Guards the clock, the list and everything in the tracks that the audio thread reads.
    mutable std::mutex m_Mutex;
    std::vector<MixerTrack*> m_Tracks;
    std::vector<float> m_TrackBlock;
    double m_Clock = 0.0;
    bool m_IsAudible = false;
};
