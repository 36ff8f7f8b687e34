#pragma once

#include "jobs/job.h"
#include "support/files.h"

/// The localization's reference data. Each file below `folder` names a list of the iso-codes package, says which of
/// its members become which of ours, and may add records that the package lacks.
void PlanCodeLists(const Path& folder, Plan& plan);
