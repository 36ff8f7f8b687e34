/*
 * Changes shaders, colours, textures and layers on an object and everything below it. The material
 * changes share one recursive walk, to which each passes a test and a change. The layer changes
 * leave the recursion to the scene object itself.
 */
#include "core/extensions/scene_object_extensions.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"

namespace SceneObjectExtensions {
namespace {

/// Only a renderer whose material `applies` takes a copy of its own, so that the others still draw in one batch.
void ChangeMaterials(SceneObject& object, const auto& applies, const auto& change) {
    for (SceneObject* child : object.Children()) {
        ChangeMaterials(*child, applies, change);
    }
    for (Renderer* renderer : object.GetComponents<Renderer>()) {
        // The test reads the shared material, because asking for the renderer's own one is what
        // makes the copy. Renderers without a material are passed over.
        if (renderer->SharedMaterial() && applies(*renderer->SharedMaterial())) {
            change(*renderer->OwnMaterial());
        }
    }
}

// Keeps the colour changes away from materials that lack the property, which therefore stay
// shared.
bool HasMainColor(const Material& material) {
    return material.HasProperty(Material::MAIN_COLOR);
}

} // namespace

// Shaders are compared by pointer, so a different shader object with the same name does not match.
void ReplaceShader(SceneObject& self, const std::shared_ptr<Shader>& original,
                   const std::shared_ptr<Shader>& replacement) {
    ChangeMaterials(
        self, [&](const Material& material) { return material.GetShader() == original; },
        [&](Material& material) { material.SetShader(replacement); });
}

void ChangeShaderMainColor(SceneObject& self, Color color) {
    ChangeMaterials(self, HasMainColor, [&](Material& material) { material.SetMainColor(color); });
}

void ChangeShaderMainColorAlpha(SceneObject& self, float alpha) {
    // Each material's own colour is read back, so that only its alpha changes.
    ChangeMaterials(self, HasMainColor,
                    [&](Material& material) { material.SetMainColor(material.MainColor().WithAlpha(alpha)); });
}

void ChangeShaderTextureAt(SceneObject& self, std::string_view propertyName, const std::shared_ptr<Texture>& texture) {
    // The test accepts every material, so each renderer that has one ends up with its own copy.
    ChangeMaterials(
        self, [](const Material&) { return true; },
        [&](Material& material) { material.SetTexture(propertyName, texture); });
}

void ChangeLayersRecursively(SceneObject& self, std::string_view layerName) {
    // The name is resolved once here, and the overload for a layer number does the rest.
    ChangeLayersRecursively(self, Layers::Named(layerName));
}

void ChangeLayersRecursively(SceneObject& self, int layer) {
    self.SetLayerRecursively(layer);
}

} // namespace SceneObjectExtensions
