#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

#include <map>

class Graphic;
class IPointerHandler;

/// Carries the fingers and the arrow and confirm keys to the canvas elements of its own scene. Each screen has one;
/// only the most recently enabled of those that are running is current and hears anything.
class EventSystem : public Component {
public:
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;

    /// Null when none is running.
    [[nodiscard]] static EventSystem* Current();

    void Describe(Fields& fields) override;

    /// In pixels: a finger that moves this far starts a drag.
    [[nodiscard]] int PixelDragThreshold() const { return m_PixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_PixelDragThreshold = pixels; }
    [[nodiscard]] SceneObject* SelectedObject() const { return m_Selected.Get(); }
    /// Tells the old selection it lost it and the new one it has it. Null clears it.
    void SetSelectedGameObject(SceneObject* object);
    [[nodiscard]] SceneObject* FirstSelected() const { return m_FirstSelected.Get(); }
    void SetFirstSelected(SceneObject* object) { m_FirstSelected = object; }

    /// The nearest graphic under the point that can be hit, of this event system's scene.
    [[nodiscard]] Graphic* Raycast(Vector2 screenPosition) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ProcessTouches();
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data, bool isCanceled);
    void UpdateEnter(PointerEventData& data, SceneObject* handlerObject);
    void ProcessKeys();
    void Navigate(eMoveDirection direction);

    int m_PixelDragThreshold = DEFAULT_DRAG_THRESHOLD;
    Ref<SceneObject> m_FirstSelected;
    Ref<SceneObject> m_Selected;
    std::map<int, PointerEventData> m_Pointers;
};

namespace EventHandlers {

/// The nearest object from `object` upwards that has a pointer handler, and that handler.
[[nodiscard]] IPointerHandler* FindPointerHandler(SceneObject* object, SceneObject** handlerObject = nullptr);
/// The nearest one upwards that takes drags.
[[nodiscard]] IPointerHandler* FindDragHandler(SceneObject* object, SceneObject** handlerObject = nullptr);

} // namespace EventHandlers
