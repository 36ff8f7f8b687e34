/*
 * Dresses a character from its saved outfit and picks, among a theme's pieces, the variants that
 * fit that character. Pieces are told apart by their names: a trailing initial, a "_child" suffix
 * or a "Streak" mark. SetupCharacter stores the entity id and streak colour, which SetAccessory's
 * filtering of hair and costume dresses then reads. InitHair and the colour methods instead take
 * the entity id as an argument and do not depend on that state.
 */
#include "activities_party/customization/character_customizer.h"

#include "core/colors/color_extensions.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/entity.h"
#include "worldmap/entities/walking/puppet_animation.h"
#include "worldmap_inhabitants/character_entity_data.h"
#include "worldmap_inhabitants/characters/character_manager.h"

#include <algorithm>
#include <ranges>

using CharacterCustomization::AccessoriesParts;

namespace {

constexpr const char* HAIR = CharacterEntityData::ENTITY_HAIR_CATEGORY_KEY;
constexpr const char* DRESS = CharacterEntityData::ENTITY_DRESS_CATEGORY_KEY;
constexpr const char* STREAK_COLOR = CharacterEntityData::ENTITY_STREAKS_COLOR_CATEGORY_KEY;
constexpr std::string_view STREAK_MARK = "Streak";
constexpr std::string_view CHILD_MARK = "_child";
constexpr std::string_view SKIN_MARK = "Common";
constexpr std::string_view RAMP_PROPERTY = "_RampTex";

CharacterEntityData::Outfit SavedOutfit(const std::string& entityId) {
    const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(entityId);
    // A character without a record gets an empty outfit, so callers need no null check.
    return record ? record->ComponentCategories() : CharacterEntityData::Outfit();
}

bool EndsWithInitial(std::string_view name, std::string_view entityId) {
    // The comparison is case-sensitive and uses just the first letter of the id. The empty check
    // comes first because front() on an empty view is undefined.
    return !entityId.empty() && name.ends_with(entityId.front());
}

bool IsVariantOf(std::string_view name, std::string_view entityId) {
    // For an id starting with "M", "Hair_M_child" is cut at its last underscore to "Hair_M" and
    // matches. The mark itself contains an underscore, so rfind finds one whenever the cut is
    // made.
    return EndsWithInitial(Strings::Contains(name, CHILD_MARK) ? name.substr(0, name.rfind('_')) : name, entityId);
}

void ColorStreak(SceneObject& streak, const std::string& colorText) {
    // On a puppet that has not been shown yet, the sprite has made neither renderer nor material.
    auto* sprite = streak.GetComponent<OrvikSprite>();
    if (sprite != nullptr && !sprite->GetMeshRenderer().SharedMaterial()) {
        sprite->Build();
    }
    for (Renderer* renderer : streak.GetComponents<Renderer>()) {
        if (Material* material = renderer->OwnMaterial()) {
            material->SetShader(Shader::Find(CharacterCustomizer::UNLIT_SHADER_KEY));
            material->SetMainColor(ColorExtensions::Parse(colorText));
        }
    }
}

/// Draws the puppet's pieces that have the mark in their names through the ramp, all with one material.
void ApplyRamp(PuppetAnimation& puppet, std::string_view mark, const std::string& rampPath) {
    const auto material = std::make_shared<Material>(Shader::Find(CharacterCustomizer::DEFAULT_COLOR_RAMP_NAME));
    const auto ramp = Assets::Load<Texture>(rampPath);
    if (!ramp) {
        // Such a child keeps the colours it was drawn with.
        return;
    }
    material->SetTexture(RAMP_PROPERTY, ramp);

    bool hasPicture = false;
    for (OrvikSprite* sprite : puppet.Owner().GetComponentsInChildren<OrvikSprite>(true)) {
        const std::string& name = sprite->Owner().Name();
        // Both marks are required; pieces without "_child" keep their own materials.
        if (!Strings::Contains(name, mark) || !Strings::Contains(name, CHILD_MARK)) {
            continue;
        }
        MeshRenderer& renderer = sprite->GetMeshRenderer();
        // The first piece that has a material lends its picture to the shared one, so all the
        // marked pieces must draw from the same texture. It is read before the piece's material is
        // replaced below.
        if (!hasPicture && renderer.SharedMaterial()) {
            material->SetMainTexture(renderer.SharedMaterial()->MainTexture());
            hasPicture = true;
        }
        renderer.SetSharedMaterial(material);
    }
}

} // namespace

AccessoriesParts CharacterCustomizer::SetAccessory(const std::string& theme, const std::string& accessory, bool) {
    // The flag passed by the caller is ignored; the base always gets true.
    AccessoriesParts parts = Customizer::SetAccessory(theme, accessory, true);
    // A dress belonging to a character's own theme is left whole; other dresses are narrowed down
    // to the wearer's variant.
    const bool isCostume = accessory == DRESS && !IsCharacterTheme(theme);
    for (const Ref<SceneObject>& part : parts) {
        if (part && accessory == HAIR) {
            SetHairSubTheme(*part);
        } else if (part && isCostume) {
            SetDressSubTheme(*part);
        }
    }
    // The list still includes the parts that were just switched off.
    return parts;
}

void CharacterCustomizer::SetupCharacter(const std::string& entityId) {
    // Set first, because the variant checks and IsCharacterTheme compare against it.
    m_CurrentEntityID = entityId;
    EnableAllAccessoriesForTheme(entityId, true);

    const CharacterEntityData::Outfit outfit = SavedOutfit(entityId);
    std::vector<sCharacterItems> items;
    for (const auto& [accessory, theme] : outfit) {
        if (!theme.empty()) {
            items.push_back({.Theme = theme, .Accessory = accessory});
        }
    }
    if (outfit.contains(STREAK_COLOR)) {
        // The colour must be known before the items are put on, since SetHairSubTheme hides
        // streaks while it is empty.
        m_StreakColor = outfit.at(STREAK_COLOR);
    }
    SetAccessories(items);
}

SceneObject* CharacterCustomizer::SetHairSubTheme(SceneObject& object) {
    const bool isStreak = Strings::Contains(object.Name(), STREAK_MARK);
    // A streak depends on the colour alone; its name is not checked against the character's
    // initial.
    const bool isWorn = isStreak ? !m_StreakColor.empty() : IsVariantOf(object.Name(), m_CurrentEntityID);
    object.SetActive(isWorn);
    if (isWorn && isStreak) {
        ColorStreak(object, m_StreakColor);
    }
    return isWorn ? &object : nullptr;
}

SceneObject* CharacterCustomizer::SetDressSubTheme(SceneObject& object) {
    // The second test catches names where the initial follows the child mark: "Dress_child_M" is
    // cut to "Dress_child" and fails the first test, but ends in "M". A matching piece keeps its
    // active state, unlike in SetHairSubTheme.
    if (IsVariantOf(object.Name(), m_CurrentEntityID) || EndsWithInitial(object.Name(), m_CurrentEntityID)) {
        return &object;
    }
    object.SetActive(false);
    return nullptr;
}

void CharacterCustomizer::InitColorRamp(const std::string& theme) {
    m_HairShader = Shader::Find(DEFAULT_COLOR_RAMP_NAME);
    if (!m_HairShader) {
        Log::Info("Could not find shader : {}", DEFAULT_COLOR_RAMP_NAME);
        return;
    }
    m_HairRampTexture = Assets::Load<Texture>(HAIR_COLOR_RAMP_PATH + theme);
    // A missing ramp is just logged; the shader stays set and the texture null.
    if (!m_HairRampTexture) {
        Log::Info("Could not find ColorRamp : {}{}", HAIR_COLOR_RAMP_PATH, theme);
    }
}

void CharacterCustomizer::SetSkinTone(PuppetAnimation* puppet, const std::string& entityId) {
    if (puppet != nullptr) {
        ApplyRamp(*puppet, SKIN_MARK, SKIN_TONE_PATH + entityId);
    }
}

void CharacterCustomizer::SetHairColor(PuppetAnimation* puppet, const std::string& entityId) {
    if (puppet != nullptr) {
        // The hair category key doubles as the mark looked for in the piece names.
        ApplyRamp(*puppet, HAIR, HAIR_COLOR_RAMP_PATH + entityId);
    }
}

void CharacterCustomizer::InitHair(const std::string& entityId) {
    const CharacterEntityData::Outfit outfit = SavedOutfit(entityId);
    // Without a saved hair choice the character wears the hair of its own theme.
    const std::string theme = outfit.contains(HAIR) ? outfit.at(HAIR) : entityId;
    for (const Ref<SceneObject>& part : CharacterData().GetAllSceneObjectsForAccessories(theme, HAIR)) {
        if (!part) {
            continue;
        }
        const std::string& name = part->Name();
        const bool isOwn = IsVariantOf(name, entityId);
        // A piece that already matches by initial is not treated as a streak and stays uncoloured.
        // Here a streak must also carry the theme in its name, which SetHairSubTheme does not ask.
        const bool isStreak = !isOwn && outfit.contains(STREAK_COLOR) && Strings::Contains(name, STREAK_MARK) &&
                              Strings::Contains(name, theme);
        part->SetActive(isOwn || isStreak);
        if (isStreak) {
            ColorStreak(*part, outfit.at(STREAK_COLOR));
        }
    }
}

bool CharacterCustomizer::IsCharacterTheme(const std::string& theme) const {
    // The character being dressed counts even when it is in neither the loaded cast nor the saved
    // records.
    if (theme == m_CurrentEntityID) {
        return true;
    }
    if (!CharacterManager::IsInstanceNull()) {
        const auto& characters = CharacterManager::Instance().GetCharacterEntities();
        return std::ranges::any_of(
            characters, [&](const Ref<Entity>& character) { return character && character->EntityID() == theme; });
    }
    // Before the cast is loaded, the saved characters stand in for it.
    const auto characters = DataManager::Instance().GetPersistentDataKeysOfType<CharacterEntityData>();
    return std::ranges::find(characters, theme) != characters.end();
}

void MapCharacterCustomizer::DestroyUnusedItemsAndSelf() {
    const AccessoriesParts parts = CharacterData().GetAllSceneObjects();
    for (const Ref<SceneObject>& part : parts | std::views::reverse) {
        // IsActiveSelf asks for the part's own switch, so a part that is on itself is kept. The
        // walk goes over a local copy of the list, from its end to its start.
        if (part && !part->IsActiveSelf()) {
            DestroyNow(part.Get());
        }
    }
}
