#pragma once

#include "engine/assets/asset.h"

class FontFace;

/// A typeface. The characters it lacks are taken from the fallback font.
class Font : public Asset {
public:
    static constexpr std::string_view EXTENSIONS[] = {".ttf", ".otf", ".ttc"};
    static std::shared_ptr<Font> Decode(const AssetFile& file);
    /// For texts that name no font.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> Fallback();

    /// Throws when the bytes are not a scalable font.
    explicit Font(std::string file);
    ~Font() override;

    const FontFace& Face() const { return *m_Face; }

private:
    std::unique_ptr<FontFace> m_Face;
};
