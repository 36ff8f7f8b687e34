#pragma once

/// What the mixer asks of the map's sound players, which it pauses and stops as a group.
class IPositionalAudioPlayer {
public:
    virtual ~IPositionalAudioPlayer() = default;

    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void StopSFX(bool fadeOut) = 0;
};
