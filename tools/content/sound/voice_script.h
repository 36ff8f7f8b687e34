#pragma once

#include "jobs/job.h"
#include "support/files.h"

/// One job for each line of the `.voice` files, which share their speakers: it makes the clips and voice-over assets.
void PlanVoices(const std::vector<Path>& files, Plan& plan);
