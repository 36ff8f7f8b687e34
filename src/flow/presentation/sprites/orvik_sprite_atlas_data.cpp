/*
 * Finds an atlas's sprites by name or id and fetches their records at a given resolution. An id
 * leads to a name, and the name to the record in that resolution's dictionary. The resolution is
 * either the one that suits the screen or the last in the list.
 */
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"

#include "core/text/invariant.h"
#include "flow/presentation/sprites/orvik_sprite.h"

#include <algorithm>

std::string AtlasDataResolution::ToString() const {
    return "@" + Invariant::ToString(m_Scale) + "x";
}

void AtlasDataResolution::Describe(Fields& fields) {
    fields.Add("m_Scale", m_Scale);
    fields.Add("m_SpriteDataList", m_SpriteDataList);
}

void OrvikSpriteAtlasData::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_Resolutions", m_Resolutions);
    fields.Add("m_Sprites", m_Sprites);
    fields.Add("m_AtlasName", m_AtlasName);
    fields.Add("m_CreatedVersion", m_CreatedVersion);
    fields.Add("m_GeneratedVersion", m_GeneratedVersion);
    fields.Add("m_SpriteDataList", m_SpriteDataList);
}

std::optional<int> OrvikSpriteAtlasData::FindSpriteId(std::string_view name) const {
    // A linear search, in which the first of two equal names wins.
    const auto found = std::ranges::find(m_Sprites, name);
    if (found == m_Sprites.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - m_Sprites.begin());
}

void OrvikSpriteAtlasData::RequireSprite(std::string_view name) const {
    if (!FindSpriteId(name)) {
        throw std::invalid_argument(fmt::format(R"(the atlas "{}" has no sprite "{}")", ResourcePath(), name));
    }
}

int OrvikSpriteAtlasData::GetCurrentResolutionIndex() const {
    const float screenScale = OrvikSprite::ScreenScale();
    const int last = static_cast<int>(m_Resolutions.size()) - 1;
    int best = last;
    // With scales 4, 2, 1 and a screen of 2, it passes 1 and 2 and stops at 4, giving index 1. It
    // compares scales alone and does not ask whether a sprite is on the page. An empty list gives
    // -1.
    for (int i = last; i >= 0 && screenScale >= m_Resolutions[i].Scale(); --i) {
        best = i;
    }
    return best;
}

std::span<const SpriteData> OrvikSpriteAtlasData::GetCurrentResolutionSpriteDatas() const {
    if (m_Resolutions.empty()) {
        return {};
    }
    return m_Resolutions[GetCurrentResolutionIndex()].SpriteDataList().Values();
}

SpriteData OrvikSpriteAtlasData::GetCurrentResolutionSpriteDataByIndex(int index) {
    // The index is worked out once and then kept, while GetCurrentResolutionSpriteDatas asks for
    // it at each call.
    if (m_CurrentResolutionIndex == INVALID_RESOLITION_INDEX) {
        m_CurrentResolutionIndex = GetCurrentResolutionIndex();
    }
    return GetSpriteDataByIndex(m_CurrentResolutionIndex, index);
}

SpriteData OrvikSpriteAtlasData::GetSpriteDataByIndex(int index) const {
    return GetSpriteDataByIndex(static_cast<int>(m_Resolutions.size()) - 1, index);
}

SpriteData OrvikSpriteAtlasData::GetSpriteDataByIndex(int resolution, int index) const {
    // Without resolutions the result is a default record. Otherwise an index outside either list
    // throws.
    if (m_Resolutions.empty()) {
        return {};
    }
    return m_Resolutions.at(resolution).SpriteDataList().Item(m_Sprites.at(index));
}
