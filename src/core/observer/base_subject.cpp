/*
 * Keeps the observers of one subject and calls them in the order of registration. Each
 * notification holds a share of the list while it runs, and registration reads the share count to
 * learn whether a pass is in progress. Releasing detaches the list and empties it, which stops any
 * pass still walking it.
 */
#include "core/observer/base_subject.h"

#include <algorithm>
#include <stdexcept>

BaseSubject::~BaseSubject() {
    ReleaseObservers();
}

void BaseSubject::RegisterObserver(const Ref<IObserver>& observer) {
    if (!observer.Identity()) {
        throw std::invalid_argument("A null observer cannot be registered.");
    }
    if (!m_ObserverList) {
        m_ObserverList = std::make_shared<ObserverList>();
    }
    // Dropping the dead during a pass would shift the living past its position.
    const bool isNotifying = m_ObserverList.use_count() > 1;
    if (!isNotifying) {
        std::erase_if(*m_ObserverList, [](const Ref<IObserver>& registered) { return !registered; });
    }
    if (std::ranges::find(*m_ObserverList, observer) == m_ObserverList->end()) {
        m_ObserverList->push_back(observer);
    }
}

void BaseSubject::UnregisterObserver(const Ref<IObserver>& observer) {
    if (m_ObserverList) {
        std::erase(*m_ObserverList, observer);
    }
}

void BaseSubject::NotifyObservers(const Boxed& args) {
    // The local share keeps the list alive if an observer destroys this subject during its call.
    const std::shared_ptr<ObserverList> observers = m_ObserverList;
    for (size_t position = 0; observers && position < observers->size(); ++position) {
        if (IObserver* observer = (*observers)[position].Get()) {
            observer->OnNotify(m_Subject, args);
        }
    }
}

void BaseSubject::ReleaseObservers() {
    if (const std::shared_ptr<ObserverList> observers = std::exchange(m_ObserverList, nullptr)) {
        // A running pass holds this same list, so it now sees a size of 0 and ends before touching
        // the subject again.
        observers->clear();
    }
}
