/*
 * Reads sprites from content text, either a whole texture or "sheet:name", and works out where
 * they lie in the world and in their texture. Sheets keep texture paths, and load a texture only
 * when one of their sprites is looked up.
 */
#include "engine/render/sprite.h"

#include "engine/assets/assets.h"
#include "engine/base/xml_element.h"
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <sstream>

// The pivot is the centre: 64 by 32 pixels at 2 a unit give an Area() from (-16, -8) to (16, 8).
Sprite Sprite::Of(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    const Vector2 size = texture ? texture->Size() : Vector2(0.0f);
    return {std::move(texture), Rect::FromCorners(Vector2(0.0f), size), size * 0.5f, pixelsPerUnit};
}

// The pivot counts from the region's own corner, not the texture's.
Rect Sprite::Area() const {
    return Rect::FromCorners(-pivot / pixelsPerUnit, (region.Size() - pivot) / pixelsPerUnit);
}

Rect Sprite::Uvs() const {
    // At least 1, so that an empty texture does not divide by zero.
    const Vector2 size = texture ? glm::max(texture->Size(), 1.0f) : Vector2(1.0f);
    return Rect::FromCorners(region.Min() / size, region.Max() / size);
}

void ParseValue(std::string_view text, Sprite& sprite) {
    const size_t colon = text.find(':');
    if (text.empty()) {
        sprite = {};
        return;
    }
    if (colon == std::string_view::npos) {
        sprite = Sprite::Of(Assets::Load<Texture>(text));
    } else {
        const auto sheet = Assets::Load<SpriteSheet>(text.substr(0, colon));
        sprite = sheet ? sheet->Find(text.substr(colon + 1)) : Sprite();
    }
    if (!sprite) {
        throw std::invalid_argument(fmt::format("there is no sprite \"{}\"", text));
    }
    sprite.texture->Want();
}

std::shared_ptr<SpriteSheet> SpriteSheet::Decode(const AssetFile& file) {
    auto sheet = std::make_shared<SpriteSheet>();
    std::istringstream lines(file.Read());
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        std::string name;
        Entry entry;
        Sprite& sprite = entry.sprite;
        std::istringstream words(line);
        words >> name >> entry.texturePath >> sprite.region.x >> sprite.region.y >> sprite.region.width >>
            sprite.region.height >> sprite.pivot.x >> sprite.pivot.y >> sprite.pixelsPerUnit;
        // One failed read leaves the stream failed, so this catches a gap anywhere, blank lines
        // included. Area() divides by pixelsPerUnit, hence the second test.
        if (!words || sprite.pixelsPerUnit <= 0.0f) {
            throw ContentError(file.path, lineNumber, "expected a name, a texture and seven numbers");
        }
        sheet->m_Entries.emplace(std::move(name), std::move(entry));
    }
    return sheet;
}

Sprite SpriteSheet::Find(std::string_view name) const {
    const auto found = m_Entries.find(name);
    if (found == m_Entries.end()) {
        return {};
    }
    // The texture goes into a copy, so the sheet's own entry does not keep it loaded.
    Sprite sprite = found->second.sprite;
    sprite.texture = Assets::Load<Texture>(found->second.texturePath);
    return sprite;
}
