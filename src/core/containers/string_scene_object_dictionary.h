#pragma once

#include "core/containers/editable_serializable_dictionary.h"
#include "engine/scene/scene_object.h"

using StringSceneObjectPair = SerializableKeyValuePair<std::string, Ref<SceneObject>>;

/// Scene objects by name. No row is lost: one whose key is empty or taken gets its position added to the key.
class StringSceneObjectDictionary : public EditableSerializableDictionary<std::string, Ref<SceneObject>> {
public:
    void OnAfterLoad();
};
