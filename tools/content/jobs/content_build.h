#pragma once

#include "jobs/cache.h"

struct BuildReport {
    int built = 0;
    int reused = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Brings `resources` up to date with the sources in `content`. All that is sound is built even if some is not.
BuildReport BuildContent(const Path& content, const Path& resources, const Path& cacheFolder);
