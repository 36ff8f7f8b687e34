#pragma once

#include "art/sheet.h"
#include "jobs/job.h"

constexpr std::string_view PALETTE_FILE = "palette.svg";

struct Artwork {
    bool isTexture = false;
    std::vector<Drawing> drawings;
};

/// Reads one sheet, or a folder of sheets. The palette need not exist.
Artwork ReadArtwork(const Path& source, const Path& paletteFile);

/// One job for each atlas and texture below `folder`.
void PlanArt(const Path& folder, Plan& plan);
