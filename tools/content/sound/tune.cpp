/*
 * Makes a music job from an ABC file, whose own `%%sound` and `%%also` lines hold its settings and
 * further resource paths. The job performs the tune, loops or trims it, sets its level and stores
 * it under each path.
 */
#include "sound/tune.h"

#include "sound/script.h"
#include "sound/sound_jobs.h"
#include "sound/synthesis.h"
#include "support/text.h"

#include <fmt/core.h>

namespace {

/// The words after `name` on all lines that start with it.
std::vector<std::string> Directive(const std::string& tune, std::string_view name) {
    std::vector<std::string> arguments;
    for (const std::string& line : Split(tune, "\n")) {
        if (const std::vector<std::string> words = Split(line); words.front() == name) {
            arguments.insert(arguments.end(), words.begin() + 1, words.end());
        }
    }
    return arguments;
}

Outputs BuildTune(const std::string& tune, const std::string& resource) {
    Options options(Directive(tune, "%%sound"));
    const bool loops = options.TakeFlag("loop");
    const double gain = options.TakeNumber("gain", 0);
    options.ExpectNoMore();

    auto [wave, writtenSeconds] = PerformAbc(tune);
    if (loops) {
        wave.FoldIntoLoop(writtenSeconds);
    } else {
        wave.TrimEnd();
    }
    // Comes after the cut, since folding the tail in changes the level. `gain=-3` aims at -18 - 3
    // = -21 decibels.
    wave.SetLoudness(MUSIC_LOUDNESS + gain);
    std::vector<std::string> resources = Directive(tune, "%%also");
    resources.push_back(resource);
    return SoundFiles(resources, wave);
}

} // namespace

Job TuneJob(const Path& file, const std::string& resource) {
    const std::string tune = ReadFile(file);
    // MUSIC_LOUDNESS is not part of the digest, so a change to it needs a higher
    // SOUND_RECIPE_VERSION.
    return {file, Digest(fmt::format("tune {} {} {}", SOUND_RECIPE_VERSION, resource, tune)),
            [=] { return BuildTune(tune, resource); }};
}
