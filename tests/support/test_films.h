#pragma once

#include <filesystem>
#include <string>

/// Films for the tests, made by the ffmpeg program once per test program, in a folder that is taken away when it
/// ends.
namespace TestFilms {

/// `inputs` and `outputs` are ffmpeg's arguments before and after the inputs, such as
/// "-f lavfi -i color=c=red:s=64x48:r=10:d=1" and "-c:v mpeg4". Made once for each name.
const std::filesystem::path& Make(const std::string& name, const std::string& inputs, const std::string& outputs);

/// A red one-second film at ten pictures a second, with an English mono track at 440 Hz (22,050 Hz) and a Spanish
/// stereo one at 880 Hz (44,100 Hz).
const std::filesystem::path& TwoTrack();
/// A picture of one colour for that long at ten pictures a second, without sound.
const std::filesystem::path& Silent(const std::string& colour, double seconds);

} // namespace TestFilms
