/*
 * Turns touch events into strokes on the canvas, with one stroke slot per finger id. A touch that
 * begins resolves the camera and places the first stamp, each move draws from the slot's last
 * position to the new one, and the end only tells the observers. The slots are made in OnCreate
 * and touches are registered in OnStart; until the slots exist no finger has a stroke.
 */
#include "steps_finishing/drawing/touchable_canvas.h"

#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/touch/touch_manager.h"

namespace OrvikStudios::Drawing {

using State = TouchableComponent::TouchableComponentState;

void TouchableCanvas::Describe(Fields& fields) {
    Canvas::Describe(fields);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowsTouches", m_SwallowsTouches);
    fields.Add("m_HandleMultipleTouch", m_HandleMultipleTouch);
    fields.Add("m_CancelPreviousTouches", m_CancelPreviousTouches);
    fields.Add("m_CameraKey", m_CameraKey);
    fields.Add("m_TouchOffset", m_TouchOffset);
    fields.Add("m_IsEnabled", m_IsEnabled);
}

void TouchableCanvas::OnCreate() {
    Canvas::OnCreate();
    // The finger id is the index into this list, so its size sets which ids HasStroke accepts.
    m_Strokes.resize(TouchManager::Instance().MaxTouchesCount());
}

void TouchableCanvas::OnStart() {
    Canvas::OnStart();
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, m_SwallowsTouches);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    TouchHandler& handler = m_TouchableComponent->getTouchHandler();
    handler.m_HandleMultipleTouch = m_HandleMultipleTouch;
    handler.m_CancelPreviousTouches = m_CancelPreviousTouches;
}

void TouchableCanvas::OnDestroy() {
    Canvas::OnDestroy();
    m_TouchableComponent = nullptr;
}

void TouchableCanvas::SetIsEnabled(bool isEnabled) {
    // The flag changes before the touches are cancelled, so a touch that begins meanwhile is
    // already refused. Before OnStart there is no component, and only the flag is set.
    m_IsEnabled = isEnabled;
    if (!isEnabled && m_TouchableComponent) {
        m_TouchableComponent->getTouchHandler().CancelAllTouches();
    }
}

std::vector<Vector3> TouchableCanvas::LastTouchPositions() const {
    std::vector<Vector3> positions;
    for (const Stroke& stroke : m_Strokes) {
        // Slots of fingers that have not touched yet are included, so that an index stays a finger
        // id.
        positions.push_back(stroke.touchPosition);
    }
    return positions;
}

Vector2 TouchableCanvas::ToTexturePosition(Vector2 screenPosition, const Camera* camera, bool& isInsideTexture,
                                           int fingerId) const {
    if (!HasStroke(fingerId)) {
        // For a finger without a slot isInsideTexture is left as the caller set it.
        return {};
    }
    const Vector3 world = camera != nullptr ? camera->ScreenToWorld(screenPosition) : Vector3();
    // The offset is in world units and moves the painting point only; the recorded touch positions
    // leave it out.
    return WorldPositionToTexturePosition(world + WithZ(m_TouchOffset, 0), camera, isInsideTexture);
}

bool TouchableCanvas::OnTouchBegan(const TouchEvent& evt) {
    if (!m_IsEnabled) {
        return false;
    }
    if (!m_Camera) {
        const CameraManager& cameras = CameraManager::Instance();
        // Looked up at the first accepted touch and then kept, so a later change of the key has no
        // effect once a camera is found.
        m_Camera = m_CameraKey.empty() ? cameras.MainCamera() : cameras.Item(m_CameraKey);
    }
    // A finger beyond the slots paints nothing, yet the touch is still accepted and announced.
    if (HasStroke(evt.fingerId)) {
        BeginStroke(evt);
    }
    NotifyObservers(State::TouchBegan);
    return true;
}

void TouchableCanvas::OnTouchMoved(const TouchEvent& evt) {
    if (!HasStroke(evt.fingerId)) {
        return;
    }
    Stroke& stroke = m_Strokes[evt.fingerId];
    bool isInside = false;
    const Vector2 position = ToTexturePosition(evt.position, m_Camera, isInside, evt.fingerId);
    // One end on the surface is enough, so a stroke is drawn as it leaves and as it comes back.
    // With both ends outside only the positions are updated.
    if (isInside || stroke.isInsideTexture) {
        ExtendStroke(stroke, position, isInside);
    }
    stroke.isInsideTexture = isInside;
    // Replaced only after ExtendStroke, which starts its line from the old position.
    stroke.canvasPosition = position;
    RecordWorldPositions(stroke, evt.position);
    NotifyObservers(State::TouchMoved);
}

void TouchableCanvas::OnTouchEnded(const TouchEvent& evt) {
    NotifyObservers(State::TouchEnded);
}

void TouchableCanvas::BeginStroke(const TouchEvent& evt) {
    Stroke& stroke = m_Strokes[evt.fingerId];
    RecordWorldPositions(stroke, evt.position);
    stroke.canvasPosition = ToTexturePosition(evt.position, m_Camera, stroke.isInsideTexture, evt.fingerId);
    if (stroke.isInsideTexture) {
        // Subclasses prepare the brush here: ZoneCanvas picks the zone to paint, which must be
        // settled before the stamp below.
        OnTouchBegan(stroke.canvasPosition);
        // A line of no length, so that a tap without a move leaves a mark.
        RenderLine(stroke.canvasPosition, stroke.canvasPosition);
    }
}

void TouchableCanvas::ExtendStroke(Stroke& stroke, Vector2 position, bool isInside) {
    if (!m_UseSmoothLine) {
        RenderLine(stroke.canvasPosition, position);
        return;
    }
    RenderSmoothLine(stroke.canvasPosition, position, stroke.bezierLastDirection, stroke.lastDirection);
    if (!isInside) {
        // Directions from before the finger left would otherwise bend the curve when it returns.
        ResetRenderSmoothLine(stroke.bezierLastDirection, stroke.lastDirection);
    }
}

void TouchableCanvas::RecordWorldPositions(Stroke& stroke, Vector2 screenPosition) const {
    stroke.touchPosition = CameraManager::Instance().GUICamera()->ScreenToWorld(screenPosition);
    if (m_Camera) {
        stroke.selectedCameraPosition = m_Camera->ScreenToWorld(screenPosition);
    }
}

} // namespace OrvikStudios::Drawing
