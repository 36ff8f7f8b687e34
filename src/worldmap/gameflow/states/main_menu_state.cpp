/*
 * Zooms the camera out when the main menu state begins, and on leaving sends it to a point of
 * interest. Both requests are skipped while the camera is reserved. With m_DontWait set the state
 * is done as soon as it begins; otherwise it stays until something else marks it done.
 */
#include "worldmap/gameflow/states/main_menu_state.h"

#include "core/extensions/enum_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"

namespace {

constexpr const char* HEROINE_ID = "TDW";
constexpr float ZOOMED_OUT = 1.0f;

} // namespace

void MainMenuState::Describe(Fields& fields) {
    GameFlowState::Describe(fields);
    fields.Add("m_DontWait", m_DontWait);
}

void MainMenuState::OnCreate() {
    GameFlowState::OnCreate();
    m_NextStateID = WorldMap::GameFlow::eStateId::INTRO_STATE;
}

void MainMenuState::OnBegin() {
    GameFlowState::OnBegin();
    if (!IsCameraReserved()) {
        RequestCameraMove({}, ZOOMED_OUT, WorldMapManager::Instance()->CameraZoomSpeed());
    }
    if (m_DontWait) {
        m_IsDone = true;
    }
}

void MainMenuState::OnEnd() {
    GameFlowState::OnEnd();
    if (!IsCameraReserved()) {
        MoveCameraToPointOfInterest();
    }
}

void MainMenuState::MoveCameraToPointOfInterest() {
    const SceneObject* pointOfInterest = GetPointOfInterest();
    // With nothing to look at, the camera is left as it is.
    if (pointOfInterest == nullptr) {
        return;
    }
    // No zoom ratio is given, so this request changes the place alone.
    RequestCameraMove(pointOfInterest->GetTransform().Position(), std::nullopt,
                      WorldMapManager::Instance()->CameraMoveSpeed());
}

SceneObject* MainMenuState::GetPointOfInterest() {
    if (MinigameManager::IsInstanceNull() || EntityManager::IsInstanceNull()) {
        return nullptr;
    }
    const MinigameManager& minigames = MinigameManager::Instance();
    const EntityManager& entities = *EntityManager::Instance();
    if (minigames.CurrentMiniGameId() == WorldMap::eMiniGameId::NONE) {
        const std::string& characterId = minigames.CurrentCharacterEntityId();
        // The heroine stands in just for an empty id. An id that is set but matches no entity
        // gives null.
        Entity* character = entities.GetEntityById(characterId.empty() ? HEROINE_ID : characterId);
        return character != nullptr ? &character->Owner() : nullptr;
    }
    // Eating, drinking and the fireworks have no booth: the camera then stays where it is.
    const std::string boothId = EnumExtensions::EnumToAssetName(EnumName(minigames.CurrentMiniGameId()));
    // The cast also gives null when the id is unknown or belongs to another kind of entity.
    const auto* booth = dynamic_cast<MiniGameEntity*>(entities.GetEntityById(boothId));
    if (booth == nullptr) {
        return nullptr;
    }
    // The booth's own anchor, where it has one, takes precedence over the booth itself.
    return booth->CameraAnchor() != nullptr ? &booth->CameraAnchor()->Owner() : &booth->Owner();
}
