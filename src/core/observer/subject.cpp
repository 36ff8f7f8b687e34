/*
 * Gives a component an observer list by forwarding to an inner one, which names this component as
 * the sender. Destruction empties that list, so a notification in progress stops there.
 */
#include "core/observer/subject.h"

void Subject::RegisterObserver(const Ref<IObserver>& observer) {
    m_BaseSubject.RegisterObserver(observer);
}

void Subject::UnregisterObserver(const Ref<IObserver>& observer) {
    m_BaseSubject.UnregisterObserver(observer);
}

void Subject::NotifyObservers(const Boxed& args) {
    // A subject that is no longer alive sends nothing.
    if (IsAlive()) {
        m_BaseSubject.NotifyObservers(args);
    }
}

void Subject::OnDestroy() {
    m_BaseSubject.ReleaseObservers();
}

void RegisterWithAll(const std::vector<Ref<Subject>>& subjects, IObserver& observer) {
    for (const Ref<Subject>& subject : subjects) {
        if (subject) {
            subject->RegisterObserver(observer);
        }
    }
}
