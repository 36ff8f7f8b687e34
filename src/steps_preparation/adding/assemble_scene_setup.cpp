/*
 * Adds the dessert's anchor to the fields that the base setup describes.
 */
#include "steps_preparation/adding/assemble_scene_setup.h"

#include "engine/scene/fields.h"

void AssembleSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_DessertAnchor", m_DessertAnchor);
}
