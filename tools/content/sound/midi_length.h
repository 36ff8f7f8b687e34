#pragma once

#include <string_view>

/// The written length of a standard MIDI file in seconds: its longest track, to the nearest eighth note.
double MidiSeconds(std::string_view bytes);
