#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

class RectTransform;
class Texture;

namespace OrvikStudios::OrvikUI {

namespace ObjectExtensions {

/// At the end of the frame; nothing for none.
void SafeDestroy(SceneObject* target);
/// At once; nothing for none.
void SafeDestroyImmediate(SceneObject* target);

} // namespace ObjectExtensions

namespace Texture2DExtensions {

/// The whole texture, pivot in the middle, at one pixel a unit; none for none.
[[nodiscard]] Sprite ToSprite(const std::shared_ptr<Texture>& texture);

} // namespace Texture2DExtensions

namespace ColorExtensions {

[[nodiscard]] Color Invert(const Color& color, bool includeAlpha);

} // namespace ColorExtensions

namespace Color32Extensions {

[[nodiscard]] Color32 Invert(const Color32& color, bool includeAlpha);

} // namespace Color32Extensions

namespace UISceneObjectExtensions {

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

} // namespace UISceneObjectExtensions

namespace UIRectExtensions {

/// Its width, then its height, keeping its anchors; nothing for none.
void SetSize(RectTransform* rect, Vector2 size);

} // namespace UIRectExtensions

} // namespace OrvikStudios::OrvikUI
