/*
 * Lists the setup's bowl and ingredient fields by name, after those of the base class.
 */
#include "steps_preparation/adding/add_ingredients_scene_setup.h"

#include "engine/scene/fields.h"

void AddIngredientsSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_BowlAnchor", m_BowlAnchor);
    fields.Add("m_SlideBowlInOut", m_SlideBowlInOut);
    fields.Add("m_IngredientAnchors", m_IngredientAnchors);
}
