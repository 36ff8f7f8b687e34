/*
 * Plans one job for each sound effect in a script. PlanEffects cuts the script into recipes, each
 * beginning at a line with a bracket. When its job runs, BuildEffect reads the heading and passes
 * the steps in order to ApplyStep, which adds a layer to the shared mix or sends the whole mix
 * through effects. The end is then fitted to a loop or trimmed, and the loudness is set.
 */
#include "sound/effect_list.h"

#include "sound/script.h"
#include "sound/sound_jobs.h"
#include "sound/synthesis.h"
#include "support/source_error.h"
#include "support/text.h"

#include <fmt/format.h>

#include <span>

namespace {

/// Leaves room for layers to add up and for effects to boost them.
constexpr double WORKING_PEAK = -12;
constexpr double RING_SECONDS = 1;
constexpr double DEFAULT_TEMPO = 120;
// Text rather than a number, since the `program` option may also say "drums".
constexpr const char* MARIMBA = "12";

/// The heading of an effect, then its steps.
using Recipe = std::vector<ScriptLine>;

// Wraps the notes in a small ABC tune, in which a bare note is an eighth. Channel 10 is the
// percussion channel of General MIDI.
Wave PlayNotes(const std::vector<std::string>& notes, Options& options) {
    const std::string program = options.TakeText("program", MARIMBA);
    const std::string instrument = program == "drums" ? "channel 10" : fmt::format("program {}", ParseNumber(program));
    const double tempo = options.TakeNumber("tempo", DEFAULT_TEMPO);
    const std::string tune =
        fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI {}\n{}", tempo, instrument, fmt::join(notes, " "));
    return PerformAbc(tune).wave;
}

Wave Process(Wave mix, const std::vector<std::string>& effects, bool mayRing) {
    const ScratchFolder folder;
    mix.SetPeak(WORKING_PEAK);
    // Lengthened before the effects run, so that an echo has a second in which to die away.
    mix.Extend(mayRing ? RING_SECONDS : 0);
    mix.WriteWav(folder / "mix.wav");
    Wave result = ApplyEffects(folder / "mix.wav", effects);
    result.SetPeak(WORKING_PEAK);
    return result;
}

void ApplyStep(const std::string& step, Wave& mix, bool mayRing) {
    std::vector<std::string> words = Split(step);
    const std::string kind = words.front();
    words.erase(words.begin());
    if (kind == "then") {
        // Changes all that was mixed so far; layers of later steps stay untouched by it.
        mix = Process(mix, words, mayRing);
        return;
    }
    if (kind != "sox" && kind != "abc") {
        throw std::runtime_error(fmt::format("a step starts with sox, abc or then, not \"{}\"", kind));
    }
    Options options = Options::TakeLeading(words);
    Wave layer = kind == "sox" ? Synthesize(words) : PlayNotes(words, options);
    // The gain counts from the working peak: gain=-6 gives a layer a peak of -18.
    layer.SetPeak(WORKING_PEAK + options.TakeNumber("gain", 0));
    mix.Mix(layer, options.TakeNumber("at", 0));
    // Comes last because PlayNotes takes its options from the same set. A sox step takes no tempo,
    // so one given there is left over.
    options.ExpectNoMore();
}

Outputs BuildEffect(const Recipe& recipe) {
    const std::string& heading = recipe.front().text;
    const size_t close = heading.find(']');
    // "[a b] gain=3" gives the resources "a" and "b", which both receive this sound.
    const std::vector<std::string> resources = Split(heading.substr(0, close), "[ \t");
    if (!heading.starts_with('[') || close == std::string::npos || resources.empty()) {
        throw std::runtime_error("an effect starts with its resource path in brackets");
    }
    Options options(Split(heading.substr(close + 1)));
    const double gain = options.TakeNumber("gain", 0);
    const double loopSeconds = options.TakeNumber("loop", 0);
    // The flag is asked for first so that it is taken even without a loop; the other way round,
    // "ring" would be left for ExpectNoMore.
    const bool isSteady = !options.TakeFlag("ring") && loopSeconds != 0;
    options.ExpectNoMore();

    Wave mix;
    for (const ScriptLine& step : std::span(recipe).subspan(1)) {
        Blaming(step.place, [&] { ApplyStep(step.text, mix, !isSteady); });
    }
    if (isSteady) {
        mix.FadeIntoLoop(loopSeconds);
    } else if (loopSeconds != 0) {
        mix.FoldIntoLoop(loopSeconds);
    } else {
        mix.TrimEnd();
    }
    // Done last, as the steps above still change the level.
    mix.SetLoudness(EFFECT_LOUDNESS + gain);
    return SoundFiles(resources, mix);
}

} // namespace

void PlanEffects(const Path& file, Plan& plan) {
    std::vector<Recipe> recipes;
    for (const ScriptLine& line : ReadScript(file)) {
        // Lines before the first heading form a recipe too, which BuildEffect then refuses instead
        // of their being lost.
        if (recipes.empty() || line.text.starts_with('[')) {
            recipes.emplace_back();
        }
        recipes.back().push_back(line);
    }
    for (const Recipe& recipe : recipes) {
        // The key holds the text of the lines but not their places, so moving an effect within the
        // script does not rebuild it.
        std::string inputs = fmt::format("effect {}", SOUND_RECIPE_VERSION);
        for (const ScriptLine& line : recipe) {
            inputs += "\n" + line.text;
        }
        plan.jobs.push_back({recipe.front().place, Digest(inputs), [=] { return BuildEffect(recipe); }});
    }
}
