#pragma once

#include "engine/assets/asset.h"
#include "engine/math/rect.h"

#include <map>

class Texture;

/// A region of a texture, with a pivot and a size in the world.
struct Sprite {
    /// The whole texture, centred.
    static Sprite Of(std::shared_ptr<Texture> texture, float pixelsPerUnit = 1.0f);

    /// Around the pivot, in world units.
    Rect Area() const;
    Rect Uvs() const;
    explicit operator bool() const { return texture != nullptr; }

    std::shared_ptr<Texture> texture;
    /// In pixels, from the texture's bottom left.
    Rect region;
    /// In pixels, from the region's bottom left.
    Vector2 pivot;
    float pixelsPerUnit = 1.0f;
};

/// "Path/Of/Atlas:Name", or the path of a whole texture.
void ParseValue(std::string_view text, Sprite& sprite);

/// Where the sprites of an atlas lie. A line of its file is: name, texture path, region, pivot, pixels per unit.
class SpriteSheet : public Asset {
public:
    static constexpr std::string_view EXTENSIONS[] = {".regions"};
    static std::shared_ptr<SpriteSheet> Decode(const AssetFile& file);

    /// Empty when there is none of that name.
    Sprite Find(std::string_view name) const;

private:
    struct Entry {
        std::string texturePath;
        Sprite sprite;
    };

    std::map<std::string, Entry, std::less<>> m_Entries;
};
