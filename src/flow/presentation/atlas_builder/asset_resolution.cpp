/*
 * Checks the values that a resolution takes, orders resolutions by scale and lists the stored
 * fields of all three types for Fields.
 */
#include "flow/presentation/atlas_builder/asset_resolution.h"

#include "core/text/invariant.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <cmath>

void AssetResolution::SetScale(float scale) {
    // NaN fails this test as well, because a comparison with it is false, so the former scale
    // stays.
    if (scale > 0.0f) {
        m_Scale = scale;
    }
}

void AssetResolution::SetDicingSize(int size) {
    if (size > 1) {
        m_DicingSize = size;
    }
}

int AssetResolution::CompareTo(const AssetResolution& other) const {
    if (*this == other) {
        return 0;
    }
    // The larger scale gives -1: 2.0 against 1.0 lands in front.
    return m_Scale > other.m_Scale ? -1 : 1;
}

std::string AssetResolution::ToString() const {
    return "@" + Invariant::ToString(m_Scale) + "x";
}

void AssetResolution::Describe(Fields& fields) {
    fields.Add("m_Scale", m_Scale);
    fields.Add("m_MaxAtlasSize", m_MaxAtlasSize);
    fields.Add("m_DicingSize", m_DicingSize);
    fields.Add("m_IsEnabled", m_IsEnabled);
}

std::string AtlasBuilderResolutionAtlas::ToString() const {
    return fmt::format("{} x {}, {:.2f}% of wastage", m_Width, m_Height, m_Wastage);
}

void AtlasBuilderResolutionAtlas::Describe(Fields& fields) {
    fields.Add("m_Wastage", m_Wastage);
    fields.Add("m_Width", m_Width);
    fields.Add("m_Height", m_Height);
}

// NaN reads as 0 here, while the field itself keeps it and Describe passes on the raw value.
float AtlasBuilderResolution::Reuse() const {
    return std::isnan(m_Reuse) ? 0.0f : m_Reuse;
}

void AtlasBuilderResolution::Describe(Fields& fields) {
    // This Describe hides the base one, which is not virtual, so the scale and size fields are
    // listed only through this explicit call.
    AssetResolution::Describe(fields);
    fields.Add("m_Atlases", m_Atlases);
    fields.Add("m_Reuse", m_Reuse);
    fields.Add("m_Textures", m_Textures);
    fields.Add("m_TextureGroups", m_TextureGroups);
    fields.Add("IsFoldout", IsFoldout);
}
