#pragma once

#include "engine/base/callback.h"

#include <vector>

namespace Detail {

/// The handlers of an event. A change makes a new list, so that a raise in progress keeps its own.
class HandlerList {
public:
    using Handler = std::shared_ptr<DelegateTarget>;
    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    void Add(const Handler& handler);
    void Remove(const Handler& handler);
    void RemoveOwnedBy(const Lifeline& owner);
    void Clear() { m_Handlers = nullptr; }
    [[nodiscard]] int CountLiving() const;
    [[nodiscard]] Snapshot TakeSnapshot() const { return m_Handlers; }

private:
    [[nodiscard]] std::vector<Handler> LivingExcept(const Handler& handler) const;

    Snapshot m_Handlers;
};

void LogHandlerFailure(const std::exception& error);

} // namespace Detail

/// Calls its handlers in the order they were added, passing over those whose owner is destroyed. Handlers may add,
/// remove and destroy anything, the event included.
template <class... Args>
class Event {
public:
    /// A handler that is already there moves to the end: none is ever called twice.
    void Add(const Callback<Args...>& handler) { m_Handlers.Add(handler.m_Target); }
    void Remove(const Callback<Args...>& handler) { m_Handlers.Remove(handler.m_Target); }

    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    template <class Owner, class F>
        requires std::is_member_function_pointer_v<F>
    void Remove(Owner* owner, F method) {
        Remove(Callback<Args...>(owner, method));
    }

    template <class Owner>
    void RemoveAll(const Owner* owner) {
        m_Handlers.RemoveOwnedBy(Detail::LifelineOf(owner));
    }

    void Clear() { m_Handlers.Clear(); }
    [[nodiscard]] int HandlerCount() const { return m_Handlers.CountLiving(); }
    [[nodiscard]] bool HasHandlers() const { return HandlerCount() > 0; }

    void Raise(Args... args) const {
        if (const auto snapshot = m_Handlers.TakeSnapshot()) {
            for (const auto& handler : *snapshot) {
                Call(*handler, args...);
            }
        }
    }

    /// As Raise, but a handler that throws is logged and the others still run.
    void RaiseGuarded(Args... args) const {
        if (const auto snapshot = m_Handlers.TakeSnapshot()) {
            for (const auto& handler : *snapshot) {
                try {
                    Call(*handler, args...);
                } catch (const std::exception& error) {
                    Detail::LogHandlerFailure(error);
                }
            }
        }
    }

private:
    static void Call(Detail::DelegateTarget& handler, Args... args) {
        if (handler.IsOwnerAlive()) {
            static_cast<Detail::CallableTarget<void, Args...>&>(handler).Call(std::forward<Args>(args)...);
        }
    }

    Detail::HandlerList m_Handlers;
};
