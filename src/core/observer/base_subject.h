#pragma once

#include "core/observer/observer_bus.h"

/// An ordered list of observers. A notification walks the live list by position: an observer registered during the
/// pass is called in it, and one that unregisters itself makes the pass skip the next. Destroyed observers are passed
/// over, and the pass ends if the subject goes.
class BaseSubject : public ISubject, public virtual Referable {
public:
    BaseSubject() : m_Subject(*this) {}
    /// Observers are told that `subject`, which owns this list, is the sender.
    explicit BaseSubject(ISubject& subject) : m_Subject(subject) {}
    BaseSubject(const BaseSubject&) = delete;
    BaseSubject& operator=(const BaseSubject&) = delete;
    ~BaseSubject() override;

    void RegisterObserver(const Ref<IObserver>& observer) final;
    void UnregisterObserver(const Ref<IObserver>& observer) final;
    void NotifyObservers(const Boxed& args = {}) override;

    /// Forgets every observer without telling them.
    void ReleaseObservers();

private:
    using ObserverList = std::vector<Ref<IObserver>>;

    ISubject& m_Subject;
    /// Shared with each pass in progress; null until the first registration.
    std::shared_ptr<ObserverList> m_ObserverList;
};
