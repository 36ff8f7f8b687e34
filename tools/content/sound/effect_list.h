#pragma once

#include "jobs/job.h"
#include "support/files.h"

/// One job for each effect of a `.sounds` file.
void PlanEffects(const Path& file, Plan& plan);
