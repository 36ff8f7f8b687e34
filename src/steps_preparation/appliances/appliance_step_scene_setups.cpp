/*
 * Lists each setup's anchor, and the side from which the blender base comes, as named fields; the
 * base class describes its own fields first in each override.
 */
#include "steps_preparation/appliances/appliance_step_scene_setups.h"

#include "engine/scene/fields.h"

void ApplianceSelectionSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_ApplianceAnchor", m_ApplianceAnchor);
}

void BlendSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_BowlAnchor", m_BowlAnchor);
    fields.Add("m_MoveBlenderBaseFromLeftSide", m_MoveBlenderBaseFromLeftSide);
}

void BakingConventionnalSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_ToolAnchor", m_ToolAnchor);
}
