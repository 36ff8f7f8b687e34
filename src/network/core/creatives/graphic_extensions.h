#pragma once

#include "engine/render/sprite.h"

#include <memory>

class Texture;

namespace GraphicExtensions {

/// The whole of a downloaded picture, centred, a pixel a unit.
Sprite SpriteFromTexture(std::shared_ptr<Texture> texture);

} // namespace GraphicExtensions
