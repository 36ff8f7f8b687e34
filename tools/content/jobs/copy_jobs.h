#pragma once

#include "jobs/job.h"
#include "support/files.h"

/// The resources and shaders, which the game reads as they are written, and the files named in packaged.txt.
void PlanCopies(const Path& content, Plan& plan);
