#pragma once

#include "core/observer/base_subject.h"
#include "engine/scene/component.h"

/// A component that others can observe.
class Subject : public Component, public ISubject {
public:
    void RegisterObserver(const Ref<IObserver>& observer) final;
    void UnregisterObserver(const Ref<IObserver>& observer) final;
    void NotifyObservers(const Boxed& args = {}) override;

protected:
    void OnDestroy() override;

private:
    BaseSubject m_BaseSubject{static_cast<ISubject&>(*this)};
};

/// Registers the observer with each of the subjects that exists.
void RegisterWithAll(const std::vector<Ref<Subject>>& subjects, IObserver& observer);
