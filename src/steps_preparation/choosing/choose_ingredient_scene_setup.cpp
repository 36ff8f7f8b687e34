/*
 * Exposes the anchors for the offered ingredients and the bowl as fields under their names.
 */
#include "steps_preparation/choosing/choose_ingredient_scene_setup.h"

#include "engine/scene/fields.h"

void ChooseIngredientSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_IngredientAnchors", m_IngredientAnchors);
    fields.Add("m_BowlAnchor", m_BowlAnchor);
}
