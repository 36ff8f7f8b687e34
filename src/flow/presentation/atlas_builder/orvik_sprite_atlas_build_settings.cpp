/*
 * Turns the build settings into JSON and back, and lists them for Fields. ForEachField is the one
 * table of names and fields behind all three jobs, while the ToNode and ReadNode overloads convert
 * a single value. Colours become objects with four channels and shaders become their names.
 * Loading works on a copy that replaces the target at the end.
 */
#include "flow/presentation/atlas_builder/orvik_sprite_atlas_build_settings.h"

#include "core/json/json_convert.h"
#include "core/logging/deorvik.h"
#include "engine/render/shader.h"

namespace {

using JsonConvert::Node;

// The names are the JSON keys, so after a rename, texts saved earlier no longer reach that field.
// A setting missing here is neither saved, loaded nor described. The deduced type of settings lets
// const and mutable objects share the table.
void ForEachField(auto& settings, const auto& visit) {
    visit("ShaderType", settings.ShaderType);
    visit("CustomShader", settings.CustomShader);
    visit("FixBilinearFiltering", settings.FixBilinearFiltering);
    visit("BilinearFilteringPassCount", settings.BilinearFilteringPassCount);
    visit("ScaleFactor", settings.ScaleFactor);
    visit("PackAlgorithms", settings.PackAlgorithms);
    visit("DiscardPaddedTransparency", settings.DiscardPaddedTransparency);
    visit("UsePVRTC_ExtraPadding", settings.UsePVRTC_ExtraPadding);
    visit("PVRTC_ExtraPadding", settings.PVRTC_ExtraPadding);
    visit("UseDicing", settings.UseDicing);
    visit("NormalizeVertices", settings.NormalizeVertices);
    visit("MaxVerticesCount", settings.MaxVerticesCount);
    visit("DetectIdentical", settings.DetectIdentical);
    visit("ColorTolerance", settings.ColorTolerance);
    visit("AlphaTolerance", settings.AlphaTolerance);
    visit("CanCreateMultipleAtlases", settings.CanCreateMultipleAtlases);
    visit("AtlasCompression", settings.AtlasCompression);
    visit("UseDithering", settings.UseDithering);
    visit("DiscardColor", settings.DiscardColor);
    visit("DiscardColorTolerance", settings.DiscardColorTolerance);
    visit("AutoSyncFiles", settings.AutoSyncFiles);
    visit("UseDiscardColor", settings.UseDiscardColor);
    visit("UseResolutionInName", settings.UseResolutionInName);
    visit("OverlapVertices", settings.OverlapVertices);
    visit("DeleteSourceTextures", settings.DeleteSourceTextures);
    visit("UseSpriteGroups", settings.UseSpriteGroups);
    visit("IsInitialized", settings.IsInitialized);
}

// Takes every type without an overload of its own; for colours and shaders the exact, non-template
// overloads win.
Node ToNode(const auto& value) {
    return value;
}

Node ToNode(const Color32& color) {
    return {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

Node ToNode(const std::shared_ptr<Shader>& shader) {
    // No shader becomes a JSON null, which ReadNode turns back into a null pointer.
    return shader ? Node(shader->Name()) : Node();
}

void ReadNode(const Node& node, auto& value) {
    node.get_to(value);
}

void ReadNode(const Node& node, Color32& color) {
    // A channel that is absent keeps its present value: {"r": 10} read over 255, 0, 255, 255 gives
    // 10, 0, 255, 255.
    color = {node.value("r", color.r), node.value("g", color.g), node.value("b", color.b), node.value("a", color.a)};
}

void ReadNode(const Node& node, std::shared_ptr<Shader>& shader) {
    shader = node.is_null() ? nullptr : Shader::Find(node.get<std::string>());
}

} // namespace

std::string OrvikSpriteAtlasBuildSettings::SerializeToJson(const OrvikSpriteAtlasBuildSettings& settings) {
    Node record;
    ForEachField(settings, [&](const char* name, const auto& value) { record[name] = ToNode(value); });
    return record.dump();
}

void OrvikSpriteAtlasBuildSettings::DeserializeJson(std::string_view json,
                                                    OrvikSpriteAtlasBuildSettings& settingsToOverwrite) {
    try {
        const Node record = JsonConvert::Parse(json);
        // A value of the wrong type can throw halfway through the fields. The copy takes the
        // partial changes, so the caller's settings stay whole.
        OrvikSpriteAtlasBuildSettings settings = settingsToOverwrite;
        ForEachField(settings, [&](const char* name, auto& value) {
            // Keys that are absent leave their field alone, and keys that the table does not know
            // are ignored.
            if (record.contains(name)) {
                ReadNode(record.at(name), value);
            }
        });
        settingsToOverwrite = settings;
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

void OrvikSpriteAtlasBuildSettings::LogError(std::string_view message) {
    Deorvik::LogError(DEBUG_TAG, message);
}

void OrvikSpriteAtlasBuildSettings::Describe(Fields& fields) {
    ForEachField(*this, [&](const char* name, auto& value) { fields.Add(name, value); });
}
