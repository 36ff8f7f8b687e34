/*
 * Hands a font file's bytes to a FontFace and fetches the default and fallback fonts by path
 * through the asset loader.
 */
#include "engine/text/font.h"

#include "engine/assets/assets.h"
#include "engine/text/font_face.h"

std::shared_ptr<Font> Font::Decode(const AssetFile& file) {
    return std::make_shared<Font>(file.Read());
}

std::shared_ptr<Font> Font::Default() {
    return Assets::Load<Font>("Fonts/Quicksand-Bold");
}

std::shared_ptr<Font> Font::Fallback() {
    return Assets::Load<Font>("Fonts/Fallback");
}

Font::Font(std::string file) : m_Face(std::make_unique<FontFace>(std::move(file))) {}

// Defined here because deleting the face needs the full FontFace type.
Font::~Font() = default;
