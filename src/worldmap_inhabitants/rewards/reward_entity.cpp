/*
 * Moves characters from a queue into the seats of a ride and out again. The stop zone reports
 * arrivals to OnEntityArrived, which queues them; TryStartActivity then looks for a free seat, and
 * MountEntity fills it, starts the activity and puts the character in its activity state. Touches
 * or the exit timer lead to RemoveEntity, which sets the rider down and offers the freed seat to
 * the queue. Seats are not stored: Passengers looks them up below the activity entity on each
 * call, so replacing that entity changes the seats.
 */
#include "worldmap_inhabitants/rewards/reward_entity.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "flow/minigames/generic_functions.h"
#include "persistence/records/data_manager.h"
#include "telemetry/telemetry.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/components/passenger.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/movement/move_to_point.h"
#include "worldmap/entities/walking/dynamic_entity.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/entities/walking/puppet_animation.h"
#include "worldmap_inhabitants/character_entity_data.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/rewards/reward_entity_component.h"

#include <algorithm>

namespace WorldMap::Entities {

namespace {

// Takes out one entry at most, so a list holding the entity twice keeps the second.
void EraseFirst(std::vector<Ref<Entity>>& entities, const Entity& entity) {
    const auto found = std::ranges::find_if(entities, [&](const Ref<Entity>& each) { return each.Get() == &entity; });
    if (found != entities.end()) {
        entities.erase(found);
    }
}

bool Contains(const std::vector<Ref<Entity>>& entities, const Entity& entity) {
    return std::ranges::any_of(entities, [&](const Ref<Entity>& each) { return each.Get() == &entity; });
}

} // namespace

void RewardEntity::Describe(Fields& fields) {
    RewardEntityBase::Describe(fields);
    fields.Add("m_EntityStopZone", m_EntityStopZone);
    fields.Add("m_EntityExitZone", m_EntityExitZone);
    fields.Add("m_TouchBehavior", m_TouchBehavior);
    fields.Add("m_CharacterActivityAnimation", m_CharacterActivityAnimation);
    fields.Add("m_CharactersLeaveAutomatically", m_CharactersLeaveAutomatically);
}

CharacterEntity* RewardEntity::LastRemovedCharacterEntity() const {
    return m_LastRemovedCharacterEntity;
}

// The character goes through the normal arrival, but the lowered flag makes the next stop leave
// the camera alone, as OnActivityStopped shows.
void RewardEntity::TeleportCharacter(Entity& entity) {
    OnEntityArrived(entity);
    m_FollowPlayerOnRemove = false;
}

// A locked ride still passes the touch to the base class but takes no action of its own.
void RewardEntity::HandleTouch(Touchable& sender, const TouchEventArgs& args) {
    RewardEntityBase::HandleTouch(sender, args);
    if (IsLocked()) {
        return;
    }
    switch (m_TouchBehavior) {
    case eRewardEntityTouchBehaviors::REMOVE_ONE_ENTITY:
        OnRemovingOneEntity();
        break;
    case eRewardEntityTouchBehaviors::REMOVE_ALL_ENTITY:
        OnRemovingAllEntity();
        break;
    case eRewardEntityTouchBehaviors::TAP:
        OnRewardEntityTapped();
        break;
    case eRewardEntityTouchBehaviors::NONE:
        break;
    }
}

void RewardEntity::RemoveAllEntitiesFromPassengers(bool force) {
    // A waiting character that takes a freed seat takes one the walk has already passed.
    for (Passenger* seat : Passengers()) {
        if (seat->ContainsEntity()) {
            RemoveEntity(*seat);
        }
    }
    // A forced removal also shuts the ride down. The last rider is forgotten before StopActivity
    // runs, so the camera does not turn to anybody.
    if (!force) {
        return;
    }
    m_FollowPlayerOnRemove = false;
    m_LastRemovedCharacterEntity = nullptr;
    m_AutomaticExitTimer.Stop();
    StopActivity();
}

// Called before RemoveAllEntitiesFromPassengers, this keeps the freed seats from being filled
// again from the queue.
void RewardEntity::RemoveAllentiesFromeWaitPassagers() {
    m_WaitingEntities.clear();
}

// One call seats at most one character, in the first free seat. With three seats and only the
// first taken, the seat at index 1 is offered and the search ends there, even if nobody is ready
// to board.
void RewardEntity::TryStartActivity() {
    if (m_WaitingEntities.empty() || IsLocked() || !m_ActivityEntity) {
        return;
    }
    const std::vector<Passenger*> seats = Passengers();
    for (size_t index = 0; index < seats.size(); ++index) {
        if (!seats[index]->ContainsEntity()) {
            TryMountEntity(*seats[index], static_cast<int>(index));
            return;
        }
    }
}

void RewardEntity::OnEntityArrived(Entity& entity) {
    auto* character = dynamic_cast<CharacterEntity*>(&entity);
    if (character == nullptr) {
        return;
    }
    // A character that walks off before boarding must leave the queue, so its start event is
    // watched until OnEntityLeaving takes the listener off.
    if (auto* mover = character->GetFirstEntityComponent<MoveToPoint>()) {
        mover->OnEntityStart.Add(this, &RewardEntity::OnEntityLeaving);
    }
    // A restart finds the character beside the ride, not in it.
    if (const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(*character);
        record && m_EntityExitZone) {
        record->SetEntityPosition(FreeExitPosition());
    }
    // The character has to be queued first, since TryStartActivity returns at once on an empty
    // queue.
    m_WaitingEntities.emplace_back(character);
    TryStartActivity();
}

// Serves both a queued character walking away and a rider being put down. MountEntity has already
// taken the rider off the queue, so for a rider it is the listener that matters.
void RewardEntity::OnEntityLeaving(Entity& entity) {
    if (auto* mover = entity.GetFirstEntityComponent<MoveToPoint>()) {
        mover->OnEntityStart.Remove(this, &RewardEntity::OnEntityLeaving);
    }
    EraseFirst(m_WaitingEntities, entity);
}

void RewardEntity::TryMountEntity(Passenger& passenger, int /*passengerIndex*/) {
    if (Entity* entity = GetFirstMountableEntity()) {
        MountEntity(passenger, *entity);
    }
}

void RewardEntity::MountEntity(Passenger& passenger, Entity& entity) {
    // The character is seated before the activity starts because the telemetry sent by
    // DoStartActivity lists the riders found in the seats. This happens for each boarding, not
    // just the first.
    passenger.AddEntity(entity);
    DoStartActivity();
    EraseFirst(m_WaitingEntities, entity);
    // OnEntityEnter adds entries without looking for earlier ones, so all copies are removed here;
    // a leftover would keep nobodyLeft false.
    while (Contains(m_EntitiesInMovementZone, entity)) {
        EraseFirst(m_EntitiesInMovementZone, entity);
    }
    // The beam goes out when nobody is left to invite or no seat is left to offer.
    const bool nobodyLeft = m_WaitingEntities.empty() && m_EntitiesInMovementZone.empty();
    if (nobodyLeft || IsActivityFull()) {
        ShowMeterBeam(false);
    }
    auto* character = dynamic_cast<CharacterEntity*>(&entity);
    if (character == nullptr) {
        return;
    }
    DynamicEntityContext& context = character->GetDynamicEntityContext();
    context.SetOrientation(SEATED_ORIENTATION);
    // The activity state is told its ride before it is entered, so the ride is known from the
    // start.
    if (auto* activity =
            dynamic_cast<DynamicEntityActivityState*>(context.GetState(eDynamicEntityStateId::ACTIVITY_STATE))) {
        activity->SetRewardEntity(this);
    }
    context.SetCurrentState(eDynamicEntityStateId::ACTIVITY_STATE);
    PlayCharacterAnimation(*character);
    if (m_CharactersLeaveAutomatically) {
        // Each boarding starts the full wait again, and the exit then goes through all the seats:
        // with boardings at 0 s and 5 s, both riders leave at 13 s.
        m_AutomaticExitTimer.Start(AUTOMATIC_EXIT_TIME);
    }
}

// Readiness counts before order: if the first in the queue is still walking and the second is
// idle, the second is returned. A character with no current state counts as idle. Null means that
// nobody can board yet.
Entity* RewardEntity::GetFirstMountableEntity() const {
    for (const Ref<Entity>& waiting : m_WaitingEntities) {
        const auto* walker = dynamic_cast<const DynamicEntity*>(waiting.Get());
        if (walker == nullptr) {
            continue;
        }
        const State* state = walker->GetDynamicEntityContext().CurrentState();
        if (state == nullptr || dynamic_cast<const DynamicEntityIdleState*>(state) != nullptr) {
            return waiting;
        }
    }
    return nullptr;
}

void RewardEntity::RemoveFirstEntityFromPassengers() {
    for (Passenger* seat : Passengers()) {
        if (seat->ContainsEntity()) {
            RemoveEntity(*seat);
            return;
        }
    }
}

// With no exit zone the rider is dropped where it sits. It is made idle, which is what
// GetFirstMountableEntity looks for should it queue again. The seat is offered to the queue last,
// once it has been emptied.
void RewardEntity::RemoveEntity(Passenger& passenger) {
    Entity* rider = passenger.CurrentEntity();
    if (rider == nullptr) {
        return;
    }
    OnEntityLeaving(*rider);
    passenger.DropEntity(m_EntityExitZone ? FreeExitPosition() : rider->GetTransform().Position());
    if (auto* walker = dynamic_cast<DynamicEntity*>(rider)) {
        walker->GetDynamicEntityContext().SetCurrentState(eDynamicEntityStateId::IDLE_STATE);
    }
    m_LastRemovedCharacterEntity = dynamic_cast<CharacterEntity*>(rider);
    TryStartActivity();
}

int RewardEntity::PassengersCount() const {
    const std::vector<Passenger*> seats = Passengers();
    return static_cast<int>(std::ranges::count_if(seats, [](const Passenger* seat) { return seat->ContainsEntity(); }));
}

// A missing activity entity does not count as full, while one without seats does, because all_of
// holds for an empty list.
bool RewardEntity::IsActivityFull() const {
    if (!m_ActivityEntity) {
        return false;
    }
    const std::vector<Passenger*> seats = Passengers();
    return std::ranges::all_of(seats, [](const Passenger* seat) { return seat->ContainsEntity(); });
}

void RewardEntity::DoStartActivity() {
    if (m_RewardVOComponent) {
        m_RewardVOComponent->OnRewardStart();
    }
    OnDoStartActivityTelemetry();
}

void RewardEntity::StopActivity() {
    if (m_RewardVOComponent) {
        m_RewardVOComponent->OnRewardStop();
    }
    OnActivityStopped();
}

// RemoveEntity may seat a waiting character at once, so the riders are counted afterwards. With
// two riders and no queue, the first tap leaves one and the ride goes on; the second tap stops it.
void RewardEntity::OnRemovingOneEntity() {
    RemoveFirstEntityFromPassengers();
    if (PassengersCount() == 0) {
        StopActivity();
    }
}

void RewardEntity::OnRemovingAllEntity() {
    // The activity stops before anybody is put down.
    m_AutomaticExitTimer.Stop();
    StopActivity();
    RemoveAllEntitiesFromPassengers(false);
}

void RewardEntity::OnRewardEntityTapped() {
    if (m_RewardVOComponent) {
        m_RewardVOComponent->OnRewardTapped();
    }
}

// A puppet that lacks the clip keeps the animation it already has.
void RewardEntity::PlayCharacterAnimation(CharacterEntity& characterEntity) {
    if (m_CharacterActivityAnimation.empty()) {
        return;
    }
    DynamicEntityContext& context = characterEntity.GetDynamicEntityContext();
    const PuppetAnimation* puppet = context.CurrentPuppetAnimation();
    if (puppet != nullptr && puppet->Animation().Find(m_CharacterActivityAnimation) != nullptr) {
        context.PlayAnimation(m_CharacterActivityAnimation, true);
    }
}

// A seat that is not found gives 0, the same answer as for the first seat.
int RewardEntity::GetPassengerIndex(const Passenger& passenger) const {
    const std::vector<Passenger*> seats = Passengers();
    const auto found = std::ranges::find(seats, &passenger);
    return found == seats.end() ? 0 : static_cast<int>(found - seats.begin());
}

void RewardEntity::OnAutomaticExitTimerDone() {
    OnRemovingAllEntity();
}

// With no removed character on record the method ends before it touches the flag. A lowered flag
// skips the camera once and is raised again here, so the stop after that one follows the
// character.
void RewardEntity::OnActivityStopped() {
    if (!m_LastRemovedCharacterEntity) {
        return;
    }
    if (!m_FollowPlayerOnRemove) {
        m_FollowPlayerOnRemove = true;
        return;
    }
    if (!WorldMap::Camera::CameraManager::IsInstanceNull()) {
        WorldMap::Camera::CameraManager::Instance()->FollowObject(m_LastRemovedCharacterEntity->Owner());
    }
}

void RewardEntity::OnDoStartActivityTelemetry() const {
    Telemetry::RewardUsed(EntityID(), GetPassengerNames());
}

std::string RewardEntity::GetPassengerNames() const {
    std::string names;
    for (const Passenger* seat : Passengers()) {
        if (const Entity* rider = seat->CurrentEntity()) {
            names += (names.empty() ? "" : ", ") + rider->EntityID();
        }
    }
    return names;
}

void RewardEntity::OnCreate() {
    RewardEntityBase::OnCreate();
    m_AutomaticExitTimer.SetIsHandlingPauseManager(true);
    m_AutomaticExitTimer.m_OnDone = {this, &RewardEntity::OnAutomaticExitTimerDone};
}

void RewardEntity::OnDestroy() {
    if (m_EntityStopZone) {
        m_EntityStopZone->OnEntityEnterZone.Remove(this, &RewardEntity::OnEntityArrived);
    }
    if (m_Touchable) {
        m_Touchable->OnFired.Remove(this, &RewardEntity::HandleTouch);
    }
    m_Touchable = nullptr;
    RewardEntityBase::OnDestroy();
}

void RewardEntity::OnUpdate() {
    RewardEntityBase::OnUpdate();
    if (!PauseManager::IsPaused()) {
        m_AutomaticExitTimer.Update();
    }
}

void RewardEntity::Initialize() {
    RewardEntityBase::Initialize();
    if (m_EntityStopZone) {
        m_EntityStopZone->OnEntityEnterZone.Add(this, &RewardEntity::OnEntityArrived);
    }
    m_RewardVOComponent = GetFirstEntityComponent<RewardEntityVOComponent>();
}

std::vector<Passenger*> RewardEntity::Passengers() const {
    if (!m_ActivityEntity) {
        return {};
    }
    return m_ActivityEntity->Owner().GetComponentsInChildren<Passenger>(true);
}

// The exit zone is dereferenced here, so callers test it first.
Vector3 RewardEntity::FreeExitPosition() const {
    // The one leaving sits in the ride, outside the zone, so every character can count.
    return GenericFunctions::GetAvailablePositionInSpawningZone(*m_EntityExitZone,
                                                                CharacterManager::PositionsOfOthers(nullptr));
}

} // namespace WorldMap::Entities
