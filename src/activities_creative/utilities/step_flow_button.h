#pragma once

#include "core/observer/observer.h"

/// Opens a step flow of the creative activities when its button is pressed, as a booth opens an activity: the
/// workshop's home holds one for each of them.
class StepFlowButton : public Observer {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] const std::string& StepFlow() const { return m_StepFlow; }

private:
    std::string m_StepFlow;
};
