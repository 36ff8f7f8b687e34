/*
 * Prepares the stored record of an atlas and brings settings kept as loose fields into the single
 * settings record. Creation runs CheckSettingsFormat, which copies the loose values unless
 * IsInitialized is already set. Initialize also sets that flag and makes sure there is a
 * resolution. Describe lists both forms, so either one can be stored.
 */
#include "flow/presentation/atlas_builder/orvik_sprite_atlas_builder.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"

namespace {

// Pairs each loose name with a pointer to member, so one table serves both the copying and
// Describe. Settings that are not listed, such as UseDithering and DiscardColor, keep what
// m_Settings holds.
void ForEachLooseSetting(const auto& visit) {
    using Settings = OrvikSpriteAtlasBuildSettings;
    visit("m_ShaderType", &Settings::ShaderType);
    visit("m_CustomShader", &Settings::CustomShader);
    visit("m_FixBilinearFiltering", &Settings::FixBilinearFiltering);
    visit("m_BilinearFilteringPassCount", &Settings::BilinearFilteringPassCount);
    visit("m_ScaleFactor", &Settings::ScaleFactor);
    visit("m_PackAlgorithms", &Settings::PackAlgorithms);
    visit("m_UsePVRTC_ExtraPadding", &Settings::UsePVRTC_ExtraPadding);
    visit("m_PVRTC_ExtraPadding", &Settings::PVRTC_ExtraPadding);
    visit("m_UseDicing", &Settings::UseDicing);
    visit("m_NormalizeVertices", &Settings::NormalizeVertices);
    visit("m_MaxVerticesCount", &Settings::MaxVerticesCount);
    visit("m_DetectIdentical", &Settings::DetectIdentical);
    visit("m_ColorTolerance", &Settings::ColorTolerance);
    visit("m_AlphaTolerance", &Settings::AlphaTolerance);
    visit("m_CanCreateMultipleAtlases", &Settings::CanCreateMultipleAtlases);
    visit("m_AtlasCompression", &Settings::AtlasCompression);
    visit("m_AutoSyncFiles", &Settings::AutoSyncFiles);
    visit("m_UseResolutionInName", &Settings::UseResolutionInName);
}

} // namespace

void OrvikSpriteAtlasBuilder::Initialize() {
    if (m_Resolutions.empty()) {
        // One resolution with default values, so scale 1; a list that has entries is left alone.
        m_Resolutions.emplace_back();
    }
    m_Settings.IsInitialized = true;
}

void OrvikSpriteAtlasBuilder::CheckSettingsFormat() {
    // Without this check a later call would put the loose values over settings that have been
    // edited since.
    if (m_Settings.IsInitialized) {
        return;
    }
    ForEachLooseSetting([this](const char*, auto setting) { m_Settings.*setting = m_LooseSettings.*setting; });
    m_Settings.IsInitialized = true;
}

void OrvikSpriteAtlasBuilder::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TextureInfoContainer", m_TextureInfoContainer);
    fields.Add("m_TextureGroupInfoContainers", m_TextureGroupInfoContainers);
    fields.Add("m_Resolutions", m_Resolutions);
    // These go in one by one beside the other fields of the component, whereas m_Settings goes in
    // as a single nested record.
    ForEachLooseSetting([&](const char* name, auto setting) { fields.Add(name, m_LooseSettings.*setting); });
    fields.Add("m_Settings", m_Settings);
    fields.Add("m_FinalAtlasWidth", m_FinalAtlasWidth);
    fields.Add("m_FinalAtlasHeight", m_FinalAtlasHeight);
    fields.Add("m_FinalAtlasWastage", m_FinalAtlasWastage);
    fields.Add("m_AtlasData", m_AtlasData);
    fields.Add("m_AtlasMaterials", m_AtlasMaterials);
    fields.Add("m_AtlasTextures", m_AtlasTextures);
}
