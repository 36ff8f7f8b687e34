/*
 * Turns drags into moves of the content along one axis and snaps it back when a gap opens at an
 * end of the window. Touches set a drag speed, OnUpdate lets the content coast on it after
 * release, and both move through MoveWithDelta, which corrects the position and then notifies.
 * Refresh measures the content and hands the window's edges to the clip materials; OnUpdate
 * repeats it when the content's bounds or the view's position have changed.
 */
#include "input_ui/scene_ui/panels/scrollable_view.h"

#include "core/display/i_camera_registry.h"
#include "engine/base/log.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/ui_button.h"
#include "native/device/hardware_manager.h"

#include <algorithm>

namespace {

/// Moving the content changes its measured bounds by a rounding error, which is no change of size.
constexpr float SIZE_TOLERANCE = 0.01f;

} // namespace

void ScrollableView::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_ScrollingObject", m_ScrollingObject, Required);
    fields.Add("m_ButtonsToCancelOnMove", m_ButtonsToCancelOnMove);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_IsVertical", m_IsVertical);
    fields.Add("m_IsClipBoxToScreen", m_IsClipBoxToScreen);
    fields.Add("m_ParentRoot", m_ParentRoot);
    fields.Add("m_HandleMultiTouches", m_HandleMultiTouches);
    fields.Add("m_VerticalClipShader", m_VerticalClipShader);
    fields.Add("m_HorizontalClipShader", m_HorizontalClipShader);
    fields.Add("m_VerticalTextClipShader", m_VerticalTextClipShader);
    fields.Add("m_HoriontalTextClipShader", m_HoriontalTextClipShader);
}

// The order matters: Refresh needs the collider, and the first snap needs the bounds that Refresh
// measures.
void ScrollableView::OnStart() {
    // It swallows nothing, so that the buttons inside it get the finger too.
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, false);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMultiTouches;
    m_BoxCollider = GetComponent<BoxCollider>();
    if (!m_BoxCollider) {
        Log::Warning("{}: ScrollableView has no BoxCollider for its window", Owner().Path());
    }
    Refresh();
    SnapTopOrLeft();
}

void ScrollableView::OnDestroy() {
    // The touch component holds on to this view as its target, so it goes before the base is torn
    // down.
    m_TouchableComponent = nullptr;
    Subject::OnDestroy();
}

void ScrollableView::OnUpdate() {
    if (!m_BoxCollider) {
        return;
    }
    if (m_IsAutoMoving) {
        Coast();
    }
    if (HasContentChanged()) {
        Refresh();
        // Content that shrank may leave a gap at an end; a move of zero corrects that and tells
        // the observers.
        MoveWithDelta(0.0f);
    } else if (GetTransform().Position() != m_LastPosition) {
        // The clip edges in the materials are world positions, so they go stale when the view
        // itself moves.
        Refresh();
    }
}

// A new touch catches content that is still coasting. Observers get Began even if the content fits
// and the result is false.
bool ScrollableView::OnTouchBegan(const TouchEvent& event) {
    m_IsDragging = false;
    m_IsAutoMoving = false;
    m_DragSpeed = 0.0f;
    m_LastTouchPosition = event.position;
    NotifyObservers(eTouchPhase::Began);
    return !ContentFits();
}

void ScrollableView::OnTouchMoved(const TouchEvent& event) {
    // At 4x resolution a raw move of 24 counts as 12, so the trigger and the speed both work on
    // halved distances.
    const float delta = (event.position - m_LastTouchPosition)[Axis()] / (IsRunning4xResolution() ? 2.0f : 1.0f);
    // The last position is kept until the trigger is passed, so small moves add up: 6 and then 5
    // make 11 and start the drag.
    if (!m_IsDragging && std::abs(delta) <= kMouvementTrigger) {
        return;
    }
    const float seconds = Time::Now() - m_LastTouchTime;
    m_LastTouchPosition = event.position;
    m_LastTouchTime = Time::Now();
    if (!m_IsDragging) {
        // The move that starts a drag only sets the reference point; otherwise the content would
        // jump by the trigger distance.
        StartDragging();
        return;
    }
    // Two moves with the same time stamp keep the earlier speed, which avoids a division by zero.
    if (seconds > 0.0f) {
        m_DragSpeed = std::clamp(delta / seconds, -kMaxSpeed, kMaxSpeed);
    }
    MoveWithDelta(delta);
}

void ScrollableView::OnTouchEnded(const TouchEvent&) {
    m_IsAutoMoving = std::abs(m_DragSpeed) > kAutoMoveSpeedTrigger;
    m_IsDragging = false;
    NotifyObservers(eTouchPhase::Ended);
}

void ScrollableView::StartDragging() {
    m_IsDragging = true;
    m_DragSpeed = 0.0f;
    // The buttons got the same finger, so their press is cancelled once it turns into a drag.
    // Empty and disabled entries are passed over.
    for (const Ref<UIButton>& button : m_ButtonsToCancelOnMove) {
        if (button && button->IsEnabled()) {
            button->CancelButton();
        }
    }
}

void ScrollableView::Coast() {
    const float speed = m_DragSpeed - std::copysign(DECELERATION * Time::Delta(), m_DragSpeed);
    // The product is zero or negative once the braking has used up the speed. At a speed of 5, a
    // frame of 0.02 s takes off 8 and leaves -3, so coasting ends here instead of running
    // backwards.
    if (speed * m_DragSpeed <= 0.0f) {
        m_IsAutoMoving = false;
        m_DragSpeed = 0.0f;
        return;
    }
    m_DragSpeed = speed;
    MoveWithDelta(speed * Time::Delta());
}

void ScrollableView::MoveWithDelta(float delta) {
    Vector3 offset;
    offset[Axis()] = delta;
    m_ScrollingObject->GetTransform().Move(offset);

    // A positive gap means empty space at that end of the window. In a vertical view with its top
    // at 100 and the content's top at 80, the start gap is 20 and the content snaps up. Content
    // that fits goes to the start whatever the gaps are.
    const float gapAtStart = (GetScrollViewTopOrLeft() - GetScrollingObjectTopOrLeft()) * ToStart();
    const float gapAtEnd = (GetScrollingObjectBottomOrRight() - GetScrollViewBottomOrRight()) * ToStart();
    if (gapAtStart > 0.0f || ContentFits()) {
        SnapTopOrLeft();
    } else if (gapAtEnd > 0.0f) {
        SnapBottomOrRight();
    }
    // Sent after any snap, so that observers read the corrected position.
    NotifyObservers(eTouchPhase::Moved);
}

void ScrollableView::SnapTopOrLeft() {
    Snap(ToStart());
}

void ScrollableView::SnapBottomOrRight() {
    Snap(-ToStart());
}

void ScrollableView::Snap(float side) {
    if (!m_BoxCollider) {
        return;
    }
    // Reaching an end also ends the coasting, which would otherwise push against it every frame.
    m_IsAutoMoving = false;
    Transform& content = m_ScrollingObject->GetTransform();
    // Across the scroll axis the content takes the view's own position; its depth stays.
    Vector3 position(Vector2(GetTransform().Position()), content.Position().z);
    position[Axis()] = content.Position()[Axis()] + ViewportEdge(side) - ContentEdge(side);
    content.SetPosition(position);
}

float ScrollableView::GetScrollViewTopOrLeft() const {
    return ViewportEdge(ToStart());
}

float ScrollableView::GetScrollViewBottomOrRight() const {
    return ViewportEdge(-ToStart());
}

float ScrollableView::GetScrollingObjectTopOrLeft() const {
    return ContentEdge(ToStart());
}

float ScrollableView::GetScrollingObjectBottomOrRight() const {
    return ContentEdge(-ToStart());
}

float ScrollableView::ViewportEdge(float side) const {
    return (GetTransform().Position() + m_BoxCollider->Center() +
            side * m_BoxCollider->WorldBounds().Extents())[Axis()];
}

float ScrollableView::ContentEdge(float side) const {
    const Vector3 center = m_ScrollingObject->GetTransform().Position() + ToStart() * m_ContentBounds.center;
    return (center + side * m_ContentBounds.Extents())[Axis()];
}

bool ScrollableView::ContentFits() const {
    return m_ContentBounds.size[Axis()] <= m_BoxCollider->WorldBounds().size[Axis()];
}

bool ScrollableView::IsRunning4xResolution() {
    return HardwareManager::Instance().IsRunning4xResolution();
}

// The centre is taken relative to the content's position, so that scrolling does not look like a
// change to HasContentChanged. The content object needs a BoxCollider of its own.
Bounds ScrollableView::MeasureContent() const {
    const Bounds bounds = Ref(m_ScrollingObject->GetComponent<BoxCollider>())->WorldBounds();
    return {bounds.center - m_ScrollingObject->GetTransform().Position(), bounds.size};
}

bool ScrollableView::HasContentChanged() const {
    const Bounds now = MeasureContent();
    return glm::distance(now.size, m_ContentBounds.size) > SIZE_TOLERANCE ||
           glm::distance(now.center, m_ContentBounds.center) > SIZE_TOLERANCE;
}

void ScrollableView::Refresh() {
    if (!m_BoxCollider) {
        return;
    }
    // Runs before the shader step, because it may shrink the collider from which the clip edges
    // are read.
    UpdateBoundingBox();
    UpdateClipingShader();
    m_LastPosition = GetTransform().Position();
}

void ScrollableView::UpdateBoundingBox() {
    if (m_IsClipBoxToScreen) {
        ClipBoxToScreen();
    }
    m_ContentBounds = MeasureContent();
}

void ScrollableView::ClipBoxToScreen() {
    const Ref camera(ICameraRegistry::Instance().GUICamera());
    const Vector2 halfScreen = Vector2(camera->Aspect(), 1.0f) * camera->OrthographicSize();
    // Without a parent root the world origin stands for the middle of the screen.
    const Vector3 origin = GetTransform().Position() - (m_ParentRoot ? m_ParentRoot->Position() : Vector3());
    Vector3 center = m_BoxCollider->Center();
    Vector3 size = m_BoxCollider->Size();
    for (const int axis : {0, 1}) {
        // With half a screen of 5 and a box from 0 to 6, the overflow above is 1: the size drops
        // to 5 and the centre moves from 3 to 2.5, so the lower edge stays at 0. The result is
        // written to the collider, so the next call starts from the cut box.
        const float below = -halfScreen[axis] - (origin[axis] + center[axis] - size[axis] / 2.0f);
        const float above = origin[axis] + center[axis] + size[axis] / 2.0f - halfScreen[axis];
        const float overflow = below > 0.0f ? below : std::max(above, 0.0f);
        size[axis] -= overflow;
        center[axis] += (below > 0.0f ? overflow : -overflow) / 2.0f;
    }
    m_BoxCollider->SetCenter(center);
    m_BoxCollider->SetSize(size);
}

void ScrollableView::UpdateClipingShader() {
    const auto shader = Shader::Find(m_IsVertical ? m_VerticalClipShader : m_HorizontalClipShader);
    const auto textShader = Shader::Find(m_IsVertical ? m_VerticalTextClipShader : m_HoriontalTextClipShader);
    for (Renderer* renderer : m_ScrollingObject->GetComponentsInChildren<Renderer>(true)) {
        if (Material* material = renderer->OwnMaterial()) {
            const bool isText = dynamic_cast<TextRenderer*>(renderer) != nullptr;
            // Text falls back to the plain clip shader when its own is not found.
            material->SetShader(isText && textShader ? textShader : shader);
            // A horizontal view passes its left edge as the top and its right edge as the bottom.
            material->SetFloat("_PositionTop", GetScrollViewTopOrLeft());
            material->SetFloat("_PositionBottom", GetScrollViewBottomOrRight());
        }
    }
}
