/*
 * Plans and builds the spoken lines. PlanVoices collects the speakers of all scripts first, then
 * parses each remaining line with the defaults in force at that point and makes it a job. A job
 * has two steps: one announces its texts to the Speech object that the jobs share, the other
 * fetches the recordings, masters them and writes clips and XML assets. The texts of all jobs must
 * be announced before the first job is built, because Speech deals them out to its batches by
 * their final number.
 */
#include "sound/voice_script.h"

#include "sound/script.h"
#include "sound/sound_jobs.h"
#include "sound/speech.h"
#include "sound/synthesis.h"
#include "support/source_error.h"
#include "support/text.h"
#include "support/xml.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

/// Less rumble, a little body, more presence and air, and an even level.
constexpr std::string_view TONE = "highpass 90 equalizer 260 1q 1.5 equalizer 3400 0.8q 3.5 treble 3 7000 gain -n -3 "
                                  "compand 0.004,0.12 6:-70,-70,-30,-24,0,-9 0 -90 0.004";
constexpr const char* NARRATOR = "Narrator";

struct Speaker {
    double pitchCents = 0;
    double tempo = 1;
};

constexpr Speaker NARRATOR_VOICE{.pitchCents = 130, .tempo = 0.96};

using Speakers = std::map<std::string, Speaker>;
using AssetFields = std::map<std::string, std::string>;

// A line as parsed: each key gets its own clips and assets, with the same sound and fields.
struct VoiceLine {
    std::vector<std::string> keys;
    /// One text, or several of which the game picks one at random.
    std::vector<std::string> takes;
    Speaker speaker;
    AssetFields fields;
};

// The level is set last, because the effects and the trimming both change what it is measured on.
Wave Master(const Path& recording, const Speaker& speaker) {
    // Speeding the recording up raises the formants with the pitch, which sounds younger rather than strained.
    const double speedUp = std::exp2(speaker.pitchCents / 1200);
    // The narrator's 130 cents give a speed of 2^(130/1200) = 1.078, which also shortens the
    // recording. The tempo effect gets 0.96 / 1.078 = 0.89 and so undoes that, leaving the length
    // to the speaker's tempo alone.
    Wave wave = ApplyEffects(recording, Split(fmt::format("gain -9 speed {} rate {} tempo -s {} {}", speedUp,
                                                          SAMPLE_RATE, speaker.tempo / speedUp, TONE)));
    wave.TrimStart();
    wave.TrimEnd();
    wave.SetLoudness(VOICE_LOUDNESS);
    return wave;
}

pugi::xml_node AppendAsset(pugi::xml_document& document, const char* kind, const AssetFields& fields) {
    pugi::xml_node asset = document.append_child(kind);
    for (const auto& [name, value] : fields) {
        asset.append_attribute(name.c_str()) = value.c_str();
    }
    return asset;
}

std::string SingleAsset(const std::string& clip, const AssetFields& fields) {
    pugi::xml_document document;
    // Prepended, so that the clip name stands before the fields.
    AppendAsset(document, "Voiceover", fields).prepend_attribute("m_AudioClipName") = clip.c_str();
    return ToText(document);
}

// A single take is named after its key, while two takes of `Intro` become `Intro_Take1` and
// `Intro_Take2`. That leaves the plain name free for the random asset, so the game finds a line by
// its key in both cases.
std::string ClipName(const VoiceLine& line, const std::string& key, size_t take) {
    return line.takes.size() == 1 ? key : fmt::format("{}_Take{}", key, take + 1);
}

std::string RandomAsset(const VoiceLine& line, const std::string& key) {
    pugi::xml_document document;
    const pugi::xml_node takes = AppendAsset(document, "RandomVoiceover", line.fields).append_child("m_Voiceovers");
    for (size_t take = 0; take < line.takes.size(); ++take) {
        // Must match the asset paths that BuildLine writes, which is why both get the name from
        // ClipName.
        AppendItem(takes, "Voiceovers/" + ClipName(line, key, take));
    }
    return ToText(document);
}

Outputs BuildLine(const VoiceLine& line, Speech& speech) {
    const bool isRandom = line.takes.size() > 1;
    Outputs outputs;
    for (size_t take = 0; take < line.takes.size(); ++take) {
        std::vector<std::string> clips;
        for (const std::string& key : line.keys) {
            const std::string clip = ClipName(line, key, take);
            clips.push_back("Audio/VO/" + clip);
            // With several takes, the fields go to the random asset that chooses among them and
            // the takes carry none.
            outputs["Voiceovers/" + clip + ".xml"] = SingleAsset(clip, isRandom ? AssetFields() : line.fields);
        }
        // Each take is mastered once, and its sound is stored for all keys.
        outputs.merge(SoundFiles(clips, Master(speech.Recording(line.takes[take]), line.speaker)));
    }
    if (isRandom) {
        for (const std::string& key : line.keys) {
            outputs["Voiceovers/" + key + ".xml"] = RandomAsset(line, key);
        }
    }
    return outputs;
}

bool IsSpeakable(const std::string& text) {
    // The letters are unsigned because the character functions are undefined for negative values.
    // Asking for a letter or digit refuses a take of mere punctuation, which would give a silent
    // recording.
    return std::ranges::any_of(text, [](unsigned char letter) { return std::isalnum(letter); }) &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isprint(letter); });
}

// The options come by value: the words of the line are added to a copy, so they override the
// defaults without changing them for the next line.
VoiceLine ParseLine(const std::string& text, Options options, const Speakers& speakers) {
    // Without a colon this is the last index, so no words are left for the takes and the check
    // below fails. Adding 1 to `npos` would wrap to 0 and make the whole line a take.
    const size_t colon = std::min(text.find(':'), text.size() - 1);
    VoiceLine line;
    line.takes = Split(text.substr(colon + 1), "|");
    for (const std::string& word : Split(text.substr(0, colon))) {
        if (word.find('=') == std::string::npos) {
            line.keys.push_back(word);
        } else {
            options.Add(word);
        }
    }
    if (line.keys.empty() || line.takes.empty() || !std::ranges::all_of(line.takes, IsSpeakable)) {
        throw std::runtime_error("expected a key, a colon and words in plain ASCII");
    }
    const std::string speaker = options.TakeText("speaker", NARRATOR);
    if (!speakers.contains(speaker)) {
        throw std::runtime_error(fmt::format("unknown speaker \"{}\"", speaker));
    }
    line.speaker = speakers.at(speaker);
    // Names with this prefix become attributes of the asset as they stand. They must be taken
    // before ExpectNoMore, which would reject them.
    line.fields = options.TakeWithPrefix("m_");
    options.ExpectNoMore();
    return line;
}

Job LineJob(const std::string& place, const VoiceLine& line, const std::shared_ptr<Speech>& speech) {
    // The speaker counts by pitch and tempo, not by name, so renaming one keeps the digest. TONE
    // and VOICE_LOUDNESS are not included: raise SOUND_RECIPE_VERSION when they change.
    const std::string inputs = fmt::format("voice {} {} {} {} {} {}", SOUND_RECIPE_VERSION, line.keys, line.takes,
                                           line.speaker.pitchCents, line.speaker.tempo, line.fields);
    const auto announce = [=] {
        for (const std::string& take : line.takes) {
            speech->Announce(take);
        }
    };
    // Both functions hold the shared pointer, which keeps the recordings on disk for as long as a
    // job may need them.
    return {place, Digest(inputs), [=] { return BuildLine(line, *speech); }, announce};
}

void AddSpeaker(const std::vector<std::string>& words, Speakers& speakers) {
    if (words.size() < 2) {
        throw std::runtime_error("the speaker has no name");
    }
    // The first two words are `@speaker` and the name, as in `@speaker Guard pitch=-200
    // tempo=1.1`.
    Options options({words.begin() + 2, words.end()});
    const Speaker speaker{options.TakeNumber("pitch", 0), options.TakeNumber("tempo", 1)};
    options.ExpectNoMore();
    // The map spans all files, so a name can be declared just once among them.
    if (!speakers.emplace(words[1], speaker).second) {
        throw std::runtime_error(fmt::format("there already is a speaker \"{}\"", words[1]));
    }
}

Speakers ReadSpeakers(const std::vector<Path>& files, Plan& plan) {
    Speakers speakers;
    for (const Path& file : files) {
        for (const ScriptLine& line : ReadScript(file)) {
            if (const std::vector<std::string> words = Split(line.text); words.front() == "@speaker") {
                Attempt(line.place, plan.errors, [&] { AddSpeaker(words, speakers); });
            }
        }
    }
    // Added last, since emplace leaves an existing entry alone: a script may declare its own
    // narrator.
    speakers.emplace(NARRATOR, NARRATOR_VOICE);
    return speakers;
}

} // namespace

void PlanVoices(const std::vector<Path>& files, Plan& plan) {
    const Speakers speakers = ReadSpeakers(files, plan);
    const auto speech = std::make_shared<Speech>();
    for (const Path& file : files) {
        // Defaults start empty in each file, and a later `@defaults` line replaces the earlier one
        // as a whole.
        Options defaults;
        for (const ScriptLine& line : ReadScript(file)) {
            const std::vector<std::string> words = Split(line.text);
            if (words.front() == "@defaults") {
                defaults = Options({words.begin() + 1, words.end()});
            } else if (words.front() != "@speaker") {
                Attempt(line.place, plan.errors, [&] {
                    plan.jobs.push_back(LineJob(line.place, ParseLine(line.text, defaults, speakers), speech));
                });
            }
        }
    }
}
