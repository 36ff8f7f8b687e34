#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"

/// The colour of a renderer's own material. A missing renderer or material is passed over, and reads as opaque.
namespace RendererColor {

float Alpha(const Renderer* renderer);
void Set(Renderer* renderer, const Color& color);
void SetAlpha(Renderer* renderer, float alpha);
/// Replaces the renderer's running fade; one of no length takes effect within the call.
void Fade(Renderer* renderer, float alpha, float seconds);

} // namespace RendererColor
