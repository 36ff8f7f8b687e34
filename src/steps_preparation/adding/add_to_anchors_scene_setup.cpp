/*
 * Adds the container's anchor to the fields that the base scene setup describes.
 */
#include "steps_preparation/adding/add_to_anchors_scene_setup.h"

#include "engine/scene/fields.h"

void AddToAnchorsSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_AnchorContainerAnchor", m_AnchorContainerAnchor);
}
