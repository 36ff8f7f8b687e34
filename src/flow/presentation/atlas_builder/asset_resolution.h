/*
 * Holds the data of an atlas resolution in two layers. The base type carries what is asked for: a
 * scale, size limits and a switch. The derived type adds the texture names that went in and the
 * pages and reuse figure that came out. Scale alone decides identity and order, and the lists are
 * open to callers by reference.
 */
#pragma once

#include <string>
#include <vector>

class Fields;

/// One pixel density that an atlas is made at. Higher scales sort first.
class AssetResolution {
public:
    static constexpr int DEFAULT_TEXTURE_MAXIMUM_SIZE = 1024;
    static constexpr int DEFAULT_DICING_SIZE = 64;

    [[nodiscard]] float Scale() const { return m_Scale; }
    /// Ignores what is not above 0.
    void SetScale(float scale);
    [[nodiscard]] int MaxAtlasSize() const { return m_MaxAtlasSize; }
    void SetMaxAtlasSize(int size) { m_MaxAtlasSize = size; }
    [[nodiscard]] int DicingSize() const { return m_DicingSize; }
    /// Ignores what is not above 1.
    void SetDicingSize(int size);
    [[nodiscard]] bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

    [[nodiscard]] int CompareTo(const AssetResolution& other) const;
    // Two resolutions of one scale are equal even if their atlas size, dicing size or enabled
    // state differ. CompareTo relies on this for its 0.
    bool operator==(const AssetResolution& other) const { return m_Scale == other.m_Scale; }
    [[nodiscard]] std::string ToString() const;

    void Describe(Fields& fields);

private:
    float m_Scale = 1.0f;
    int m_MaxAtlasSize = DEFAULT_TEXTURE_MAXIMUM_SIZE;
    int m_DicingSize = DEFAULT_DICING_SIZE;
    bool m_IsEnabled = true;
};

/// One page that the packer produced.
class AtlasBuilderResolutionAtlas {
public:
    AtlasBuilderResolutionAtlas() = default;
    AtlasBuilderResolutionAtlas(float wastage, int width, int height)
        : m_Wastage(wastage), m_Width(width), m_Height(height) {}

    /// In percent.
    [[nodiscard]] float Wastage() const { return m_Wastage; }
    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    [[nodiscard]] std::string ToString() const;

    void Describe(Fields& fields);

private:
    float m_Wastage = 0.0f;
    int m_Width = 0;
    int m_Height = 0;
};

/// A resolution with what went into it and what came out.
class AtlasBuilderResolution : public AssetResolution {
public:
    // Gives the live list, so callers fill or clear it in place; Textures and TextureGroups do the
    // same.
    std::vector<AtlasBuilderResolutionAtlas>& Atlases() { return m_Atlases; }
    std::vector<std::string>& Textures() { return m_Textures; }
    std::vector<std::vector<std::string>>& TextureGroups() { return m_TextureGroups; }
    [[nodiscard]] float Reuse() const;
    void SetReuse(float reuse) { m_Reuse = reuse; }

    void Describe(Fields& fields);

    bool IsFoldout = false;

private:
    std::vector<AtlasBuilderResolutionAtlas> m_Atlases;
    // Can hold NaN, since SetReuse stores whatever it gets; Reuse turns that into 0 on reading.
    float m_Reuse = 0.0f;
    std::vector<std::string> m_Textures;
    std::vector<std::vector<std::string>> m_TextureGroups;
};
