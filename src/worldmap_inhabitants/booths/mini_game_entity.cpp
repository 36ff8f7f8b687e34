/*
 * Connects a booth on the map to the activity behind it. When an entity enters the stop zone,
 * TriggerNextScene decides whether the visit counts, and LaunchActivity then sends the camera to
 * the character, holds the cast still and passes the character's id and request to the minigame
 * manager. A flag in WorldMapView, shared by the booths, blocks a second launch while one is being
 * handled. Two lookup tables supply the spoken lines, and the picture and entrance tests tell
 * whether a point on the map means this booth.
 */
#include "worldmap_inhabitants/booths/mini_game_entity.h"

#include "audio/audio_manager.h"
#include "core/logging/deorvik.h"
#include "engine/animation/clip_player.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/camera/memory/session_persistent_camera_component.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/entities/components/movement_zone.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap/scenery/hot_spot.h"
#include "worldmap/scenery/hot_spot_icon.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap/screen/world_map_view.h"
#include "worldmap/sound/world_map_vo_controller.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/booths/beam.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"

#include <algorithm>
#include <map>

using WorldMap::eMiniGameId;

namespace {

constexpr float ZOOMED_IN = 0.0f;
/// How far from a booth's entrance a finger still means the booth: a young child's finger stops about a step short of
/// it, or a step beside it.
constexpr float ENTRANCE_REACH = 80.0f;

/// Clears the launch guard on every way out.
struct LaunchGuard {
    LaunchGuard() { WorldMapView::SetTriggeredMiniGame(true); }
    // Sets the flag to false instead of restoring an earlier value, so a guard may be created only
    // after checking that the flag is clear.
    ~LaunchGuard() { WorldMapView::SetTriggeredMiniGame(false); }
    // A copy would clear the flag when it is destroyed, while the original is still guarding the
    // launch.
    LaunchGuard(const LaunchGuard&) = delete;
    LaunchGuard& operator=(const LaunchGuard&) = delete;
};

// The map is built on the first call and stays for the rest of the run. It holds pointers, so a
// line is copied only when it is looked up. CAKE and RAINBOW_SLUSH share the food line.
const std::map<eMiniGameId, const VOConstants::Line*>& WrongLocationLines() {
    static const std::map<eMiniGameId, const VOConstants::Line*> LINES{
        {eMiniGameId::DRESS_UP, &VOConstants::WorldMap_WrongLocation2_Fashion},
        {eMiniGameId::MUSIC_STAGE, &VOConstants::WorldMap_WrongLocation2_Music},
        {eMiniGameId::HAIR_SALON, &VOConstants::WorldMap_WrongLocation2_Salon},
        {eMiniGameId::CAKE, &VOConstants::WorldMap_WrongLocation2_Food},
        {eMiniGameId::RAINBOW_SLUSH, &VOConstants::WorldMap_WrongLocation2_Food},
        {eMiniGameId::FLOWER, &VOConstants::WorldMap_WrongLocation2_Flower},
    };
    return LINES;
}

const std::map<eMiniGameId, const VOConstants::Line*>& LocationLines() {
    static const std::map<eMiniGameId, const VOConstants::Line*> LINES{
        {eMiniGameId::BALLOON, &VOConstants::WorldMap_Location_Balloon},
        {eMiniGameId::DRESS_UP, &VOConstants::WorldMap_Location_Fashion},
        {eMiniGameId::MUSIC_STAGE, &VOConstants::WorldMap_Location_Music},
        {eMiniGameId::HAIR_SALON, &VOConstants::WorldMap_Location_Salon},
        {eMiniGameId::CAKE, &VOConstants::WorldMap_Location_Food},
        {eMiniGameId::RAINBOW_SLUSH, &VOConstants::WorldMap_Location_Food},
        {eMiniGameId::FLOWER, &VOConstants::WorldMap_Location_Flower},
    };
    return LINES;
}

} // namespace

void MiniGameEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_MiniGameId", m_MiniGameId);
    fields.Add("m_StopZone", m_StopZone);
    fields.Add("m_CameraAnchor", m_CameraAnchor, Required);
    fields.Add("m_CharacterZone", m_CharacterZone, Required);
    fields.Add("m_Hint", m_Hint);
    fields.Add("m_MovementZone", m_MovementZone);
    fields.Add("m_Beam", m_Beam, Required);
    fields.Add("m_HotSpot", m_HotSpot);
    fields.Add("m_HotSpotIcon", m_HotSpotIcon);
    fields.Add("m_GPSAnchor", m_GPSAnchor, Required);
    fields.Add("m_OnCharacterEnterSFX", m_OnCharacterEnterSFX);
}

eMiniGameId MiniGameEntity::MiniGameId() const {
    // Text that matches no enum name turns into NONE instead of failing, so callers have to be
    // ready for NONE.
    return ParseEnum<eMiniGameId>(m_MiniGameId).value_or(eMiniGameId::NONE);
}

Collider* MiniGameEntity::CharacterZone() const {
    return m_CharacterZone;
}

std::vector<Rect> MiniGameEntity::PictureParts() const {
    std::vector<Rect> parts;
    // The list is gathered anew on each call, so it follows renderers that have moved, at the cost
    // of a walk through the children.
    for (const Renderer* renderer : Owner().GetComponentsInChildren<Renderer>()) {
        // The beam rises far above the booth while a child who wishes for it is chosen.
        if (renderer->Owner().IsWithin(m_Beam->Owner())) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        parts.push_back(Rect::FromCorners(bounds.Min(), bounds.Max()));
    }
    return parts;
}

bool MiniGameEntity::IsPicturedAt(Vector2 point) const {
    // Testing the parts one by one keeps the gaps between them from counting as the booth, which a
    // single box around the whole picture would include.
    return std::ranges::any_of(PictureParts(), [point](const Rect& part) { return part.Contains(point); });
}

bool MiniGameEntity::IsNearEntrance(Vector2 point) const {
    const auto* zone = m_StopZone ? m_StopZone->GetComponent<Collider2D>() : nullptr;
    // Without a stop zone, or without a 2D collider on it, no point counts as near.
    if (zone == nullptr) {
        return false;
    }
    const Rect outline = zone->WorldRect();
    // Clamping gives the point of the outline nearest to the finger, or the finger itself when it
    // is inside, where the distance is 0. For an outline from (100, 0) to (300, 100), a finger at
    // (364, 148) is clamped to (300, 100); the offsets 64 and 48 give a distance of 80, which
    // still counts.
    return glm::distance(glm::clamp(point, outline.Min(), outline.Max()), point) <= ENTRANCE_REACH;
}

void MiniGameEntity::ShowHint() {
    if (m_Hint) {
        // The object is switched on before Play, and HideHint switches it off only after Stop;
        // keep the two orders mirrored.
        m_Hint->Owner().SetActive(true);
        m_Hint->Play();
    }
}

void MiniGameEntity::HideHint() {
    if (m_Hint) {
        m_Hint->Stop();
        m_Hint->Owner().SetActive(false);
    }
}

void MiniGameEntity::TriggerNextScene(Entity& entity) {
    // This test has to come before the guard is built: a guard made here would clear the flag on
    // return, while the launch that set it is still running.
    if (WorldMapView::TriggeredMiniGame()) {
        return;
    }
    const LaunchGuard guard;
    // Only a character has a wish and a request to bring.
    auto* character = dynamic_cast<CharacterEntity*>(&entity);
    if (character == nullptr) {
        return;
    }
    const std::optional<std::string> wish = character->SavedWish();
    // Outside the tutorial the wish does not matter. In the tutorial the wish text must equal
    // m_MiniGameId; an empty optional never equals a string, so a character without a wish falls
    // through and leaves silently below.
    if (!FTUXController::IsActive() || wish == m_MiniGameId) {
        LaunchActivity(*character);
        return;
    }
    if (!wish) {
        return;
    }
    // A wish that does not parse becomes NONE, which has no entry in the table. The lookup then
    // logs an error and returns an empty line, which the next check keeps from being played.
    const VOConstants::Line line = GetWrongLocationVO(ParseEnum<eMiniGameId>(*wish).value_or(eMiniGameId::NONE));
    if (!line.m_VOPath.empty()) {
        VOController::Instance().PlayVO(line);
    }
}

void MiniGameEntity::LaunchActivity(Entity& entity) {
    MoveCameraToCharacter(entity);
    if (!CharacterManager::IsInstanceNull()) {
        CharacterManager& cast = CharacterManager::Instance();
        // This is the state CharacterEntityData looks for when it saves: a character that was
        // dancing just before is still recorded as dancing.
        cast.SetAllCharactersState(eDynamicEntityStateId::IDLE_DISABLED_STATE);
        cast.HideAllWishBubble();
        cast.StopAllCharacters();
    }
    WorldMapVOController::InactivityTimer().Stop();
    if (auto* framings = GetFirstEntityComponent<SessionPersistentCameraComponent>()) {
        framings->Save();
    }
    const auto* character = dynamic_cast<CharacterEntity*>(&entity);
    const std::optional<std::string> request = character != nullptr ? character->GetRequestName() : std::nullopt;
    // The request key is present even when there is no request; its value is then an empty Boxed.
    const TablePtr parameters = MakeTable({{MinigameManager::CHARACTER_ENTITY_ID_KEY, entity.EntityID()},
                                           {MinigameManager::REQUEST_ID_KEY, request ? Boxed(*request) : Boxed()}});
    if (m_OnCharacterEnterSFX) {
        AudioManager::Instance().PlaySFX(m_OnCharacterEnterSFX);
    }
    MinigameManager::Instance().StartMinigame(MiniGameId(), parameters);
}

void MiniGameEntity::MoveCameraToCharacter(Entity& entity) {
    if (WorldMap::Camera::CameraManager::IsInstanceNull()) {
        return;
    }
    CameraContext& camera = WorldMap::Camera::CameraManager::Instance()->Context();
    auto& move = camera.StateAs<MoveToPositionState>(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
    // Target, zoom and speed are set before SetCurrentState below, so that they are in place when
    // the move begins. Without a map manager the state keeps the speed it already had.
    move.SetTargetPosition(entity.GetTransform().Position());
    move.SetTargetZoomRatio(ZOOMED_IN);
    if (const WorldMapManager* map = WorldMapManager::Instance()) {
        move.SetMoveSpeed(map->CameraZoomSpeed());
    }
    camera.SetCurrentState(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
}

VOConstants::Line MiniGameEntity::GetMiniGameVO() const {
    const auto found = LocationLines().find(MiniGameId());
    if (found == LocationLines().end()) {
        // A missing entry is not fatal: the caller gets an empty line and can recognise it by its
        // empty m_VOPath.
        Deorvik::LogError("Missing VO for MiniGame " + m_MiniGameId);
        return {};
    }
    return *found->second;
}

VOConstants::Line MiniGameEntity::GetWrongLocationVO(eMiniGameId miniGameId) {
    const auto found = WrongLocationLines().find(miniGameId);
    if (found == WrongLocationLines().end()) {
        Deorvik::LogError("Missing WrongLocation VO for MiniGame " + EnumName(miniGameId));
        return {};
    }
    return *found->second;
}

void MiniGameEntity::OnStart() {
    Entity::OnStart();
    if (m_StopZone) {
        // The zones keep a handler bound to this booth, so each Add here needs its matching Remove
        // in OnDestroy.
        m_StopZone->OnEntityEnterZone.Add(this, &MiniGameEntity::TriggerNextScene);
    }
    if (m_MovementZone) {
        m_MovementZone->OnEntityEnterZone.Add(this, &MiniGameEntity::OnEntityEnter);
        m_MovementZone->OnEntityExitZone.Add(this, &MiniGameEntity::OnEntityExit);
    }
}

void MiniGameEntity::OnDestroy() {
    Entity::OnDestroy();
    if (m_StopZone) {
        // The object and method must be the same pair that OnStart added. A handler left behind
        // would let the zone call into a destroyed booth.
        m_StopZone->OnEntityEnterZone.Remove(this, &MiniGameEntity::TriggerNextScene);
    }
    if (m_MovementZone) {
        m_MovementZone->OnEntityEnterZone.Remove(this, &MiniGameEntity::OnEntityEnter);
        m_MovementZone->OnEntityExitZone.Remove(this, &MiniGameEntity::OnEntityExit);
    }
}
