/*
 * Finds the nearest other control in a given direction, or in any. The four named searches lead to
 * the directional one, which takes the facing edge from QuadrantOf and passes it to the wedge
 * test. That test and the undirected search share a single scan and differ only in the predicate
 * they give it. Nothing is stored between calls, and a null result means that no candidate
 * qualified.
 */
#include "input_ui/canvas/navigation/selectable_extensions.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <cmath>
#include <limits>

namespace OrvikStudios::OrvikUI::SelectableExtensions {

namespace {

// Limits on either side of the direction: 90 keeps the half-plane ahead of the centre, and 45 is
// how far the rays from the edge's corners lean outwards.
constexpr float AHEAD_DEGREES = 90.0f;
constexpr float WEDGE_DEGREES = 45.0f;

// Depth is dropped, so that controls at different z compare by their place in the plane alone.
Vector2 FlatPosition(const Selectable& selectable) {
    return Vector2(selectable.GetTransform().Position());
}

bool IsCandidate(const Selectable& selectable, const Selectable* candidate) {
    // The null test has to stay first, since the later terms dereference the candidate.
    return candidate && candidate != &selectable && candidate->Owner().IsActiveInHierarchy() &&
           candidate->GetNavigation().mode != Navigation::eMode::None;
}

/// The nearest of the candidates that can take the focus and that `inReach` lets through; the first of equals.
template <class InReach>
Selectable* NearestCandidate(const Selectable& selectable, const std::vector<Selectable*>& candidates,
                             InReach inReach) {
    const Vector2 from = FlatPosition(selectable);
    Selectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Selectable* candidate : candidates) {
        if (!IsCandidate(selectable, candidate) || !inReach(*candidate)) {
            continue;
        }
        const float distance = glm::distance(FlatPosition(*candidate), from);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

// The cosine gives the size of the angle and the cross product its side. From (0, 1) to (1, 1) the
// angle is 45 degrees and the cross product 0 * 1 - 1 * 1 = -1, so the result is +45, clockwise. A
// vector without length gives 0, so a candidate exactly on a corner passes that corner's limit.
float GetSignedAngle(Vector3 from, Vector3 to) {
    const Vector2 a{from};
    const Vector2 b{to};
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 0.0f) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    const float degrees = glm::degrees(std::acos(cosine));
    const float crossZ = a.x * b.y - a.y * b.x;
    return crossZ < 0.0f ? degrees : -degrees;
}

sQuadrantInfo QuadrantOf(const Selectable& selectable, eDirection direction) {
    std::array<Vector3, 4> corners{};
    if (const auto* rect = selectable.GetComponent<RectTransform>()) {
        corners = rect->WorldCorners();
    } else {
        // Without a rectangle the edge shrinks to a point, and both rays start at the object's
        // position.
        corners.fill(selectable.GetTransform().Position());
    }
    switch (direction) {
    case eDirection::UP:
        return {corners[TOP_LEFT_CORNER_INDEX], corners[TOP_RIGHT_CORNER_INDEX], {0, 1, 0}};
    case eDirection::DOWN:
        // Facing down, the left hand points to the right of the screen, hence the bottom right
        // corner comes first. In the other order the two rays would cross.
        return {corners[BOTTOM_RIGHT_CORNER_INDEX], corners[BOTTOM_LEFT_CORNER_INDEX], {0, -1, 0}};
    case eDirection::LEFT:
        return {corners[BOTTOM_LEFT_CORNER_INDEX], corners[TOP_LEFT_CORNER_INDEX], {-1, 0, 0}};
    default:
        return {corners[TOP_RIGHT_CORNER_INDEX], corners[BOTTOM_RIGHT_CORNER_INDEX], {1, 0, 0}};
    }
}

Selectable* FindNearestSelectableInQuadrant(const Selectable& selectable, const std::vector<Selectable*>& candidates,
                                            const sQuadrantInfo& quadrant) {
    const Vector3 from{FlatPosition(selectable), 0.0f};
    return NearestCandidate(selectable, candidates, [&](const Selectable& candidate) {
        const Vector3 at{FlatPosition(candidate), 0.0f};
        // Take an upper edge from (-50, 20) to (50, 20), a centre at (0, 0) and the direction up.
        // A candidate at (100, 80) lies about 40 degrees clockwise as seen from the right corner
        // and passes; one at (100, 60) lies about 51 degrees and is refused. The left corner
        // mirrors this with a negative limit.
        return std::abs(GetSignedAngle(quadrant.Direction, at - from)) <= AHEAD_DEGREES &&
               GetSignedAngle(quadrant.Direction, at - quadrant.LeftCorner) >= -WEDGE_DEGREES &&
               GetSignedAngle(quadrant.Direction, at - quadrant.RightCorner) <= WEDGE_DEGREES;
    });
}

Selectable* FindNearestSelectable(const Selectable& selectable, const std::vector<Selectable*>& candidates,
                                  eDirection direction) {
    switch (direction) {
    case eDirection::UP:
    case eDirection::DOWN:
    case eDirection::LEFT:
    case eDirection::RIGHT:
        return FindNearestSelectableInQuadrant(selectable, candidates, QuadrantOf(selectable, direction));
    default:
        return nullptr;
    }
}

Selectable* FindNearestSelectable(const Selectable& selectable, const std::vector<Selectable*>& candidates) {
    return NearestCandidate(selectable, candidates, [](const Selectable&) { return true; });
}

Selectable* FindSelectableOnUp(const Selectable& selectable, const std::vector<Selectable*>& candidates) {
    return FindNearestSelectable(selectable, candidates, eDirection::UP);
}

Selectable* FindSelectableOnDown(const Selectable& selectable, const std::vector<Selectable*>& candidates) {
    return FindNearestSelectable(selectable, candidates, eDirection::DOWN);
}

Selectable* FindSelectableOnLeft(const Selectable& selectable, const std::vector<Selectable*>& candidates) {
    return FindNearestSelectable(selectable, candidates, eDirection::LEFT);
}

Selectable* FindSelectableOnRight(const Selectable& selectable, const std::vector<Selectable*>& candidates) {
    return FindNearestSelectable(selectable, candidates, eDirection::RIGHT);
}

} // namespace OrvikStudios::OrvikUI::SelectableExtensions
