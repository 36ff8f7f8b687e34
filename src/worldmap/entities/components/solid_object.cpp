/*
 * Describes a solid object's one setting, its part in the grid's bake.
 */
#include "worldmap/entities/components/solid_object.h"

#include "engine/scene/fields.h"

void SolidObject::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_DetectCollisionForGrid", m_DetectCollisionForGrid);
}
