#pragma once

#include "core/observer/subject.h"

/// A component that both listens, as an Observer does, and can be observed.
class SubjectObserver : public Subject, public IObserver {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override {}

    std::vector<Ref<Subject>> m_SubjectsList;

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void RegisterSubjectsList();
};
