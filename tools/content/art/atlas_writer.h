#pragma once

#include "art/picture.h"
#include "jobs/job.h"

/// The atlas asset at the resource path `atlas`, with its pages and their materials.
Outputs WriteAtlas(const std::string& atlas, const std::vector<Picture>& pictures);
