#pragma once

#include "activities_creative/transitions/transition_data.h"
#include "recipe_engine/step_flows/step.h"

#include <map>

/// A step that plays scripted transitions of the persistent items and then ends by itself.
class TransitionStep : public Step {
public:
    using TransitionTable = std::map<eTransitionStepType, std::vector<std::shared_ptr<TransitionData>>>;

    void LoadStep(const XmlElement& child) override;
    virtual void LoadTransitions(const XmlElement& child);

    [[nodiscard]] bool ShowPausePanel() const override { return false; }
    [[nodiscard]] const TransitionTable& Transitions() const { return m_Transitions; }

private:
    TransitionTable m_Transitions;
};
