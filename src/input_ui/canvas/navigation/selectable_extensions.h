#pragma once

#include "engine/math/vectors.h"

#include <vector>

class Selectable;

namespace OrvikStudios::OrvikUI::SelectableExtensions {

constexpr int BOTTOM_LEFT_CORNER_INDEX = 0;
constexpr int TOP_LEFT_CORNER_INDEX = 1;
constexpr int TOP_RIGHT_CORNER_INDEX = 2;
constexpr int BOTTOM_RIGHT_CORNER_INDEX = 3;

enum class eDirection { UP, DOWN, LEFT, RIGHT };

/// The two corners of the edge that faces a direction, left and right as seen facing it, and the direction.
struct sQuadrantInfo {
    Vector3 LeftCorner{0.0f};
    Vector3 RightCorner{0.0f};
    Vector3 Direction{0.0f};
};

// A candidate is passed over when it is none, the selectable itself, inactive, or not navigable.
[[nodiscard]] Selectable* FindSelectableOnUp(const Selectable& selectable, const std::vector<Selectable*>& candidates);
[[nodiscard]] Selectable* FindSelectableOnDown(const Selectable& selectable,
                                               const std::vector<Selectable*>& candidates);
[[nodiscard]] Selectable* FindSelectableOnLeft(const Selectable& selectable,
                                               const std::vector<Selectable*>& candidates);
[[nodiscard]] Selectable* FindSelectableOnRight(const Selectable& selectable,
                                                const std::vector<Selectable*>& candidates);
[[nodiscard]] Selectable* FindNearestSelectable(const Selectable& selectable,
                                                const std::vector<Selectable*>& candidates, eDirection direction);
/// In any direction.
[[nodiscard]] Selectable* FindNearestSelectable(const Selectable& selectable,
                                                const std::vector<Selectable*>& candidates);
/// Ahead of the selectable's centre, within rays that leave the facing edge's corners at 45 degrees outwards.
[[nodiscard]] Selectable* FindNearestSelectableInQuadrant(const Selectable& selectable,
                                                          const std::vector<Selectable*>& candidates,
                                                          const sQuadrantInfo& quadrant);
/// In degrees, positive when `to` lies clockwise of `from`; exactly opposite gives -180.
[[nodiscard]] float GetSignedAngle(Vector3 from, Vector3 to);
[[nodiscard]] sQuadrantInfo QuadrantOf(const Selectable& selectable, eDirection direction);

} // namespace OrvikStudios::OrvikUI::SelectableExtensions
