#pragma once

#include "core/observer/subject.h"

/// A component that listens to the subjects of its list from its start on, and to any that it registers with.
class Observer : public Component, public IObserver {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override {}

    std::vector<Ref<Subject>> m_SubjectsList;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void RegisterSubjectsList();
};
