/*
 * Small helpers for scene objects, textures, colours and rectangles; those that take a pointer
 * accept null and then do nothing or return an empty result.
 */
#include "input_ui/canvas/screen/canvas_extensions.h"

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace OrvikStudios::OrvikUI {

namespace ObjectExtensions {

void SafeDestroy(SceneObject* target) {
    if (target) {
        Destroy(target);
    }
}

void SafeDestroyImmediate(SceneObject* target) {
    if (target) {
        DestroyNow(target);
    }
}

} // namespace ObjectExtensions

namespace Texture2DExtensions {

Sprite ToSprite(const std::shared_ptr<Texture>& texture) {
    // One pixel a unit: a texture 256 pixels wide gives a sprite 256 units wide.
    return texture ? Sprite::Of(texture, 1.0f) : Sprite{};
}

} // namespace Texture2DExtensions

namespace ColorExtensions {

Color Invert(const Color& color, bool includeAlpha) {
    // Channels are not clamped, so a value of 1.5 inverts to -0.5.
    return {1.0f - color.r, 1.0f - color.g, 1.0f - color.b, includeAlpha ? 1.0f - color.a : color.a};
}

} // namespace ColorExtensions

namespace Color32Extensions {

Color32 Invert(const Color32& color, bool includeAlpha) {
    // The subtraction is done in int and stays within 0 to 255, so the cast loses nothing: 60
    // becomes 195.
    const auto invert = [](uint8_t channel) { return static_cast<uint8_t>(255 - channel); };
    return {invert(color.r), invert(color.g), invert(color.b), includeAlpha ? invert(color.a) : color.a};
}

} // namespace Color32Extensions

namespace UIRectExtensions {

void SetSize(RectTransform* rect, Vector2 size) {
    if (!rect) {
        return;
    }
    rect->SetSize({size.x, rect->Size().y});
    rect->SetSize({size.x, size.y});
}

} // namespace UIRectExtensions

} // namespace OrvikStudios::OrvikUI
