#pragma once

#include "input_ui/touch/touch_blocker.h"

class BoxCollider;
class RectTransform;

namespace OrvikStudios::OrvikUI {

/// The touch blocker behind a canvas screen, as large as the screen's rectangle.
class OUITouchBlocker : public TouchBlocker {
public:
    /// The collider takes the rectangle's width and height, and no depth; nothing without either.
    static void MatchSize(BoxCollider* collider, const RectTransform* rect);

protected:
    void OnCreate() override;
};

} // namespace OrvikStudios::OrvikUI
