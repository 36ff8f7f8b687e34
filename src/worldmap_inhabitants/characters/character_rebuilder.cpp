/*
 * Swaps the hair or skin material of a puppet for one loaded by path. The path is the folder, the
 * puppet's name, "_" and the character's id, so a puppet named "Side" and the id "Mia" give a hair
 * path ending in "HairColorRamp/Side_Mia". Renaming a puppet therefore changes which material is
 * looked up.
 */
#include "worldmap_inhabitants/characters/character_rebuilder.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "flow/minigames/generic_functions.h"
#include "flow/presentation/sprites/orvik_sprite.h"

namespace {

constexpr const char* HAIR_PART = "Hair";
constexpr const char* SKIN_PART = "Common";

} // namespace

void CharacterRebuilder::SetHairColor(SceneObject* puppet, const std::string& entityId) {
    if (puppet != nullptr) {
        SetMaterial(*puppet, HAIR_PART, HAIR_COLOR_RAMP_PATH + puppet->Name() + "_" + entityId);
    }
}

void CharacterRebuilder::SetSkinTone(SceneObject* puppet, const std::string& entityId) {
    if (puppet != nullptr) {
        SetMaterial(*puppet, SKIN_PART, SKIN_TONE_PATH + puppet->Name() + "_" + entityId);
    }
}

void CharacterRebuilder::SetMaterial(SceneObject& puppet, std::string_view partName, const std::string& path) {
    std::vector<SceneObject*> parts;
    GenericFunctions::FindChildByName(puppet, parts, partName);
    const auto material = Assets::Load<Material>(path);
    for (SceneObject* part : parts) {
        // A part qualifies only with both an OrvikSprite and a Renderer; other children that carry
        // the same name keep their material.
        if (part->GetComponent<OrvikSprite>() == nullptr) {
            continue;
        }
        if (auto* renderer = part->GetComponent<Renderer>()) {
            renderer->SetSharedMaterial(material);
        }
    }
}
