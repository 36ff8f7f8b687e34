#pragma once

#include "jobs/job.h"
#include "support/files.h"

/// One job for each film script (`.film`) below `folder`: its pictures drawn from the game's own sprites, and its
/// sound played from a tune beside it.
void PlanFilms(const Path& folder, const Path& artFolder, Plan& plan);
