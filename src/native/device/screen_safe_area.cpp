/*
 * Derives every measure from GetSafeArea, which reads the current insets and screen size at each
 * call.
 */
#include "native/device/screen_safe_area.h"

#include "engine/platform/device_facts.h"
#include "engine/render/screen.h"

namespace ScreenSafeArea {

Rect GetSafeArea() {
    const ScreenInsets& insets = DeviceFacts::Current().insets;
    // On a 1000 x 2000 screen with 50 at the bottom and 100 on top, the corners are (0, 50) and
    // (1000, 1900).
    return Rect::FromCorners({insets.left, insets.bottom}, Screen::Size() - Vector2(insets.right, insets.top));
}

Vector2Int Insets() {
    return GetSafeArea().Min();
}

Vector2Int Size() {
    return GetSafeArea().Size();
}

Vector2 NormalizedInsets() {
    return Vector2(Insets()) / Screen::Size();
}

Vector2 NormalizedSize() {
    return GetSafeArea().Size() / Screen::Size();
}

Vector2Int SymmetricInsets() {
    const Vector2 near = Insets();
    // What remains after the area and the near inset is the far inset: 2000 - 1850 - 50 = 100, so
    // 100 wins over 50.
    return glm::max(near, Screen::Size() - GetSafeArea().Size() - near);
}

Vector2 NormalizedSymmetricInsets() {
    return Vector2(SymmetricInsets()) / Screen::Size();
}

Vector2 NormalizedSymmetricSize() {
    // The inset is taken off both sides: 1 - 2 * 0.05 = 0.9.
    return Vector2(1.0f) - 2.0f * NormalizedSymmetricInsets();
}

} // namespace ScreenSafeArea
