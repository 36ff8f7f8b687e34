#include "worldmap_inhabitants/wishes/wish_bubble_framing.h"

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/screen/world_map_view.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/wishes/custom_wish_bubble.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* ROOT = "Root";
/// The screen's height in pixels at which the margin is given.
constexpr float REFERENCE_HEIGHT = 768.0f;
/// Below this scale the growing bubble is too small to be seen moving.
constexpr float UNSEEN_SCALE = 0.05f;

Rect Shifted(const Rect& rect, Vector2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

Rect Inflated(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2.0f * margin, rect.height + 2.0f * margin};
}

/// The shift that brings the span [low, high] inside [min, max]; a span wider than that keeps its low end in.
float IntoSpan(float low, float high, float min, float max) {
    if (low < min) {
        return min - low;
    }
    if (high > max) {
        return std::max(max - high, min - low);
    }
    return 0.0f;
}

bool Inside(const Rect& rect, const Rect& screen) {
    constexpr float TOLERANCE = 0.5f;
    return rect.x >= screen.x - TOLERANCE && rect.y >= screen.y - TOLERANCE &&
           rect.Max().x <= screen.Max().x + TOLERANCE && rect.Max().y <= screen.Max().y + TOLERANCE;
}

Rect ScreenRectOf(const Camera& camera, const Rect& world) {
    const Vector3 low = camera.WorldToScreen(Vector3(world.Min(), 0.0f));
    const Vector3 high = camera.WorldToScreen(Vector3(world.Max(), 0.0f));
    return Rect::FromCorners(glm::min(Vector2(low), Vector2(high)), glm::max(Vector2(low), Vector2(high)));
}

} // namespace

void WishBubbleFraming::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Bubble", m_Bubble);
    fields.Add("m_Area", m_Area);
    fields.Add("m_Margin", m_Margin);
}

void WishBubbleFraming::OnCreate() {
    Component::OnCreate();
    if (!m_Bubble) {
        m_Bubble = Owner().GetComponent<CustomWishBubble>();
    }
}

Vector2 WishBubbleFraming::FitOffset(const Rect& bubble, const Rect& screen, const std::vector<Rect>& controls) {
    // A bubble strays no farther than its own size from its child: one whose child is off the screen, as while the
    // camera still comes back to her, goes with her instead of standing at the edge by whatever is there.
    const float intoHeight = IntoSpan(bubble.y, bubble.Max().y, screen.y, screen.Max().y);
    Vector2 offset{0.0f, std::clamp(intoHeight, -bubble.height, bubble.height)};
    // Brought down from the top, it moves out beside the head that it would otherwise cover.
    if (offset.y < 0.0f) {
        offset.x = std::min(-offset.y, bubble.width / 2.0f);
    }
    offset.x += std::clamp(IntoSpan(bubble.x + offset.x, bubble.Max().x + offset.x, screen.x, screen.Max().x),
                           -bubble.width, bubble.width);
    for (const Rect& control : controls) {
        const Rect placed = Shifted(bubble, offset);
        if (!placed.Overlaps(control)) {
            continue;
        }
        const std::array<Vector2, 4> ways{
            Vector2{control.x - placed.Max().x, 0.0f}, Vector2{control.Max().x - placed.x, 0.0f},
            Vector2{0.0f, control.y - placed.Max().y}, Vector2{0.0f, control.Max().y - placed.y}};
        std::optional<Vector2> shortest;
        for (const Vector2& way : ways) {
            if (!Inside(Shifted(placed, way), screen)) {
                continue;
            }
            if (!shortest || std::abs(way.x + way.y) < std::abs(shortest->x + shortest->y)) {
                shortest = way;
            }
        }
        // Below the control there is always room on any screen a child plays on.
        offset += shortest.value_or(ways[2]);
    }
    return offset;
}

Vector2 WishBubbleFraming::ClearOfFaces(const Rect& bubble, Vector2 offset, const Rect& screen,
                                        const std::vector<Rect>& controls, const std::vector<Rect>& faces) {
    const auto isFree = [&](Vector2 shift) {
        const Rect placed = Shifted(bubble, offset + shift);
        const auto covers = [&](const Rect& area) { return placed.Overlaps(area); };
        return Inside(placed, screen) && std::none_of(controls.begin(), controls.end(), covers) &&
               std::none_of(faces.begin(), faces.end(), covers);
    };
    if (isFree({})) {
        return offset;
    }
    const Rect placed = Shifted(bubble, offset);
    std::optional<Vector2> nearest;
    for (const Rect& face : faces) {
        if (!placed.Overlaps(face)) {
            continue;
        }
        const std::array<Vector2, 4> ways{
            Vector2{face.x - placed.Max().x, 0.0f}, Vector2{face.Max().x - placed.x, 0.0f},
            Vector2{0.0f, face.y - placed.Max().y}, Vector2{0.0f, face.Max().y - placed.y}};
        for (const Vector2& way : ways) {
            if (isFree(way) && (!nearest || glm::length(way) < glm::length(*nearest))) {
                nearest = way;
            }
        }
    }
    return offset + nearest.value_or(Vector2{});
}

std::vector<Rect> WishBubbleFraming::OtherFaces(const Camera& camera) const {
    std::vector<Rect> faces;
    const Entity* owner = m_Bubble ? m_Bubble->TargetEntity().Get() : nullptr;
    if (CharacterManager::IsInstanceNull()) {
        return faces;
    }
    for (const CharacterEntity* character : CharacterManager::Instance().Characters()) {
        // Not its own child's: moved off a friend's face, the bubble stays beside hers, where it is seen as her wish.
        if (character == owner || !character->Owner().IsActiveInHierarchy() || character->IsEntityBusy()) {
            continue;
        }
        const Vector2 feet = character->GetTransform().Position();
        faces.push_back(ScreenRectOf(camera, Shifted(FACE_AREA, feet)));
    }
    return faces;
}

Transform* WishBubbleFraming::BubbleRoot() const {
    SceneObject* body = m_Bubble ? m_Bubble->CurrentWishBubble() : nullptr;
    SceneObject* root = body != nullptr ? body->FindChild(ROOT) : nullptr;
    return root != nullptr ? &root->GetTransform() : nullptr;
}

Vector2 WishBubbleFraming::WantedOffset() const {
    const Ref<WorldMap::Camera::CameraManager> manager = WorldMap::Camera::CameraManager::Instance();
    if (!manager || m_Area.width <= 0.0f || m_Area.height <= 0.0f) {
        return {};
    }
    const Camera& camera = manager->Camera();
    const Transform& transform = GetTransform();
    const Vector2 scale = glm::abs(Vector2(transform.WorldScale()));
    const Vector2 origin = transform.Position();
    const Rect world{origin.x + m_Area.x * scale.x, origin.y + m_Area.y * scale.y, m_Area.width * scale.x,
                     m_Area.height * scale.y};
    const Rect screen = camera.PixelRect();
    const float margin = m_Margin * screen.height / REFERENCE_HEIGHT;
    std::vector<Rect> controls;
    if (const WorldMapView* view = WorldMapView::Find()) {
        for (const Rect& control : view->ControlScreenAreas()) {
            controls.push_back(Inflated(control, margin));
        }
    }
    const Rect bubble = ScreenRectOf(camera, world);
    const Rect inner = Inflated(screen, -margin);
    const Vector2 pixels =
        ClearOfFaces(bubble, FitOffset(bubble, inner, controls), inner, controls, OtherFaces(camera));
    const float pixelsPerUnit = screen.height / (2.0f * camera.OrthographicSize());
    if (pixelsPerUnit <= 0.0f || scale.x <= 0.0f || scale.y <= 0.0f) {
        return {};
    }
    return pixels / pixelsPerUnit / scale;
}

void WishBubbleFraming::OnLateUpdate() {
    Transform* root = BubbleRoot();
    if (root == nullptr) {
        return;
    }
    // The burst flies to the heart meter from where the bubble was placed, so it leaves from its own spot.
    if (m_Bubble->IsPlayingExplosion()) {
        m_Offset = {};
    } else if (m_Bubble->IsShown()) {
        // Still too small to be seen, it starts out where it belongs; grown, it follows its child smoothly.
        const Vector2 wanted = WantedOffset();
        const bool isUnseen = std::abs(root->LocalScale().x) < UNSEEN_SCALE;
        m_Offset = isUnseen ? wanted : Math::Lerp(m_Offset, wanted, FOLLOW_RATE * Time::Delta());
    }
    const Vector3 local = root->LocalPosition();
    root->SetLocalPosition({m_Offset.x, m_Offset.y, local.z});
}
