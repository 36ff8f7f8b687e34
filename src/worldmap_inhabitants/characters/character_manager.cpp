/*
 * Runs operations over the whole cast, such as loading, placing, stopping and saving. They walk
 * the list that Characters() builds from the stored references, so no loop here has to check for
 * empty entries. Opening a map switches the container on, then loads the characters that have a
 * spawn point; OnStart parks everyone out of view until they are positioned. Questions about beams
 * go through the booth each wish bubble points to, and questions about rewards through the
 * progression meters held by EntityManager.
 */
#include "worldmap_inhabitants/characters/character_manager.h"

#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "persistence/records/data_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/booths/beam.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"
#include "worldmap_inhabitants/wishes/custom_wish_bubble.h"

namespace {

// A character without a current state is in no state at all, so callers that spare walkers treat
// it as not walking.
bool IsIn(const CharacterEntity& character, eDynamicEntityStateId id) {
    const State* state = character.GetDynamicEntityContext().CurrentState();
    return state != nullptr && state->StateId() == id;
}

// Null when the bubble is missing or of another kind, or when its wish has no activity entity.
Entity* WishedBooth(const CharacterEntity& character) {
    const auto* bubble = dynamic_cast<CustomWishBubble*>(character.GetWishBubble());
    return bubble != nullptr ? bubble->ActivityEntity() : nullptr;
}

} // namespace

void CharacterManager::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.Add("m_EntitiesContainer", m_EntitiesContainer, Required);
    fields.Add("m_CharacterEntities", m_CharacterEntities);
}

void CharacterManager::Initialize() {
    SingletonComponent::Initialize();
    SetActivateCharacter(true);
}

// Matching is by name: the spawn object's name must equal the character's id. Empty spawn
// references are skipped. With two spawns of one name the character is loaded twice and the later
// position stays. A character without a match is not loaded here and keeps the spawn position it
// had.
void CharacterManager::Initialize(const std::vector<Ref<SceneObject>>& spawnsPositions) {
    Initialize();
    for (const Ref<SceneObject>& spawn : spawnsPositions) {
        if (!spawn) {
            continue;
        }
        for (CharacterEntity* character : Characters()) {
            if (character->EntityID() == spawn->Name()) {
                character->Load();
                character->SetSpawnPosition(spawn->GetTransform().Position());
            }
        }
    }
}

// Switches the cast through its parent object, so it reaches only characters placed under the
// container, which SetCharacterParent sees to.
void CharacterManager::SetActivateCharacter(bool isActif) {
    m_EntitiesContainer->SetActive(isActif);
}

void CharacterManager::SetCharacterParent() {
    for (CharacterEntity* character : Characters()) {
        character->Owner().SetParent(m_EntitiesContainer.Get());
    }
}

void CharacterManager::StopAllCharacters() {
    for (CharacterEntity* character : Characters()) {
        character->StopMovement();
    }
}

void CharacterManager::HideAllWishBubble() {
    for (CharacterEntity* character : Characters()) {
        character->HideCurrentWish(true);
    }
}

void CharacterManager::SetAllCharactersState(eDynamicEntityStateId state) {
    for (CharacterEntity* character : Characters()) {
        character->GetDynamicEntityContext().SetCurrentState(state);
    }
}

CharacterEntity* CharacterManager::GetCharacterByID(std::string_view entityID) const {
    for (CharacterEntity* character : Characters()) {
        if (character->EntityID() == entityID) {
            return character;
        }
    }
    return nullptr;
}

void CharacterManager::PositionCharacters() {
    for (CharacterEntity* character : Characters()) {
        // Moving a walker would tear it off the path it is following.
        if (!IsIn(*character, eDynamicEntityStateId::WALK_STATE)) {
            character->PositionCharacter();
        }
    }
}

void CharacterManager::PositionCharactersOffScreen() {
    for (CharacterEntity* character : Characters()) {
        character->GetTransform().SetPosition({0.0f, CharacterEntity::CHARACTER_LOADING_POSITION, 0.0f});
    }
}

void CharacterManager::StopRelatedMiniGameBeam(Entity& entity) {
    const auto* character = dynamic_cast<CharacterEntity*>(&entity);
    // A missing bubble, a wish without a booth, or an activity that is not a MiniGameEntity all
    // end as null here, and no beam is touched.
    auto* booth = character != nullptr ? dynamic_cast<MiniGameEntity*>(WishedBooth(*character)) : nullptr;
    if (booth == nullptr) {
        return;
    }
    // If A and B both head for one booth and A stops, B still counts and the beam stays; when B
    // stops with nobody else on the way, it goes out.
    if (!IsAnotherCharacterWalkWithSameWish(entity, *booth)) {
        booth->GetBeam()->Hide();
    }
}

void CharacterManager::SetAllPreviousState() {
    for (CharacterEntity* character : Characters()) {
        if (!IsIn(*character, eDynamicEntityStateId::WALK_STATE)) {
            character->SetPreviousState();
        }
    }
}

bool CharacterManager::IsAnotherCharacterWalkWithSameWish(const Entity& entity, const Entity& activityEntity) const {
    for (const CharacterEntity* character : Characters()) {
        // Identity is compared by id, for the character as for the booth, so the caller's own
        // character never counts as the other one.
        if (character->EntityID() == entity.EntityID()) {
            continue;
        }
        const Entity* booth = WishedBooth(*character);
        // A selected character counts as well as a walking one.
        if (booth != nullptr && booth->EntityID() == activityEntity.EntityID() &&
            (IsIn(*character, eDynamicEntityStateId::WALK_STATE) ||
             IsIn(*character, eDynamicEntityStateId::SELECTED_STATE))) {
            return true;
        }
    }
    return false;
}

bool CharacterManager::IsAnyCharacterShowingWish() const {
    for (const CharacterEntity* character : Characters()) {
        if (IsCharacterVisible(*character) && character->IsShowingWishBubble()) {
            return true;
        }
    }
    return false;
}

bool CharacterManager::IsCharacterVisible(const Entity& entity) {
    if (WorldMap::Camera::CameraManager::IsInstanceNull()) {
        return false;
    }
    const Vector3 point =
        WorldMap::Camera::CameraManager::Instance()->Camera().WorldToViewport(entity.GetTransform().Position());
    // Viewport coordinates run from 0 to 1 across the screen, edges included. The z test is needed
    // because a point behind the camera can still project into that range: (0.5, 0.5, -3) is not
    // visible.
    return point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f && point.z >= 0.0f;
}

void CharacterManager::ResetWishes() {
    for (CharacterEntity* character : Characters()) {
        // No last activity is given, so none is held back from the draw, and no voice-over is
        // asked for.
        character->GetNewWish(std::nullopt, false);
        character->Save();
    }
    // Written once after the loop, so a single write covers the new wishes of the whole cast.
    DataManager::Instance().SaveDataToDisk();
}

std::vector<CharacterEntity*> CharacterManager::Characters() const {
    std::vector<CharacterEntity*> characters;
    for (const Ref<Entity>& entity : m_CharacterEntities) {
        // The cast is null both for an empty reference and for an entity of another type, so
        // either is left out. The returned pointers are borrowed, not owned.
        if (auto* character = dynamic_cast<CharacterEntity*>(entity.Get())) {
            characters.push_back(character);
        }
    }
    return characters;
}

// Without a manager the list is empty rather than an error. Passing null for `except` gives the
// positions of the whole cast.
std::vector<Vector3> CharacterManager::PositionsOfOthers(const Entity* except) {
    std::vector<Vector3> positions;
    if (IsInstanceNull()) {
        return positions;
    }
    for (const CharacterEntity* character : Instance().Characters()) {
        if (character != except) {
            positions.push_back(character->GetTransform().Position());
        }
    }
    return positions;
}

void CharacterManager::OnStart() {
    SingletonComponent::OnStart();
    PositionCharactersOffScreen();
}

Entity* CharacterManager::FindCharacterWithUnfinishedReward() const {
    if (EntityManager::IsInstanceNull()) {
        return nullptr;
    }
    const EntityManager& entities = *EntityManager::Instance();
    std::vector<const WorldMap::Entities::ProgressionMeterEntity*> unfinished;
    for (const auto* meter : entities.GetEntitiesOfType<WorldMap::Entities::ProgressionMeterEntity>()) {
        const Entity* reward = meter->RewardEntity();
        // A meter without a reward entity still qualifies; only a full one, or one leading to the
        // fireworks, is passed over.
        if (!meter->IsFull() && (reward == nullptr || reward->EntityID() != FIREWORKS_MACHINE_ID)) {
            unfinished.push_back(meter);
        }
    }
    // The empty check must come first, since a pick needs at least one meter to choose from.
    return unfinished.empty() ? nullptr : entities.GetEntityById(Random::Pick(unfinished)->CharacterId());
}

bool CharacterManager::IsRelatedRewardEarned(const Entity& character) const {
    if (EntityManager::IsInstanceNull()) {
        return true;
    }
    for (const auto* meter :
         EntityManager::Instance()->GetEntitiesOfType<WorldMap::Entities::ProgressionMeterEntity>()) {
        if (meter->CharacterId() == character.EntityID()) {
            // The first meter with the character's id decides; later ones are not looked at.
            return meter->IsFull();
        }
    }
    return true;
}
