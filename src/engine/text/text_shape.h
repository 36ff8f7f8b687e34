#pragma once

#include "engine/render/mesh.h"
#include "engine/text/text_layout.h"

#include <memory>

class Texture;

/// What lies under a text's letters. Lengths are in ems, so they follow the text's size.
struct TextDecoration {
    float outlineWidth = 0.0f;
    Color outlineColor{0, 0, 0, 1};
    Vector2 shadowOffset{0.0f, -0.06f};
    Color shadowColor{0, 0, 0, 0};
};

/// A laid-out text as quads over one texture, which any shader can draw: shadow first, then outline, then letters.
struct TextShape {
    /// `pixelsPerUnit` is how finely the glyphs are drawn into the texture.
    static TextShape Make(const TextLayout& layout, const TextDecoration& decoration, float pixelsPerUnit);

    Mesh mesh;
    std::shared_ptr<Texture> texture;
};
