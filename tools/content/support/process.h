#pragma once

#include "support/files.h"

/// Runs a program in `folder`, without a shell, and returns all it printed. Throws with that text if it fails.
std::string RunProgram(std::vector<std::string> command, const ScratchFolder& folder);
