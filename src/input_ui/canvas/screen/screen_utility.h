#pragma once

#include "engine/math/vectors.h"

namespace OrvikStudios::OrvikUI {

/// The visible screen in the units of the interface camera, measured once and kept until asked again.
class ScreenUtility {
public:
    [[nodiscard]] static float ScreenHeight();
    [[nodiscard]] static float ScreenWidth();
    [[nodiscard]] static float HalfScreenHeight() { return ScreenHeight() * 0.5f; }
    [[nodiscard]] static float HalfScreenWidth() { return ScreenWidth() * 0.5f; }
    /// Measures the interface camera anew.
    static void UpdateDimensions();
    /// About the screen's centre, edges included; a negative buffer shrinks the screen.
    [[nodiscard]] static bool IsPointOnScreen(Vector3 point, float edgeBuffer);

private:
    struct Dimensions;
};

} // namespace OrvikStudios::OrvikUI
