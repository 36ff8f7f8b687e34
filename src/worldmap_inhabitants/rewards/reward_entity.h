#pragma once

#include "core/timing/timer.h"
#include "worldmap_inhabitants/rewards/reward_entity_base.h"

class CharacterEntity;
class Passenger;
class RewardEntityVOComponent;
class StopZone;

namespace WorldMap::Entities {

enum class eRewardEntityTouchBehaviors { NONE = 0, REMOVE_ONE_ENTITY = 1, REMOVE_ALL_ENTITY = 2, TAP = 3 };

/// A ride with seats: characters that stop at its entrance queue up, take the free seats one at a time while idle,
/// and are put down beside it when the child taps the ride or, on some rides, a while after the last boarding.
class RewardEntity : public RewardEntityBase {
public:
    static constexpr float AUTOMATIC_EXIT_TIME = 8.0f;
    static constexpr float SEATED_ORIENTATION = -45.0f;

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& WaitingEntities() const { return m_WaitingEntities; }
    [[nodiscard]] CharacterEntity* LastRemovedCharacterEntity() const;
    [[nodiscard]] bool FollowPlayerOnRemove() const { return m_FollowPlayerOnRemove; }
    [[nodiscard]] Timer& AutomaticExitTimer() { return m_AutomaticExitTimer; }

    void TeleportCharacter(Entity& entity) override;
    void HandleTouch(Touchable& sender, const TouchEventArgs& args) override;

    virtual void RemoveAllEntitiesFromPassengers(bool force);
    virtual void RemoveAllentiesFromeWaitPassagers();
    virtual void TryStartActivity();
    virtual void OnEntityArrived(Entity& entity);
    virtual void OnEntityLeaving(Entity& entity);
    virtual void TryMountEntity(Passenger& passenger, int passengerIndex);
    virtual void MountEntity(Passenger& passenger, Entity& entity);
    [[nodiscard]] virtual Entity* GetFirstMountableEntity() const;
    virtual void RemoveFirstEntityFromPassengers();
    virtual void RemoveEntity(Passenger& passenger);
    [[nodiscard]] virtual int PassengersCount() const;
    [[nodiscard]] virtual bool IsActivityFull() const;
    virtual void DoStartActivity();
    virtual void StopActivity();
    virtual void OnRemovingOneEntity();
    virtual void OnRemovingAllEntity();
    virtual void OnRewardEntityTapped();
    virtual void PlayCharacterAnimation(CharacterEntity& characterEntity);
    [[nodiscard]] virtual int GetPassengerIndex(const Passenger& passenger) const;
    virtual void OnAutomaticExitTimerDone();
    virtual void OnActivityStopped();

    void OnDoStartActivityTelemetry() const;
    /// The riders' ids in seat order, joined by ", ".
    [[nodiscard]] std::string GetPassengerNames() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Initialize() override;

    /// The seats of the moving part, in the scene's child order.
    [[nodiscard]] std::vector<Passenger*> Passengers() const;

    Ref<StopZone> m_EntityStopZone;
    Ref<Collider> m_EntityExitZone;
    eRewardEntityTouchBehaviors m_TouchBehavior = eRewardEntityTouchBehaviors::NONE;
    std::vector<Ref<Entity>> m_WaitingEntities;
    std::string m_CharacterActivityAnimation;
    bool m_CharactersLeaveAutomatically = false;
    Timer m_AutomaticExitTimer;
    bool m_FollowPlayerOnRemove = true;
    Ref<RewardEntityVOComponent> m_RewardVOComponent;
    Ref<CharacterEntity> m_LastRemovedCharacterEntity;

private:
    [[nodiscard]] Vector3 FreeExitPosition() const;
};

} // namespace WorldMap::Entities
