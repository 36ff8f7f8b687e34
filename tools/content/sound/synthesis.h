#pragma once

#include "sound/wave.h"

struct Performance {
    /// Stereo, with the last notes ringing on beyond the written length.
    Wave wave;
    double writtenSeconds = 0;
};

/// Plays an ABC tune on the General MIDI instruments.
Performance PerformAbc(const std::string& tune);

/// The mono sound that a chain of SoX effects makes from nothing.
Wave Synthesize(const std::vector<std::string>& effects);

/// Runs a chain of SoX effects over a sound file, giving mono.
Wave ApplyEffects(const Path& input, const std::vector<std::string>& effects);
