/*
 * Switches the background object on or off on request and does nothing when none is set.
 */
#include "recipe_engine/recipes/scene_setup.h"

#include "engine/scene/fields.h"

void SceneSetup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Background", m_Background);
}

void SceneSetup::EnableBackground(bool isEnabled) {
    if (m_Background) {
        m_Background->SetActive(isEnabled);
    }
}
