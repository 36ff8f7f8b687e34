#pragma once

#include "jobs/job.h"
#include "sound/wave.h"

/// Raise it whenever the same source is to give other outputs.
constexpr int SOUND_RECIPE_VERSION = 2;

/// The mix, in decibels below full scale: the voice is clearly on top.
constexpr double VOICE_LOUDNESS = -12;
constexpr double EFFECT_LOUDNESS = -17;
constexpr double MUSIC_LOUDNESS = -18;

/// One sound file under each of the resource paths.
Outputs SoundFiles(const std::vector<std::string>& resources, const Wave& wave);

/// One job for each tune, effect and spoken line below `folder`.
void PlanSound(const Path& folder, Plan& plan);
