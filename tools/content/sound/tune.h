#pragma once

#include "jobs/job.h"
#include "support/files.h"

/// Plays an ABC file into the sound at the resource path `resource`.
Job TuneJob(const Path& file, const std::string& resource);
