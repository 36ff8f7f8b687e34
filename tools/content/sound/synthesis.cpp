/*
 * Renders sound with outside programs in scratch folders that are gone on return, so results are
 * read into memory first. Synthesize and ApplyEffects differ just in the input they give RunSox.
 * PerformAbc goes from ABC through MIDI to a wave, and takes the written length from the MIDI file
 * because the rendered sound rings on past it.
 */
#include "sound/synthesis.h"

#include "sound/midi_length.h"
#include "support/process.h"
#include "support/text.h"

#include <fmt/format.h>

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

Wave RunSox(const std::vector<std::string>& input, const std::vector<std::string>& effects) {
    // -R makes the noise the same at every build.
    std::vector<std::string> command = {"sox", "-R", "-V1"};
    command.insert(command.end(), input.begin(), input.end());
    // SoX applies format options to the file name after them, so these must stand between the
    // input and `out.wav`.
    command.insert(command.end(), {"-r", std::to_string(SAMPLE_RATE), "-c", "1", "-e", "float", "-b", "32", "out.wav"});
    command.insert(command.end(), effects.begin(), effects.end());
    // An effect without a length would otherwise fill the disk.
    command.insert(command.end(), {"trim", "0", "120"});
    const ScratchFolder folder;
    RunProgram(command, folder);
    return Wave::Read(folder / "out.wav");
}

} // namespace

Performance PerformAbc(const std::string& tune) {
    const ScratchFolder folder;
    WriteFile(folder / "tune.abc", tune + "\n");
    std::vector<std::string> errors = Split(RunProgram({"abc2midi", "tune.abc", "-o", "tune.mid"}, folder), "\n");
    // Other messages do not fail the tune. The check for the MIDI file below catches a failure
    // that printed no such line.
    std::erase_if(errors, [](const std::string& line) { return !line.starts_with("Error"); });
    if (!errors.empty() || !std::filesystem::exists(folder / "tune.mid")) {
        throw std::runtime_error(fmt::format("abc2midi cannot play the tune. {}", fmt::join(errors, "; ")));
    }
    RunProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.5", "-r",
                std::to_string(SAMPLE_RATE), "-O", "float", "-T", "wav", "-F", "tune.wav", SOUND_FONT, "tune.mid"},
               folder);
    return {Wave::Read(folder / "tune.wav"), MidiSeconds(ReadFile(folder / "tune.mid"))};
}

Wave Synthesize(const std::vector<std::string>& effects) {
    // The null input `-n` has no rate of its own, so it is given here.
    return RunSox({"-r", std::to_string(SAMPLE_RATE), "-n"}, effects);
}

Wave ApplyEffects(const Path& input, const std::vector<std::string>& effects) {
    return RunSox({input}, effects);
}
