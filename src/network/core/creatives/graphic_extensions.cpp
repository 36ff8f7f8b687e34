#include "network/core/creatives/graphic_extensions.h"

Sprite GraphicExtensions::SpriteFromTexture(std::shared_ptr<Texture> texture) {
    return Sprite::Of(std::move(texture), 1.0f);
}
