#pragma once

#include "worldmap/entities/entity.h"

using onMeterStepDoneDelegate = Callback<>;

/// Counts victories in series, and calls back once the step that a victory started is over.
class MeterEntity : public Entity {
public:
    static constexpr int DEFAULT_VICTORY_COUNT = 5;

    void Describe(Fields& fields) override;

    [[nodiscard]] int NumberOfVictoriesRequired() const { return m_NumberOfVictoryRequired; }
    [[nodiscard]] int CurrentVictoryProgression() const { return m_CurrentVictoryProgression; }

    /// A callback given replaces the one kept; without one the kept callback stays.
    virtual void OnNewVictory(onMeterStepDoneDelegate onMeterStepDoneCallBack);
    virtual void OnMeterStepDone();

    void Save() override;
    void Load() override;

protected:
    void OnDestroy() override;
    void LoadFromEntityData(const EntityData* entityData) override;

    int m_NumberOfVictoryRequired = DEFAULT_VICTORY_COUNT;
    int m_CurrentVictoryProgression = 0;
    onMeterStepDoneDelegate m_OnMeterStepDone;
};
