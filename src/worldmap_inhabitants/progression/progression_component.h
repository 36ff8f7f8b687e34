#pragma once

#include "worldmap/entities/entity_component.h"

class MeterEntity;

/// One step of an activity's progression on the map, found by its kind and its activity's id.
class ProgressionComponent : public EntityComponent {
public:
    /// With the step itself.
    Event<ProgressionComponent&> OnProgressionCompleted;

    void Describe(Fields& fields) override;

    /// An `eMiniGameId` name, as "CAKE".
    [[nodiscard]] const std::string& MiniGameId() const { return m_MiniGameId; }
    void SetMiniGameId(std::string id) { m_MiniGameId = std::move(id); }

    [[nodiscard]] virtual bool HasRequirementBeenFilled() { return false; }
    virtual void PlayProgressionSequence() {}
    /// Exactly once for each `PlayProgressionSequence`, now or later.
    virtual void CompleteProgression();

protected:
    std::string m_MiniGameId;
};

/// The activity's payoff: the creation takes its place, the new look sparkles.
class Payoff : public ProgressionComponent {
public:
    [[nodiscard]] std::string_view EntityComponentBaseType() const override { return KeyOf<Payoff>(); }
    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override { CompleteProgression(); }
};

/// The heart that flies into the character's meter.
class ProgressionMeter : public ProgressionComponent {
public:
    [[nodiscard]] std::string_view EntityComponentBaseType() const override { return KeyOf<ProgressionMeter>(); }
    void Describe(Fields& fields) override;
    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }

    [[nodiscard]] MeterEntity* GetMeterEntity() const;
    /// Counts a victory on the meter entity, which calls back once its own step is done.
    virtual void OnHeartAnimationCompleted();
    virtual void OnStepCompleted() { CompleteProgression(); }

protected:
    Ref<MeterEntity> m_MeterEntity;
};

/// What a full meter opens.
class Reward : public ProgressionComponent {
public:
    [[nodiscard]] std::string_view EntityComponentBaseType() const override { return KeyOf<Reward>(); }
    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override { CompleteProgression(); }
};
