/*
 * Registers OnEvent by name, so that a clip's event can find it.
 */
#include "recipe_engine/scene_helpers/animation_event_listener.h"

#include "engine/scene/fields.h"

void AnimationEventListener::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.AddMethod("OnEvent", this, &AnimationEventListener::OnEvent);
}
