#pragma once

#include "engine/render/image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The glyphs and metrics of one font file. Lengths are in ems unless they say pixels.
class FontFace {
public:
    struct ShapedGlyph {
        uint32_t index = 0;
        /// The byte offset of the first character it stands for.
        size_t textOffset = 0;
        float advance = 0.0f;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
    };

    /// A glyph's coverage as white pixels, and where their bottom left corner lies from the pen.
    struct Bitmap {
        Image image;
        int left = 0;
        int bottom = 0;
    };

    /// Throws when the bytes are not a scalable font.
    explicit FontFace(std::string file);
    ~FontFace();

    float Ascent() const;
    float Descent() const;
    bool HasCharacter(char32_t character) const;
    std::vector<ShapedGlyph> Shape(std::string_view text) const;
    /// `spreadPixels` grows the shape on every side, with round corners.
    Bitmap Rasterize(uint32_t glyph, int emPixels, float spreadPixels) const;

private:
    struct Handles;

    std::string m_File;
    std::unique_ptr<Handles> m_Handles;
};
