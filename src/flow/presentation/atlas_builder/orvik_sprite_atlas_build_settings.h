/*
 * Defines the packing options with their defaults, and their way to and from JSON. The record is a
 * plain value: it can be copied, compared and edited field by field. A new field also needs an
 * entry in ForEachField, or it will not be saved or described.
 */
#pragma once

#include "engine/math/color.h"

#include <memory>
#include <string>
#include <string_view>

class Fields;
class Shader;

/// How an atlas is to be packed.
struct OrvikSpriteAtlasBuildSettings {
    enum class eShaderType { PRE_MULTIPLIED_ALPHA, BLEND_ALPHA, CUSTOM };
    enum class eTextureCompression { UNCOMPRESSED, REDUCED_16BIT, COMPRESSED };
    // Powers of two, so that PackAlgorithms can hold several at once: 1 + 4 = 5 means
    // BEST_AREA_FIT and BEST_SHORT_SIDE_FIT. The enum is unscoped, so its values turn into int
    // without a cast.
    enum ePackingAlgorithm { BEST_AREA_FIT = 1, BEST_LONG_SIDE_FIT = 2, BEST_SHORT_SIDE_FIT = 4, BOTTOM_LEFT_RULE = 8 };

    static constexpr std::string_view DEBUG_TAG = "OrvikSpriteAtlasBuildSettings";
    static constexpr int DEFAULT_PVRTC_EXTRA_PADDING = 9;
    static constexpr int DEFAULT_MAX_VERTICES_COUNT = 2;
    static constexpr float DEFAULT_COLOR_TOLERANCE = 0.02f;
    static constexpr float DEFAULT_ALPHA_TOLERANCE = 0.05f;

    static std::string SerializeToJson(const OrvikSpriteAtlasBuildSettings& settings);
    /// Overwrites the fields that the text holds. A faulty text is logged and changes nothing.
    static void DeserializeJson(std::string_view json, OrvikSpriteAtlasBuildSettings& settingsToOverwrite);
    static void LogError(std::string_view message);

    void Describe(Fields& fields);
    // Compares every field, IsInitialized included. CustomShader compares by pointer, not by
    // shader name.
    bool operator==(const OrvikSpriteAtlasBuildSettings&) const = default;

    eShaderType ShaderType = eShaderType::BLEND_ALPHA;
    std::shared_ptr<Shader> CustomShader;
    bool FixBilinearFiltering = true;
    int BilinearFilteringPassCount = 1;
    float ScaleFactor = 1.0f;
    /// A sum of ePackingAlgorithm flags.
    int PackAlgorithms = BOTTOM_LEFT_RULE;
    bool DiscardPaddedTransparency = true;
    bool UsePVRTC_ExtraPadding = false;
    int PVRTC_ExtraPadding = DEFAULT_PVRTC_EXTRA_PADDING;
    bool UseDicing = false;
    bool NormalizeVertices = false;
    int MaxVerticesCount = DEFAULT_MAX_VERTICES_COUNT;
    bool DetectIdentical = false;
    float ColorTolerance = DEFAULT_COLOR_TOLERANCE;
    float AlphaTolerance = DEFAULT_ALPHA_TOLERANCE;
    bool CanCreateMultipleAtlases = true;
    eTextureCompression AtlasCompression = eTextureCompression::UNCOMPRESSED;
    bool UseDithering = false;
    // Opaque magenta.
    Color32 DiscardColor{255, 0, 255, 255};
    Color32 DiscardColorTolerance;
    bool AutoSyncFiles = true;
    bool UseDiscardColor = false;
    bool UseResolutionInName = true;
    bool OverlapVertices = true;
    bool DeleteSourceTextures = false;
    bool UseSpriteGroups = false;
    // While this is false, OrvikSpriteAtlasBuilder::CheckSettingsFormat copies its loose settings
    // over this record. It is part of the JSON too, so loading a text can change it.
    bool IsInitialized = false;
};
