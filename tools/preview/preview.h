#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/render/image.h"

#include <string>
#include <vector>

struct PreviewRequest {
    /// Resource paths of scenes and templates, shown together.
    std::vector<std::string> subjects;
    Vector2 center;
    float zoom = 1.0f;
    Color background;
    /// How long the subjects run before the picture.
    float waitSeconds = 0.0f;
    /// Held at `clipSeconds` on every player that has it.
    std::string clip;
    float clipSeconds = 0.0f;
};

/// Loads the subjects into the running application and pictures all their layers through a camera of its own.
/// Throws when a subject or the clip does not exist.
Image RenderPreview(const PreviewRequest& request);
