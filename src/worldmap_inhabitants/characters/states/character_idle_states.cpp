/*
 * Drives a character that stands on the map: it waits, then walks to a spot that the grid chooses,
 * unless a reward is set, in which case it goes there first. OnBegin picks between the two, and
 * OnWaitTimerDone either starts a walk or another wait. While it heads for a reward, touch is
 * switched off in both the idle and the walk state, and OnRewardReached switches it on again. The
 * dancing state keeps all this and adds a chain of timers, each starting the next clip when the
 * last one has run its length.
 */
#include "worldmap_inhabitants/characters/states/character_idle_states.h"

#include "activities_party/music_stage/band_controller.h"
#include "core/extensions/enum_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "flow/minigames/generic_functions.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/movement/custom_move_to_point.h"
#include "worldmap/grid/grid_manager.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/band/music_band_entity.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/states/character_walk_states.h"

namespace {

constexpr const char* UNREACHABLE = "could not follow path as target could not be reached";

// The drawn number is both the index into CLIPS and the eIdle value, so the two must stay in the
// same order. The upper bound is exclusive: three clips give 0, 1 or 2.
std::string_view DrawIdleClip(eIdle& drawn) {
    static constexpr std::array<std::string_view, 3> CLIPS{"IdleSubtleDance", "IdleTappingFeet", "IdleHeadBobbing"};
    drawn = static_cast<eIdle>(Random::Range(0, static_cast<int>(CLIPS.size())));
    return CLIPS[static_cast<size_t>(drawn)];
}

/// Dancers dance only while the map's band is switched on.
bool IsBandPlaying() {
    const MusicBandEntity* band = MusicBandEntity::Find();
    return band != nullptr && band->Band() != nullptr && band->Band()->IsActivate();
}

// Compares addresses, so it means this very entity. False without a touch manager or before
// anything was touched.
bool IsLastTouchedBy(const Entity& entity) {
    const Ref<WorldMap::Touch::TouchManager> touch = WorldMap::Touch::TouchManager::Instance();
    const Touchable* last = touch ? touch->Context().LastTouchable() : nullptr;
    return last != nullptr && last->TargetEntity().Get() == &entity;
}

} // namespace

void WorldMapCharacterIdleState::Describe(Fields& fields) {
    DynamicEntityIdleState::Describe(fields);
    fields.Add("m_RewardToReach", m_RewardToReach);
}

std::string_view WorldMapCharacterIdleState::IdleAnimationName() const {
    // Each call draws anew and records the draw, so asking twice can give two different clips.
    return DrawIdleClip(m_IdleAnimationName);
}

void WorldMapCharacterIdleState::OnBegin() {
    DynamicEntityIdleState::OnBegin();
    // The stop zone may have launched an activity and switched the character on from here.
    if (!IsRunning()) {
        return;
    }
    // No wait starts during the tutorial; UpdateState starts it once the tutorial is over.
    m_WaitTimerStarted = !FTUXController::IsActive();
    if (m_WaitTimerStarted) {
        StartWaitingTimer(m_IsOnDanceFloor
                              ? Random::Range(ON_DANCE_FLOOR_WAITING_TIME_MIN, ON_DANCE_FLOOR_WAITING_TIME_MAX)
                              : RANDOM_WAITING_TIME);
    }
    // With no reward to reach, touch is switched back on, which also undoes what an earlier walk
    // to a reward switched off.
    if (m_RewardToReach.empty()) {
        OnRewardReached();
    } else {
        GoToReward();
    }
}

void WorldMapCharacterIdleState::UpdateState() {
    DynamicEntityIdleState::UpdateState();
    if (!m_WaitTimerStarted && !FTUXController::IsActive()) {
        StartWaitingTimer(RANDOM_WAITING_TIME);
        m_WaitTimerStarted = true;
    }
    // The wait stands still while a reward is set. GoToReward clears the name, so time runs again
    // after it.
    if (m_RewardToReach.empty()) {
        m_WaitTimer.Update();
    }
}

void WorldMapCharacterIdleState::OnEnd() {
    DynamicEntityIdleState::OnEnd();
    m_WaitTimer.m_OnDone = nullptr;
    // The flag lasts for one stay only; it has to be set again before the next begin to get the
    // dance floor's waiting time.
    m_IsOnDanceFloor = false;
    m_WaitTimer.Stop();
}

void WorldMapCharacterIdleState::StartWaitingTimer(float waitingTime) {
    // RANDOM_WAITING_TIME is a marker, not a duration, and is replaced by a draw between the
    // minimum and the maximum.
    if (waitingTime == RANDOM_WAITING_TIME) {
        waitingTime = Random::Range(MINIMUM_WAITING_TIME, MAXIMUM_WAITING_TIME);
    }
    m_WaitTimer.SetIsHandlingPauseManager(true);
    m_WaitTimer.m_OnDone = {this, &WorldMapCharacterIdleState::OnWaitTimerDone};
    m_WaitTimer.Start(waitingTime);
}

void WorldMapCharacterIdleState::OnWaitTimerDone() {
    CharacterEntity* character = Character();
    if (character == nullptr) {
        return;
    }
    // The character touched last stays where it is for another wait, except on the dance floor,
    // where it leaves all the same.
    if (IsLastTouchedBy(*character) && !m_IsOnDanceFloor) {
        StartWaitingTimer(RANDOM_WAITING_TIME);
        return;
    }
    if (GridManager::IsInstanceNull()) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    GridNode* node = m_CharacterContext->ClosestGridNode();
    if (node == nullptr) {
        // Without a known node the route starts from the one nearest the map's origin, which is
        // stored so that the context and the route agree.
        node = grid.FindClosestNode({0.0f, 0.0f}, false);
        m_CharacterContext->SetClosestGridNode(node);
    }
    if (node == nullptr) {
        return;
    }
    const std::optional<GridPath> route = grid.GoBackToDanceFloor(character->EntityID(), *node);
    if (!route) {
        Log::Error(UNREACHABLE);
        return;
    }
    // The spot drawn is held from now on, also when the character stands on it already: as its place, so that the
    // one it held before is let go, and this one is when it walks on. Held apart from its place, it would never be.
    m_CharacterContext->SetCurrentLocation(route->Destination());
    const PathPtr path = route->BuildPath(true);
    // A path of one point means the character already stands on its spot, so it waits again
    // instead of walking.
    if (path && path->Points().size() > 1) {
        if (auto* mover = dynamic_cast<CustomMoveToPoint*>(character->GetFirstEntityComponent<MoveToPoint>())) {
            mover->FollowPath(path, false, {});
        }
    } else {
        StartWaitingTimer(RANDOM_WAITING_TIME);
    }
}

void WorldMapCharacterIdleState::GoToReward() {
    m_HasUnlockedReward = true;
    CharacterEntity* character = Character();
    if (character != nullptr && !GridManager::IsInstanceNull()) {
        // Out of view, the character is first moved to an entry point beside the reward. Its
        // closest node is worked out only after that, or the route would start from the old place.
        if (!IsCharacterInViewport()) {
            SetCharacterPosition();
        }
        SetClosestGridNode();
        GridNode* node = m_CharacterContext->ClosestGridNode();
        const std::optional<GridPath> route =
            node != nullptr ? GridManager::Instance().GoToRewardLocation(m_RewardToReach, *node) : std::nullopt;
        if (route) {
            m_CharacterContext->SetCurrentLocation(route->Destination());
            if (auto* mover = dynamic_cast<CustomMoveToPoint*>(character->GetFirstEntityComponent<MoveToPoint>())) {
                // Touch comes back through this callback when the path ends.
                mover->FollowPath(route->BuildPath(true), true, {this, &WorldMapCharacterIdleState::OnRewardReached});
            }
            SetCharacterToUntouchable();
        } else {
            Log::Error(UNREACHABLE);
        }
    }
    // Cleared last, since the entry point and the route both read it. It is cleared without a
    // route too, so the next begin takes the ordinary branch.
    m_RewardToReach.clear();
}

// Both states need the flag, because the character passes from idle to walking on its way to the
// reward.
void WorldMapCharacterIdleState::SetCharacterToUntouchable() {
    if (auto* walk =
            dynamic_cast<CharacterWalkState*>(m_CharacterContext->GetState(eDynamicEntityStateId::WALK_STATE))) {
        walk->m_IsEntityTouchable = false;
    }
    m_IsEntityTouchable = false;
}

void WorldMapCharacterIdleState::OnRewardReached() {
    if (auto* walk =
            dynamic_cast<CharacterWalkState*>(m_CharacterContext->GetState(eDynamicEntityStateId::WALK_STATE))) {
        walk->m_IsEntityTouchable = true;
    }
    m_IsEntityTouchable = true;
    m_HasUnlockedReward = false;
}

bool WorldMapCharacterIdleState::IsCharacterInViewport() const {
    if (WorldMap::Camera::CameraManager::IsInstanceNull()) {
        return false;
    }
    const Vector3 point = WorldMap::Camera::CameraManager::Instance()->Camera().WorldToViewport(
        m_CharacterContext->GetTransform().Position());
    // The edges count as outside here, and depth is not tested.
    return point.x > 0.0f && point.x < 1.0f && point.y > 0.0f && point.y < 1.0f;
}

void WorldMapCharacterIdleState::SetCharacterPosition() {
    // The side of the view the character is beyond decides where it comes back in: x first, then y.
    const Vector3 point = WorldMap::Camera::CameraManager::IsInstanceNull()
                              ? Vector3(0.5f)
                              : WorldMap::Camera::CameraManager::Instance()->Camera().WorldToViewport(
                                    m_CharacterContext->GetTransform().Position());
    // "Up" is also what remains when no test matches. A point at (-0.2, 1.3) gives "Left", because
    // x is tested first; one exactly on the edge x = 0 with y inside gives "Up".
    std::string side = "Up";
    if (point.x < 0.0f) {
        side = "Left";
    } else if (point.x > 1.0f) {
        side = "Right";
    } else if (point.y < 0.0f) {
        side = "Down";
    }
    const Vector3 entry = GridManager::Instance().GetLocationPosition(m_RewardToReach + AUTO_ENTER_SPAWN_NAME + side);
    Transform& transform = m_CharacterContext->GetEntity().GetTransform();
    // Only x and y come from the entry point; the character keeps its own depth.
    transform.SetPosition(WithZ(entry, transform.Position().z));
}

CharacterEntity* WorldMapCharacterIdleState::Character() const {
    return m_CharacterContext ? dynamic_cast<CharacterEntity*>(&m_CharacterContext->GetEntity()) : nullptr;
}

void CharacterDancingState::OnCreate() {
    WorldMapCharacterIdleState::OnCreate();
    // Drawn once per state, so characters with different draws begin to dance at different
    // moments.
    m_StartTimer.SetStartTime(Random::Range(DANCE_OFFSET_MIN, DANCE_OFFSET_MAX));
    m_StartTimer.m_OnDone = {this, &CharacterDancingState::StartDancing};
}

void CharacterDancingState::OnBegin() {
    WorldMapCharacterIdleState::OnBegin();
    // The base begin can already have moved the character on to another state; starting the timers
    // then would make it dance from there.
    if (!IsRunning()) {
        return;
    }
    for (Timer* timer : {&m_StartTimer, &m_DancingLoopTimer, &m_DancingEndTimer}) {
        timer->SetIsHandlingPauseManager(true);
    }
    // Set again on each begin, because OnEnd clears it.
    m_StartTimer.m_OnDone = {this, &CharacterDancingState::StartDancing};
    m_StartTimer.Restart();
}

void CharacterDancingState::OnEnd() {
    WorldMapCharacterIdleState::OnEnd();
    m_StartTimer.Stop();
    m_StartTimer.m_OnDone = nullptr;
    m_DancingLoopTimer.Stop();
    m_DancingLoopTimer.m_OnDone = nullptr;
}

void CharacterDancingState::OnUpdate() {
    WorldMapCharacterIdleState::OnUpdate();
    if (!IsRunning()) {
        return;
    }
    m_StartTimer.Update();
    m_DancingLoopTimer.Update();
    m_DancingEndTimer.Update();
}

void CharacterDancingState::StartDancing() {
    // Keeps the side the character already faces: 120 degrees becomes -135, and 30 becomes -45.
    ChangeCharacterOrientation(std::abs(m_CharacterContext->CurrentAngle()) > 90.0f);
    PlayDanceAnimation(DANCING_START_ANIMATION_NAME);
    // ChangeDance takes over when the opening clip has played through, and from then on re-arms
    // the same timer for itself.
    m_DancingLoopTimer.m_OnDone = {this, &CharacterDancingState::ChangeDance};
    m_DancingLoopTimer.Start(m_CharacterContext->GetAnimationLength(DANCING_START_ANIMATION_NAME));
}

void CharacterDancingState::ChangeDance() {
    // The upper bound is exclusive, hence the + 1: the clips are numbered from 1 to NB_DANCE.
    const std::string clip = DANCING_ANIMATION_NAME + std::to_string(Random::Range(1, NB_DANCE + 1));
    PlayDanceAnimation(clip);
    m_DancingLoopTimer.m_OnDone = {this, &CharacterDancingState::ChangeDance};
    m_DancingLoopTimer.Start(m_CharacterContext->GetAnimationLength(clip));
}

void CharacterDancingState::OnTimerComplete() {
    if (m_IsDancing) {
        m_DancingEndTimer.Start(m_CharacterContext->GetAnimationLength(DANCING_STOP_ANIMATION_NAME));
        return;
    }
    ChangeCharacterOrientation(Random::Range(0, 2) == 0);
    PlayDanceAnimation(DANCING_START_ANIMATION_NAME);
    m_DancingLoopTimer.Start(m_CharacterContext->GetAnimationLength(DANCING_START_ANIMATION_NAME));
    m_IsDancing = true;
}

void CharacterDancingState::PlayDanceAnimation(std::string_view animationName) {
    if (IsBandPlaying()) {
        m_CharacterContext->PlayAnimation(animationName, false);
    } else {
        // Without the band an idle clip plays instead, while the loop timer still runs for the
        // dance clip's length. The band is checked at each change, so dancing sets in at the next
        // one after it starts.
        m_CharacterContext->PlayAnimation(IdleAnimationName(), false);
    }
}

void CharacterDancingState::ChangeCharacterOrientation(bool lookLeft) {
    m_CharacterContext->SetOrientation(lookLeft ? -135.0f : -45.0f);
}

// Draws from the same three clips as the ordinary idle state, again with a new pick on each call.
std::string_view WorldMapCharacterIdleDisabledState::IdleAnimationName() const {
    return DrawIdleClip(m_IdleAnimationName);
}
