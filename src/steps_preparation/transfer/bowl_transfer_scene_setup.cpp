/*
 * Exposes the two bowl anchors as required fields, after those of the base setup.
 */
#include "steps_preparation/transfer/bowl_transfer_scene_setup.h"

#include "engine/scene/fields.h"

void BowlTransferSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_BowlFromAnchor", m_BowlFromAnchor, Required);
    fields.Add("m_BowlToAnchor", m_BowlToAnchor, Required);
}
