#pragma once

#include "flow/presentation/sprites/sprite_data.h"

#include <algorithm>
#include <string>
#include <vector>

/// One source picture of an atlas.
class OrvikSpriteAtlasBuilderTextureInfo {
public:
    OrvikSpriteAtlasBuilderTextureInfo() = default;
    explicit OrvikSpriteAtlasBuilderTextureInfo(std::string texturePath) { SetTexturePath(std::move(texturePath)); }

    [[nodiscard]] const std::string& TexturePath() const { return m_TexturePath; }
    /// Also names it after the file.
    void SetTexturePath(std::string path);

    void Describe(Fields& fields);

    std::string m_Name;
    eSpriteAnchor m_Anchor = eSpriteAnchor::MIDDLE_CENTER;
    float m_CustomAnchorX = 0.0f;
    float m_CustomAnchorY = 0.0f;
    bool m_OverlapVertices = false;
    bool m_IsEmpty = false;

private:
    std::string m_TexturePath;
};

/// The source pictures of an atlas, or of one of its groups.
class OrvikSpriteAtlasBuilderTextureListContainer {
public:
    using TextureInfo = OrvikSpriteAtlasBuilderTextureInfo;

    /// Entries without a name come first.
    static int CompareTextureName(const TextureInfo& texture1, const TextureInfo& texture2);
    /// Numbers count by their value: Frame2 comes before Frame10.
    static int NaturalSort(std::string_view string1, std::string_view string2);

    [[nodiscard]] bool Contains(std::string_view path) const;
    void Add(std::string path) { m_TextureInfos.emplace_back(std::move(path)); }
    /// Only the first that passes the test.
    void Remove(const std::predicate<const TextureInfo&> auto& test) {
        if (const auto found = std::ranges::find_if(m_TextureInfos, test); found != m_TextureInfos.end()) {
            m_TextureInfos.erase(found);
        }
    }
    void SetOverlapForAll(bool overlap);
    void SortByName();

    void Describe(Fields& fields);

    std::vector<TextureInfo> m_TextureInfos;
};
