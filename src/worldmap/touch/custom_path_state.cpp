#include "worldmap/touch/custom_path_state.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "input_ui/touch/touch_event.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/path/path.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"
#include "worldmap_inhabitants/wishes/gps_arrow.h"

#include <limits>

namespace {

/// How far inside a stop zone's edges a walk led into it ends, so that the walker stands in it and not on its rim.
constexpr float ZONE_INSET = 30.0f;
/// The spacing of the places in a stop zone tried as the end of a walk when the one nearest the finger is solid.
constexpr float ZONE_SEARCH_STEP = 25.0f;
/// How far the map may scroll under a finger come into the side band before it counts as scrolling the map on: a
/// child who ends her path on a booth there lifts while the ground has hardly moved.
constexpr float BRIEF_SCROLL = 30.0f;
/// How far the map scrolls under a finger that draws no further before it counts as resting on what it drew to. A
/// finger that still moves draws on each time the ground under it has moved by the drag threshold (30).
constexpr float RESTING_SCROLL = 40.0f;

std::vector<MiniGameEntity*> Booths() {
    std::vector<MiniGameEntity*> booths;
    if (EntityManager::Instance() != nullptr) {
        booths = EntityManager::Instance()->GetEntitiesOfType<MiniGameEntity>();
    }
    std::erase_if(booths, [](const MiniGameEntity* booth) { return booth->GetStopZone() == nullptr; });
    return booths;
}

MiniGameEntity* BoothWithEntranceNear(Vector2 point) {
    for (MiniGameEntity* booth : Booths()) {
        if (booth->IsNearEntrance(point)) {
            return booth;
        }
    }
    return nullptr;
}

/// The booth whose picture the point lies on, the one in front where two overlap.
MiniGameEntity* BoothPicturedAt(Vector2 point) {
    MiniGameEntity* front = nullptr;
    for (MiniGameEntity* booth : Booths()) {
        // Lower on the map is nearer, and drawn in front.
        if (booth->IsPicturedAt(point) &&
            (front == nullptr || booth->GetTransform().Position().z < front->GetTransform().Position().z)) {
            front = booth;
        }
    }
    return front;
}

/// The booth whose picture the point lies on; else the one whose entrance it lies near.
MiniGameEntity* BoothMeantAt(Vector2 point) {
    MiniGameEntity* pictured = BoothPicturedAt(point);
    return pictured != nullptr ? pictured : BoothWithEntranceNear(point);
}

bool IsWalkableIn(const Collider2D& zone, Vector2 spot) {
    return zone.Contains(spot) && Path::IsPositionWalkable(WithZ(spot, 0.0f));
}

/// The walkable place in the zone, a little inside its edges, nearest to the point; none when all of it is solid.
std::optional<Vector2> SpotInZone(const Collider2D& zone, Vector2 point) {
    const Rect outline = zone.WorldRect();
    const Vector2 inset = glm::min(Vector2(ZONE_INSET), outline.Size() / 2.0f);
    const Vector2 low = outline.Min() + inset;
    const Vector2 high = outline.Max() - inset;
    const Vector2 nearest = glm::clamp(point, low, high);
    if (IsWalkableIn(zone, nearest)) {
        return nearest;
    }
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (float x = low.x; x <= high.x; x += ZONE_SEARCH_STEP) {
        for (float y = low.y; y <= high.y; y += ZONE_SEARCH_STEP) {
            const Vector2 spot(x, y);
            if (const float distance = glm::distance(spot, point);
                distance < bestDistance && IsWalkableIn(zone, spot)) {
                best = spot;
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace

void CustomPathState::Describe(Fields& fields) {
    PathState::Describe(fields);
    fields.Add("m_GPSArrow", m_GPSArrow);
}

void CustomPathState::OnTouchMove(const TouchEvent& touchEvent) {
    PathState::OnTouchMove(touchEvent);
    if (m_GPSArrow) {
        m_GPSArrow->UpdateScreenCenterPosition();
    }
}

void CustomPathState::OnTouchEnded(const TouchEvent& touchEvent) {
    PathState::OnTouchEnded(touchEvent);
    const Vector2 underFinger = MapCamera().ScreenToWorld(touchEvent.position);
    if (!HasScrolledMap() || !IsInSideScrollZone(touchEvent.position)) {
        LeadIntoBoothAt(underFinger);
    } else if (const MiniGameEntity* drawnOnto = BoothPicturedAt(DrawnToward());
               drawnOnto != nullptr && drawnOnto == BoothPicturedAt(underFinger)) {
        // The side band is a fifth of the screen: a child who draws onto a booth that stands in it has the map slide
        // under her finger before she lifts it, still on the booth she means.
        LeadIntoBoothAt(underFinger);
    } else if (ScrolledSinceEnteringBand() <= BRIEF_SCROLL || ScrolledSinceDrawn() >= RESTING_SCROLL) {
        // A finger that rests in the screen's side band, or has only just come there, means what it drew the path
        // to, and not what the map slides under it. One that sweeps on while the map scrolls leads the child beyond.
        LeadIntoBoothAt(DrawnToward());
    }
    if (m_GPSArrow) {
        m_GPSArrow->StopArrow();
    }
}

void CustomPathState::LeadIntoBoothAt(Vector2 fingerPosition) {
    // A young child lifts her finger anywhere on the booth she means, or a step short of its entrance: on its roof,
    // its counter, the ground behind it or beside its door. The walk would end where the finger is, or where the
    // solid ground stopped it, beside or behind the booth.
    const std::optional<Vector2> end = PathEnd();
    if (!end) {
        return;
    }
    const MiniGameEntity* booth = BoothMeantAt(fingerPosition);
    if (booth == nullptr) {
        booth = BoothWithEntranceNear(*end);
    }
    if (booth == nullptr) {
        return;
    }
    const auto* zone = booth->GetStopZone()->GetComponent<Collider2D>();
    if (zone == nullptr || zone->Contains(*end)) {
        return;
    }
    if (const std::optional<Vector2> spot = SpotInZone(*zone, fingerPosition)) {
        ExtendPathTo(*spot);
    }
}
