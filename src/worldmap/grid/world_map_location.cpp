/*
 * Adds the location's id to the fields that the base component describes.
 */
#include "worldmap/grid/world_map_location.h"

#include "engine/scene/fields.h"

void WorldMapLocation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_LocationID", m_LocationID);
}
