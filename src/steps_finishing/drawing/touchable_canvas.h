#pragma once

#include "input_ui/touch/touchable_component.h"
#include "steps_finishing/drawing/canvas.h"

namespace OrvikStudios::Drawing {

/// A canvas that fingers paint on, each with its own stroke; the collider is on its own object. Observers are told
/// each phase as a TouchableComponentState.
class TouchableCanvas : public Canvas, public ITouchable {
public:
    void Describe(Fields& fields) override;

    /// Whether fingers paint. Component::IsEnabled, which it hides, is about the component itself.
    [[nodiscard]] bool IsEnabled() const { return m_IsEnabled; }
    /// Switching it off ends the running strokes.
    void SetIsEnabled(bool isEnabled);

    [[nodiscard]] bool WasLastTouchInsideTexture() const { return m_Strokes.at(0).isInsideTexture; }
    /// Every finger's touch counts as on the surface: a finger that left it still owns its stroke.
    [[nodiscard]] bool WasLastTouchesInsideTexture() const { return true; }
    [[nodiscard]] Vector2 LastCanvasPosition() const { return m_Strokes.at(0).canvasPosition; }
    /// In the world of the interface camera.
    [[nodiscard]] Vector3 LastTouchPosition() const { return m_Strokes.at(0).touchPosition; }
    [[nodiscard]] std::vector<Vector3> LastTouchPositions() const;
    [[nodiscard]] Vector3 LastTouchPositionOfSelectedCamera() const { return m_Strokes.at(0).selectedCameraPosition; }

    Vector2 ToTexturePosition(Vector2 screenPosition, const Camera* camera, bool& isInsideTexture, int fingerId) const;

    bool OnTouchBegan(const TouchEvent& evt) override;
    void OnTouchMoved(const TouchEvent& evt) override;
    void OnTouchEnded(const TouchEvent& evt) override;

protected:
    /// Where one finger was last.
    struct Stroke {
        Vector2 canvasPosition;
        Vector3 touchPosition;
        Vector3 selectedCameraPosition;
        bool isInsideTexture = false;
        Vector2 bezierLastDirection;
        Vector2 lastDirection;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// Before the first stamp of a touch that begins on the surface.
    virtual void OnTouchBegan(Vector2 position) {}

    [[nodiscard]] bool HasStroke(int fingerId) const { return fingerId >= 0 && fingerId < std::ssize(m_Strokes); }

    /// By finger id.
    std::vector<Stroke> m_Strokes;
    Ref<Camera> m_Camera;
    Vector2 m_TouchOffset;

private:
    void BeginStroke(const TouchEvent& evt);
    void ExtendStroke(Stroke& stroke, Vector2 position, bool isInside);
    void RecordWorldPositions(Stroke& stroke, Vector2 screenPosition) const;

    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_SwallowsTouches = false;
    bool m_HandleMultipleTouch = true;
    bool m_CancelPreviousTouches = true;
    /// Empty for the main camera.
    std::string m_CameraKey;
    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    bool m_IsEnabled = true;
};

} // namespace OrvikStudios::Drawing
