#pragma once

#include "engine/scene/component.h"

/// Recolours a puppet's hair and skin from colour-ramp materials named after the puppet and the character.
class CharacterRebuilder : public Component {
public:
    static constexpr const char* SKIN_TONE_PATH = "Materials/Characters/SkinColorRamp/";
    static constexpr const char* HAIR_COLOR_RAMP_PATH = "Materials/Characters/HairColorRamp/";

    virtual void SetHairColor(SceneObject* puppet, const std::string& entityId);
    static void SetSkinTone(SceneObject* puppet, const std::string& entityId);

private:
    static void SetMaterial(SceneObject& puppet, std::string_view partName, const std::string& path);
};
