#pragma once

#include "support/files.h"

constexpr int SAMPLE_RATE = 44100;

/// Sound at the game's sample rate, with its channels interleaved.
class Wave {
public:
    static Wave Read(const Path& file);

    double Seconds() const;

    /// Both throw if there is nothing to hear. Levels are in decibels below full scale.
    void SetPeak(double level);
    void SetLoudness(double level);

    /// Adds `other`, made mono, to this mono sound.
    void Mix(const Wave& other, double atSeconds);
    void Extend(double seconds);
    void TrimStart();
    /// Drops the silence at the end and softens the last moment, so that the sound stops without a click.
    void TrimEnd();
    /// Cuts to a loop, adding what rings on beyond its end to its start.
    void FoldIntoLoop(double seconds);
    /// Cuts a steady sound to a loop, fading from what lay beyond its end into its start.
    void FadeIntoLoop(double seconds);

    void WriteWav(const Path& file) const;
    std::string EncodeFlac() const;

private:
    size_t SampleCount(double seconds) const;
    float Peak() const;
    double Loudness() const;
    void Scale(double factor);
    void Write(const Path& file, int format) const;

    int m_Channels = 1;
    std::vector<float> m_Samples;
};
