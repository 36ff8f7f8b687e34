/*
 * Manages the list of source textures and sorts it so that numbers inside names count by value.
 * Sorting goes from SortByName through CompareTextureName, which settles empty names, to
 * NaturalSort, which pads the digits of both names and compares the results as text.
 */
#include "flow/presentation/atlas_builder/atlas_builder_texture_list.h"

#include "core/text/invariant.h"
#include "engine/base/unicode_text.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <filesystem>

namespace {

// Accepts ASCII digits alone, whatever the locale, and copes with negative char values.
bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// The name with each of its numbers padded with zeros to that many digits.
std::string GetNaturalString(std::string_view name, size_t padding) {
    std::string natural;
    for (auto begin = name.begin(); begin != name.end();) {
        const bool isNumber = IsDigit(*begin);
        // The run takes its kind from its first character, so it holds at least one and the loop
        // moves on each time.
        const auto end = std::find_if(begin, name.end(), [isNumber](char next) { return IsDigit(next) != isNumber; });
        const std::string_view run(begin, end);
        // Digits that do not parse as an int are kept as written, without padding.
        const std::optional<int> number = isNumber ? Invariant::TryParseInt(run) : std::nullopt;
        natural += number ? fmt::format("{:0{}}", *number, padding) : std::string(run);
        begin = end;
    }
    return natural;
}

} // namespace

void OrvikSpriteAtlasBuilderTextureInfo::SetTexturePath(std::string path) {
    m_TexturePath = std::move(path);
    // Drops the folders and the last extension: "icons/star.png" gives "star". A name set by hand
    // before is replaced.
    m_Name = std::filesystem::path(m_TexturePath).stem().string();
}

void OrvikSpriteAtlasBuilderTextureInfo::Describe(Fields& fields) {
    fields.Add("m_TexturePath", m_TexturePath);
    fields.Add("m_Name", m_Name);
    fields.Add("m_Anchor", m_Anchor);
    fields.Add("m_CustomAnchorX", m_CustomAnchorX);
    fields.Add("m_CustomAnchorY", m_CustomAnchorY);
    fields.Add("m_OverlapVertices", m_OverlapVertices);
    fields.Add("m_IsEmpty", m_IsEmpty);
}

int OrvikSpriteAtlasBuilderTextureListContainer::CompareTextureName(const TextureInfo& texture1,
                                                                    const TextureInfo& texture2) {
    if (texture1.m_Name.empty()) {
        return texture2.m_Name.empty() ? 0 : -1;
    }
    return texture2.m_Name.empty() ? 1 : NaturalSort(texture1.m_Name, texture2.m_Name);
}

int OrvikSpriteAtlasBuilderTextureListContainer::NaturalSort(std::string_view string1, std::string_view string2) {
    // No run of digits is longer than the longer name, so this width makes all parsed numbers
    // equally long. Frame2 and Frame10 get width 7 and become Frame0000002 and Frame0000010.
    // Frame02 and Frame2 become the same text.
    const size_t padding = std::max(string1.size(), string2.size());
    return UnicodeText::Compare(GetNaturalString(string1, padding), GetNaturalString(string2, padding));
}

bool OrvikSpriteAtlasBuilderTextureListContainer::Contains(std::string_view path) const {
    return std::ranges::any_of(m_TextureInfos, [path](const TextureInfo& info) { return info.TexturePath() == path; });
}

void OrvikSpriteAtlasBuilderTextureListContainer::SetOverlapForAll(bool overlap) {
    for (TextureInfo& info : m_TextureInfos) {
        info.m_OverlapVertices = overlap;
    }
}

void OrvikSpriteAtlasBuilderTextureListContainer::SortByName() {
    // The sort is not stable, so entries that compare as equal may change places.
    std::ranges::sort(m_TextureInfos,
                      [](const TextureInfo& a, const TextureInfo& b) { return CompareTextureName(a, b) < 0; });
}

void OrvikSpriteAtlasBuilderTextureListContainer::Describe(Fields& fields) {
    fields.Add("m_TextureInfos", m_TextureInfos);
}
