#pragma once

#include "core/timing/stoppable_routine.h"
#include "steps_preparation/transfer/bowl_transfer_recipe_step.h"
#include "steps_preparation/transfer/bowl_transfer_step_view.h"

class SlushMachineBowl;

/// Pours a bowl into one tank of the slush machine, its component tagged "BowlTo". The step keeps the tank it fills,
/// so that going back to it fills the same one again.
class SlushBowlTransferRecipeStep : public BowlTransferRecipeStep {
public:
    static constexpr const char* EXIT_DELAY_TIME_KEY = "exitDelay";

    void LoadStep(const XmlElement& element) override;

    [[nodiscard]] float ExitDelayTime() const { return m_ExitDelayTime; }
    /// -1 until the step has first been played.
    [[nodiscard]] int TankIndex() const { return m_TankIndex; }
    void SetTankIndex(int index) { m_TankIndex = index; }

private:
    float m_ExitDelayTime = 0.0f;
    int m_TankIndex = -1;
};

/// The bowl-transfer step into the machine's current tank; it lingers a moment once the pour is over, and the next
/// tank follows.
class SlushBowlTransferStepView : public BowlTransferStepView {
public:
    [[nodiscard]] SlushMachineBowl* MachineBowl() const { return m_SlushMachineBowl.Get(); }

protected:
    void OnDestroy() override;
    void LoadStep() override;
    void OnStepFinish() override;
    void Reset() override;
    void OnTransferOver() override;

    Routine WaitAndExit(float seconds);

private:
    [[nodiscard]] SlushBowlTransferRecipeStep* SlushStep() const;
    void ReturnToOwnTank();

    Ref<SlushMachineBowl> m_SlushMachineBowl;
    StoppableRoutine m_ExitRoutine;
    bool m_IsWaitingToExit = false;
};
