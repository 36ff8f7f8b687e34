/*
 * Names the mixing set-up's anchors for the scene loader; the two tool anchors are required, the
 * bowl's is not.
 */
#include "steps_preparation/mixing/mixing_scene_setup.h"

#include "engine/scene/fields.h"

void MixingSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_BowlAnchor", m_BowlAnchor);
    fields.Add("m_MixToolStartAnchor", m_MixToolStartAnchor, Required);
    fields.Add("m_MixToolFadeAnchor", m_MixToolFadeAnchor, Required);
    fields.Add("m_MoveBowlIntoScene", m_MoveBowlIntoScene);
}
