/*
 * Adds an entity's position to its record as one text for each axis, written and read in the
 * invariant format.
 */
#include "worldmap/entities/entity_data.h"

#include "core/text/invariant.h"
#include "worldmap/entities/entity.h"

#include <algorithm>
#include <array>

namespace {

// The order must match the axis index of Vector3. The texts are keys in saved records, so a
// renamed one would leave the old coordinate unread.
constexpr std::array<std::string_view, 3> POSITION_KEYS = {"EntityPosition_X", "EntityPosition_Y", "EntityPosition_Z"};

/// Some devices have written their coordinates with a decimal comma.
float ParseCoordinate(std::string text) {
    // Turns "12,5" into "12.5" before the invariant parse.
    std::ranges::replace(text, ',', '.');
    return Invariant::ParseFloat(text, Invariant::NumberStyle::FLOAT);
}

} // namespace

void EntityData::SaveAttributes(LooseTable& attributes) const {
    ObjectData::SaveAttributes(attributes);
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        attributes.Set(POSITION_KEYS[axis], Invariant::ToString(m_Position[axis]));
    }
}

void EntityData::LoadAttributes(const LooseTable& attributes) {
    ObjectData::LoadAttributes(attributes);
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // An axis that the record lacks keeps its present value instead of failing the load.
        if (attributes.Contains(POSITION_KEYS[axis])) {
            m_Position[axis] = ParseCoordinate(attributes.Get(POSITION_KEYS[axis]).ToString());
        }
    }
}

void EntityData::GetAttributesFromEntity(Entity& worldEntity) {
    SetID(worldEntity.EntityID());
    m_Position = worldEntity.GetTransform().Position();
}
