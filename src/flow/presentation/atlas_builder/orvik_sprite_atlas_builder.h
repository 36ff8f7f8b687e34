#pragma once

#include "engine/scene/component.h"
#include "flow/presentation/atlas_builder/asset_resolution.h"
#include "flow/presentation/atlas_builder/atlas_builder_texture_list.h"
#include "flow/presentation/atlas_builder/orvik_sprite_atlas_build_settings.h"

class Material;
class OrvikSpriteAtlasData;
class Texture;

/// The record of how an atlas is made: its sources, its settings and what came out. The game does no packing.
class OrvikSpriteAtlasBuilder : public Component {
public:
    void Initialize();
    /// Moves the settings of the older storage form into the record, once.
    void CheckSettingsFormat();
    [[nodiscard]] int NumberOfAtlases() const { return static_cast<int>(m_AtlasTextures.size()); }

    void Describe(Fields& fields) override;

    OrvikSpriteAtlasBuilderTextureListContainer m_TextureInfoContainer;
    std::vector<OrvikSpriteAtlasBuilderTextureListContainer> m_TextureGroupInfoContainers{1};
    std::vector<AtlasBuilderResolution> m_Resolutions;
    OrvikSpriteAtlasBuildSettings m_Settings;
    int m_FinalAtlasWidth = 0;
    int m_FinalAtlasHeight = 0;
    float m_FinalAtlasWastage = 0.0f;
    std::shared_ptr<OrvikSpriteAtlasData> m_AtlasData;

protected:
    void OnCreate() override { CheckSettingsFormat(); }

private:
    OrvikSpriteAtlasBuildSettings m_LooseSettings;
    std::vector<std::shared_ptr<Material>> m_AtlasMaterials;
    std::vector<std::shared_ptr<Texture>> m_AtlasTextures;
};
