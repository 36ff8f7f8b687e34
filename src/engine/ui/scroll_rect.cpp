/*
 * Moves a content rectangle inside a viewport, driven by drags, by the scroll bars and by a late
 * update that glides or springs back. The content is measured in the viewport's space by
 * ContentBounds and moved by MoveContentBy; TellValueChanged then refreshes the bars and calls the
 * handlers if the normalized position changed. During a drag the late update just measures the
 * speed, which becomes the glide once the finger lifts. The bars are both read and written, so a
 * flag keeps a refresh from coming back as a scroll.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

namespace {

/// Less than this, in units, and the content stands.
constexpr float REST_DISTANCE = 0.5f;
// A glide slower than this, in units per unit of time, ends.
constexpr float REST_SPEED = 1.0f;
/// How quickly the measured speed follows the finger.
constexpr float VELOCITY_FOLLOW = 10.0f;
// A larger value lets the content follow the finger further past the edge.
constexpr float RUBBER_STIFFNESS = 0.55f;

/// Pulled past the edge by `overStretch`, the content goes less far the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The result nears the view size but does not pass it. In a view of 100, a pull of 100 gives 1
    // - 1 / 1.55, about 35.5 units, and a pull of 200 gives about 52.4.
    const float giving = 1.0f - 1.0f / (std::abs(overStretch) * RUBBER_STIFFNESS / viewSize + 1.0f);
    return giving * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

} // namespace

void ScrollRect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("content", m_Content);
    fields.Add("viewport", m_Viewport);
    fields.Add("horizontal", m_Horizontal);
    fields.Add("vertical", m_Vertical);
    fields.Add("movementType", m_MovementType);
    fields.Add("elasticity", m_Elasticity);
    fields.Add("inertia", m_Inertia);
    fields.Add("decelerationRate", m_DecelerationRate);
    fields.Add("horizontalScrollbar", m_HorizontalScrollBar);
    fields.Add("verticalScrollbar", m_VerticalScrollBar);
}

void ScrollRect::OnEnable() {
    Component::OnEnable();
    // The callbacks are kept as members so that OnDisable can erase the same ones from the bars.
    m_BarHandlers[0] = {this, [this](float value) { OnScrollBarMoved(0, value); }};
    m_BarHandlers[1] = {this, [this](float value) { OnScrollBarMoved(1, value); }};
    if (ScrollBar* bar = m_HorizontalScrollBar.Get()) {
        bar->onValueChanged.push_back(m_BarHandlers[0]);
    }
    if (ScrollBar* bar = m_VerticalScrollBar.Get()) {
        bar->onValueChanged.push_back(m_BarHandlers[1]);
    }
    UpdateScrollBars();
}

void ScrollRect::OnDisable() {
    // Enabled again, it subscribes again: the old subscriptions go now.
    if (ScrollBar* bar = m_HorizontalScrollBar.Get()) {
        std::erase(bar->onValueChanged, m_BarHandlers[0]);
    }
    if (ScrollBar* bar = m_VerticalScrollBar.Get()) {
        std::erase(bar->onValueChanged, m_BarHandlers[1]);
    }
    // Otherwise a glide cut short here would go on when the view is enabled again.
    m_Velocity = Vector2(0.0f);
    Component::OnDisable();
}

void ScrollRect::OnScrollBarMoved(int axis, float value) {
    if (m_IsUpdatingScrollBars || !IsActiveAndEnabled()) {
        return;
    }
    Vector2 position = NormalizedPosition();
    // A bar's value runs along its own direction; the view's position is 0 at the bottom and the left.
    const ScrollBar* bar = axis == 0 ? m_HorizontalScrollBar.Get() : m_VerticalScrollBar.Get();
    const bool reversed = bar && (bar->Direction() == ScrollBar::eDirection::RightToLeft ||
                                  bar->Direction() == ScrollBar::eDirection::TopToBottom);
    // A top-to-bottom bar at 0.25 stands for a view position of 0.75.
    position[axis] = reversed ? 1.0f - value : value;
    // The other axis is passed along at its present position, which gets clamped too: if it was
    // pulled past an edge, it returns to that edge.
    SetNormalizedPosition(position);
}

void ScrollRect::UpdateScrollBars() {
    const RectTransform* viewport = Viewport();
    if (!viewport || !m_Content) {
        return;
    }
    const Rect view = viewport->LocalRect();
    const Rect content = ContentBounds();
    const Vector2 position = NormalizedPosition();
    m_IsUpdatingScrollBars = true;
    for (int axis = 0; axis < 2; ++axis) {
        ScrollBar* bar = axis == 0 ? m_HorizontalScrollBar.Get() : m_VerticalScrollBar.Get();
        if (!bar) {
            continue;
        }
        const float contentSize = content.Size()[axis];
        // Pulled past an edge, the part in sight shrinks, as the handle does.
        const float overlap =
            std::min(view.Max()[axis], content.Max()[axis]) - std::max(view.Min()[axis], content.Min()[axis]);
        // Content from 0 to 200 in a view from 0 to 100 gives 0.5; pulled to lie from 20 to 220 it
        // gives 0.4. Content without any size counts as wholly in sight, which also avoids a
        // division by zero.
        bar->SetSize(contentSize > 0.0f ? std::clamp(overlap / contentSize, 0.0f, 1.0f) : 1.0f);
        const bool reversed = bar->Direction() == ScrollBar::eDirection::RightToLeft ||
                              bar->Direction() == ScrollBar::eDirection::TopToBottom;
        bar->SetValueWithoutNotify(reversed ? 1.0f - position[axis] : position[axis]);
    }
    m_IsUpdatingScrollBars = false;
}

RectTransform* ScrollRect::Viewport() const {
    // Without a viewport of its own choosing, the view is the rectangle on the same object.
    return m_Viewport ? m_Viewport.Get() : GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) {
        return {};
    }
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    // The corners go through world space, so content that is scaled or rotated against the
    // viewport gets the upright box around it.
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector2 local{viewport->GetTransform().PointToLocal(corner)};
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return Rect::FromCorners(low, high);
}

// Tries a move by `delta` without making it and returns the correction that would still be needed
// afterwards. An axis that does not scroll gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    const RectTransform* viewport = Viewport();
    if (!viewport || !m_Content) {
        return Vector2(0.0f);
    }
    const Rect view = viewport->LocalRect();
    Rect content = ContentBounds();
    content.x += delta.x;
    content.y += delta.y;
    Vector2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !m_Horizontal) || (axis == 1 && !m_Vertical)) {
            continue;
        }
        const float viewMin = view.Min()[axis];
        const float viewMax = view.Max()[axis];
        float contentMin = content.Min()[axis];
        float contentMax = content.Max()[axis];
        // Content smaller than the view keeps to its top, or its left.
        if (contentMax - contentMin < viewMax - viewMin) {
            if (axis == 1) {
                offset[axis] = viewMax - contentMax;
            } else {
                offset[axis] = viewMin - contentMin;
            }
            continue;
        }
        // Content at least as large as the view can leave a gap at one edge at most, so one
        // correction is enough. With a view from 0 to 100 and content from 20 to 220, the offset
        // is -20.
        if (contentMin > viewMin) {
            offset[axis] = viewMin - contentMin;
        } else if (contentMax < viewMax) {
            offset[axis] = viewMax - contentMax;
        }
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    const RectTransform* viewport = Viewport();
    if (!viewport || !m_Content) {
        return Vector2(0.0f);
    }
    const Rect view = viewport->LocalRect();
    const Rect content = ContentBounds();
    Vector2 position{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        if (room <= 0.0f) {
            // Without room the division would fail or flip its sign, so the position is 1 if the
            // content starts before the view and 0 otherwise.
            position[axis] = view.Min()[axis] > content.Min()[axis] ? 1.0f : 0.0f;
            continue;
        }
        // With a view from 0 to 100 and content from -50 to 150, the room is 100 and the position
        // 0.5. The result is not clamped: content pulled past an edge gives less than 0 or more
        // than 1.
        position[axis] = (view.Min()[axis] - content.Min()[axis]) / room;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const RectTransform* viewport = Viewport();
    if (!viewport || !m_Content) {
        return;
    }
    const Rect view = viewport->LocalRect();
    const Rect content = ContentBounds();
    Vector2 delta{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        if (room <= 0.0f) {
            continue;
        }
        // The reverse of NormalizedPosition: with a room of 100 and a view starting at 0, a
        // position of 0.25 puts the content's start at -25.
        const float wantedMin = view.Min()[axis] - std::clamp(position[axis], 0.0f, 1.0f) * room;
        delta[axis] = wantedMin - content.Min()[axis];
    }
    MoveContentBy(delta);
    // A glide still under way would carry the content off the place just set.
    m_Velocity = Vector2(0.0f);
    TellValueChanged();
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollRect::MoveContentBy(Vector2 viewportDelta) {
    RectTransform* content = m_Content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport || viewportDelta == Vector2(0.0f)) {
        return;
    }
    const Transform& view = viewport->GetTransform();
    // Subtracting the transformed origin takes out the viewport's own position and leaves its
    // rotation and scale: at a scale of 2, a step of 10 becomes 20 in the world.
    const Vector3 worldDelta = view.PointToWorld({viewportDelta, 0.0f}) - view.PointToWorld(Vector3(0.0f));
    content->GetTransform().Move(worldDelta);
}

std::optional<Vector2> ScrollRect::PointerInViewport(Vector2 screenPosition) const {
    const RectTransform* viewport = Viewport();
    return viewport ? viewport->ScreenPointToLocal(screenPosition) : std::nullopt;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    const std::optional<Vector2> pointer = PointerInViewport(data.position);
    if (!pointer || !m_Content) {
        return;
    }
    m_IsDragging = true;
    m_Velocity = Vector2(0.0f);
    // OnDrag measures from these starting points rather than adding up steps. The rubber
    // resistance therefore applies once to the whole pull, and the content comes back as the
    // finger does.
    m_PointerStart = *pointer;
    m_ContentStart = ContentBounds().Min();
    // Gives the first speed measurement a fresh base, not a place from before the drag.
    m_LastContentPosition = m_ContentStart;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const std::optional<Vector2> pointer = PointerInViewport(data.position);
    if (!m_IsDragging || !pointer) {
        return;
    }
    Vector2 wanted = m_ContentStart + (*pointer - m_PointerStart);
    const Vector2 current = ContentBounds().Min();
    if (!m_Horizontal) {
        // A locked axis keeps its present place, so the move below is zero along it.
        wanted.x = current.x;
    }
    if (!m_Vertical) {
        wanted.y = current.y;
    }
    const Vector2 offset = CalculateOffset(wanted - current);
    const Vector2 viewSize = Viewport()->LocalRect().Size();
    if (m_MovementType == eMovementType::Clamped) {
        wanted += offset;
    } else if (m_MovementType == eMovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The offset alone would put the content on the edge; the rubber part gives some
                // of the pull back. In a view of 100, content wanted 100 past the lower edge has
                // an offset of -100, moves back by about 64.5 and stays 35.5 past it.
                wanted[axis] += offset[axis] - RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    MoveContentBy(wanted - current);
    TellValueChanged();
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    m_IsDragging = false;
}

// While dragging it only measures, since OnDrag moves the content. Otherwise each axis either
// springs back or glides, and the combined move is made in one go.
void ScrollRect::OnLateUpdate() {
    if (!m_Content) {
        return;
    }
    const float delta = Time::UnscaledDelta();
    const Vector2 position = ContentBounds().Min();
    if (m_IsDragging) {
        if (m_Inertia && delta > 0.0f) {
            const Vector2 measured = (position - m_LastContentPosition) / delta;
            // Blends towards the measured speed to smooth out uneven finger steps: a delta of 0.02
            // takes a fifth of the difference. The limit of 1 keeps a long frame from overshooting
            // the measurement.
            m_Velocity += (measured - m_Velocity) * std::min(1.0f, delta * VELOCITY_FOLLOW);
        }
        m_LastContentPosition = position;
        return;
    }
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    Vector2 move{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (m_MovementType == eMovementType::Elastic && offset[axis] != 0.0f) {
            // Springs back over about the elasticity's time; the last step lands on the edge.
            const float share = m_Elasticity > 0.0f ? std::min(1.0f, delta / m_Elasticity) : 1.0f;
            // With an elasticity of 0.1 and a delta of 0.02, a gap of 50 shrinks to 40 and then to
            // 32. Shares alone would only near the edge, so a gap below the rest distance is
            // closed whole.
            move[axis] = std::abs(offset[axis]) < REST_DISTANCE ? offset[axis] : offset[axis] * share;
            // The spring takes over from the glide, which must not go on once the edge is reached.
            m_Velocity[axis] = 0.0f;
        } else if (m_Inertia) {
            // The rate is the share of speed left after a delta of 1 in total: at 0.135, a speed
            // of 1000 falls to 135. The power makes this the same for many short frames as for a
            // few long ones.
            m_Velocity[axis] *= std::pow(m_DecelerationRate, delta);
            if (std::abs(m_Velocity[axis]) < REST_SPEED) {
                m_Velocity[axis] = 0.0f;
            }
            move[axis] = m_Velocity[axis] * delta;
        } else {
            m_Velocity[axis] = 0.0f;
        }
    }
    if (m_MovementType == eMovementType::Clamped) {
        // Corrects the move before it is made, so a glide stops on the edge. With no glide, it
        // also brings content lying outside back in one step.
        move += CalculateOffset(move);
    }
    if (move != Vector2(0.0f)) {
        MoveContentBy(move);
        TellValueChanged();
    }
    m_LastContentPosition = ContentBounds().Min();
}

void ScrollRect::TellValueChanged() {
    // Comes before the comparison because the share in sight can change while the position stays
    // the same.
    UpdateScrollBars();
    const Vector2 value = NormalizedPosition();
    if (value == m_LastValue) {
        return;
    }
    // Stored before the handlers run, so one that sets the same position again does not start
    // another round.
    m_LastValue = value;
    // Handlers run from a copy, so they may add or remove subscriptions meanwhile. One removed
    // during the round is still called in it.
    const std::vector<Callback<Vector2>> handlers = onValueChanged;
    for (const Callback<Vector2>& handler : handlers) {
        if (handler) {
            handler(value);
        }
    }
}
