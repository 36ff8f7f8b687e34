#pragma once

#include <string>

class AudioClip;

/// The clip as the bytes of a 16-bit PCM WAV file.
std::string EncodeWav(const AudioClip& clip);
