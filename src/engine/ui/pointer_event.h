#pragma once

#include "engine/base/ref.h"
#include "engine/math/vectors.h"

class SceneObject;

/// One finger as the event system follows it, from the moment it comes down until it lifts.
struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels from the bottom left.
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 delta{0.0f};
    bool isDragging = false;
    /// Cleared when something took the drag: the lift is then no click.
    bool isEligibleForClick = false;
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
};

enum class eMoveDirection { LEFT, UP, RIGHT, DOWN };

/// What a canvas element hears of a finger. A finger on it gives enter, down, up, click and leave, in that order.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerEnter(const PointerEventData& data) {}
    virtual void OnPointerExit(const PointerEventData& data) {}
    virtual void OnPointerDown(const PointerEventData& data) {}
    virtual void OnPointerUp(const PointerEventData& data) {}
    virtual void OnPointerClick(const PointerEventData& data) {}

    /// Whether it takes the drags of fingers that come down on it or below it; one that does cancels their click.
    [[nodiscard]] virtual bool TakesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData& data) {}
    virtual void OnDrag(const PointerEventData& data) {}
    virtual void OnEndDrag(const PointerEventData& data) {}
};

/// What the selected element hears of the keys and of a controller.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
};
