#pragma once

#include "core/observer/subject.h"

class UIToggleButton;

/// Makes its toggles radio buttons. Observers are told the id of the one that was tapped, as an int.
class ToggleButtonGroup : public Subject, public IObserver {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void SetActiveButton(int id);
    [[nodiscard]] int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

protected:
    void OnStart() override;

    std::vector<Ref<UIToggleButton>> m_ToggleBtnList;

private:
    int m_Priority = 0;
};
