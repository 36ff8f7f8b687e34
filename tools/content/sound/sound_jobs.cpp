/*
 * Sorts the source files into jobs by their extension, and packs a finished wave into outputs.
 */
#include "sound/sound_jobs.h"

#include "sound/effect_list.h"
#include "sound/script.h"
#include "sound/tune.h"
#include "sound/voice_script.h"

Outputs SoundFiles(const std::vector<std::string>& resources, const Wave& wave) {
    // Encoded once, since the same bytes go under each path.
    const std::string bytes = wave.EncodeFlac();
    Outputs outputs;
    for (const std::string& resource : resources) {
        CheckResourcePath(resource);
        outputs[resource + ".flac"] = bytes;
    }
    return outputs;
}

void PlanSound(const Path& folder, Plan& plan) {
    std::vector<Path> voiceScripts;
    for (const Path& file : ListFiles(folder)) {
        if (file.extension() == ".abc") {
            // `town/inn.abc` below the folder becomes `Audio/town/inn`.
            plan.jobs.push_back(TuneJob(file, "Audio" / file.lexically_relative(folder).replace_extension()));
        } else if (file.extension() == ".sounds") {
            PlanEffects(file, plan);
        } else if (file.extension() == ".voice") {
            // Held back until the walk is over, as a script may use speakers from another.
            voiceScripts.push_back(file);
        }
    }
    PlanVoices(voiceScripts, plan);
}
