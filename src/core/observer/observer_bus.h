#pragma once

#include "core/values/loose_table.h"
#include "engine/base/ref.h"

class ISubject;

/// Whoever implements this is also a `Referable`, as every component is.
class IObserver {
public:
    virtual ~IObserver() = default;

    /// The meaning of `args` belongs to the sender: a value of its own enumeration, an `sNotification`, or null.
    virtual void OnNotify(ISubject& sender, const Boxed& args) = 0;
};

class ISubject {
public:
    virtual ~ISubject() = default;

    /// Registering twice changes nothing.
    virtual void RegisterObserver(const Ref<IObserver>& observer) = 0;
    virtual void UnregisterObserver(const Ref<IObserver>& observer) = 0;
    virtual void NotifyObservers(const Boxed& args = {}) = 0;
};

/// A named event with its parameters. Two are equal when they have the same key and share the very same list.
struct sNotification {
    bool operator==(const sNotification&) const = default;

    std::string Key;
    ListPtr args;
};
