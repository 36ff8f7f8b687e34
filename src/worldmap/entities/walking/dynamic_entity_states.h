#pragma once

#include "worldmap/entities/walking/dynamic_entity_context.h"

class MoveToPoint;
class Point;
class TriggerMovementZone;

enum class eDynamicEntityStateId {
    LOADING_STATE,
    WALK_STATE,
    IDLE_STATE,
    SELECTED_STATE,
    DISABLED_STATE,
    JOYFULL_REACTION_STATE,
    ACTIVITY_STATE,
    DANCING_STATE,
    NEW_WISH_STATE,
    INTRO_JOYFULL_REACTION_STATE,
    IDLE_DISABLED_STATE
};

/// A state of a walking entity: whether it can be touched, whether its wish shows, and what plays.
class DynamicEntityState : public State {
public:
    static constexpr std::string_view IDLE_ANIMATION_NAME = "Idle";
    static constexpr std::string_view WALK_ANIMATION_NAME = "Walk";

    void Describe(Fields& fields) override;
    void SetCurrentContext(Context* context) override;

    [[nodiscard]] virtual bool CanShowWishBubble() const { return true; }
    [[nodiscard]] virtual bool IsEntityTouchable() const { return true; }
    virtual void OnStartWalking() {}
    virtual void OnStopWalking() {}

protected:
    void OnCreate() override;
    /// At the context's next update.
    void LeaveFor(eDynamicEntityStateId next);

    Ref<DynamicEntityContext> m_CharacterContext;

private:
    StateKey m_CharacterStateId;
};

class DynamicEntityLoadingState : public DynamicEntityState {
public:
    [[nodiscard]] bool CanShowWishBubble() const override { return false; }
    [[nodiscard]] bool IsEntityTouchable() const override { return false; }
    void OnBegin() override;
};

/// Entered after a walk, it sets off the stop zone under the entity, which may switch states in turn.
class DynamicEntityIdleState : public DynamicEntityState {
public:
    void OnBegin() override;
    void OnStartWalking() override { LeaveFor(eDynamicEntityStateId::WALK_STATE); }

protected:
    [[nodiscard]] virtual std::string_view IdleAnimationName() const { return IDLE_ANIMATION_NAME; }
    virtual void PlayIdleAnimation();
    virtual void SetClosestGridNode();
};

/// The child has taken hold of the entity.
class DynamicEntitySelectedState : public DynamicEntityState {
public:
    [[nodiscard]] bool CanShowWishBubble() const override { return false; }
    void OnStartWalking() override { LeaveFor(eDynamicEntityStateId::WALK_STATE); }
};

class DynamicEntityWalkState : public DynamicEntityState {
public:
    [[nodiscard]] bool CanShowWishBubble() const override { return false; }
    [[nodiscard]] bool IsEntityTouchable() const override { return false; }
    void OnBegin() override;
    void OnEnd() override;
    void OnStopWalking() override { LeaveFor(eDynamicEntityStateId::IDLE_STATE); }

protected:
    virtual void PlayWalkAnimation();
    virtual void OnPointReached(Point& point);

    Ref<TriggerMovementZone> m_TriggerMovementZone;
    Ref<MoveToPoint> m_MoveToPoint;
};

/// The entity is on a ride, until the ride lets it go.
class DynamicEntityActivityState : public DynamicEntityState {
public:
    [[nodiscard]] bool CanShowWishBubble() const override { return false; }
    [[nodiscard]] bool IsEntityTouchable() const override { return false; }
    void OnBegin() override;

    [[nodiscard]] Entity* RewardEntity() const { return m_RewardEntity; }
    void SetRewardEntity(Ref<Entity> ride) { m_RewardEntity = std::move(ride); }

protected:
    virtual void PlayIdleAnimation();

private:
    Ref<Entity> m_RewardEntity;
};

class DynamicEntityDisabledState : public DynamicEntityState {
public:
    [[nodiscard]] bool CanShowWishBubble() const override { return false; }
    [[nodiscard]] bool IsEntityTouchable() const override { return false; }
    void OnBegin() override;
};

/// The entity waits while its new wish is presented.
class DynamicEntityNewWishState : public DynamicEntityState {
public:
    [[nodiscard]] bool IsEntityTouchable() const override { return false; }
};
