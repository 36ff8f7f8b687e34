#pragma once

#include "art/image.h"
#include "support/files.h"

struct ContactSheetOptions {
    /// Pixels a unit.
    double zoom = 1;
    /// The sprites to show; all if none is named.
    std::vector<std::string> only;
    std::string background = "#d9d2ee";
};

/// Shows the sprites of a sheet or an atlas folder side by side, each with its name, size, bounds and pivot.
Image DrawContactSheet(const Path& source, const ContactSheetOptions& options);
