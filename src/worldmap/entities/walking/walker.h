#pragma once

#include "engine/math/color.h"
#include "worldmap/entities/walking/dynamic_entity.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"

/// A child who stands in the map's scene and skips along the paths drawn for it.
class Walker : public DynamicEntity {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Color FootStepColor() const { return m_FootStepColor; }

protected:
    void OnStart() override;

private:
    Color m_FootStepColor = Color::WHITE;
};

/// Each child has its own way of standing about.
class WalkerIdleState : public DynamicEntityIdleState {
public:
    void Describe(Fields& fields) override;

protected:
    [[nodiscard]] std::string_view IdleAnimationName() const override { return m_IdleAnimation; }

private:
    std::string m_IdleAnimation{IDLE_ANIMATION_NAME};
};

/// The child waves while it waits for its path.
class WalkerSelectedState : public DynamicEntitySelectedState {
public:
    void OnBegin() override;
    void OnStopWalking() override { LeaveFor(eDynamicEntityStateId::IDLE_STATE); }
};

class WalkerSkipState : public DynamicEntityWalkState {
protected:
    void PlayWalkAnimation() override;
};
