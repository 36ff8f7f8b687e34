#pragma once

class Collider;
class RecipeItem;

/// Fits an item into an appliance's space by the box of its child "DraggingZone", and stands it on the space's floor.
namespace ApplianceItemFitting {

/// The share of the space that the item may fill.
inline constexpr float RESCALING_THRESHOLD = 0.9f;

enum class eRule {
    /// Width and height may each shrink it; the stronger shrink wins.
    SMALLER_OF_BOTH,
    /// Only when it is not too wide does its height count.
    WIDTH_FIRST,
};

/// Nothing without a dragging zone, or when the item fits already.
void Rescale(RecipeItem& item, const Collider& space, eRule rule);

} // namespace ApplianceItemFitting
