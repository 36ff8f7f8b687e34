/*
 * Reads and changes the main colour of a renderer's material. Reading goes through the shared
 * material, while writes first get the renderer's own, so that others drawn with the shared one
 * keep their colour. Fades run as tweens on that own material.
 */
#include "flow/presentation/effects/renderer_color.h"

#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "flow/presentation/sprites/orvik_sprite.h"

namespace {

Material* OwnMaterialOf(Renderer* renderer) {
    if (renderer == nullptr) {
        return nullptr;
    }
    // A sprite that has not been created yet must put its atlas page on the renderer before that is copied.
    if (auto* sprite = renderer->GetComponent<OrvikSprite>()) {
        sprite->SpriteMesh();
    }
    return renderer->OwnMaterial();
}

} // namespace

float RendererColor::Alpha(const Renderer* renderer) {
    return renderer != nullptr && renderer->SharedMaterial() ? renderer->SharedMaterial()->MainColor().a : 1.0f;
}

void RendererColor::Set(Renderer* renderer, const Color& color) {
    if (Material* material = OwnMaterialOf(renderer)) {
        material->SetMainColor(color);
    }
}

void RendererColor::SetAlpha(Renderer* renderer, float alpha) {
    if (Material* material = OwnMaterialOf(renderer)) {
        material->SetMainColor(material->MainColor().WithAlpha(alpha));
    }
}

void RendererColor::Fade(Renderer* renderer, float alpha, float seconds) {
    Material* material = OwnMaterialOf(renderer);
    if (material == nullptr) {
        return;
    }
    // Comes before both branches: a tween still running would overwrite an alpha that is set at
    // once.
    Tween::KillAll(*material);
    // Zero or negative seconds skip the tween, and the alpha is set directly.
    if (seconds > 0.0f) {
        Tween::Fade(*material, alpha, seconds);
    } else {
        SetAlpha(renderer, alpha);
    }
}
