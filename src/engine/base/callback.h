#pragma once

#include "engine/base/ref.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace Detail {

/// What a delegate calls, with what it needs to be compared and to know whether its owner still lives.
struct DelegateTarget {
    /// The bytes of a function or method pointer; all zero for a lambda, which equals only its own copies.
    struct Address {
        void* words[2] = {};
        bool operator==(const Address&) const = default;
    };

    virtual ~DelegateTarget() = default;
    [[nodiscard]] bool IsOwnerAlive() const { return !owner || *owner == eLifeStage::ALIVE; }
    [[nodiscard]] bool IsSameAs(const DelegateTarget& other) const;

    Lifeline owner;
    Address address;
};

template <class R, class... Args>
struct CallableTarget : DelegateTarget {
    virtual R Call(Args... args) = 0;
};

template <class F, class R, class... Args>
struct FunctionTarget final : CallableTarget<R, Args...> {
    explicit FunctionTarget(F&& called) : function(std::move(called)) {}
    R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }

    F function;
};

std::shared_ptr<DelegateTarget> ShareTarget(DelegateTarget* target, Lifeline owner, const void* address, size_t size);

} // namespace Detail

template <class Signature>
class Delegate;

/// A stored call that knows its owner: `{this, &Lantern::OnLit}`, `{this, [this] {...}}`, a free function or a lambda
/// without captures. Calling an empty one, or one whose owner is destroyed, does nothing and gives R(). It may be
/// replaced or destroyed while it runs.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires std::is_convertible_v<F, R (*)(Args...)>
    Delegate(F function) {
        R (*pointer)(Args...) = function;
        Bind(pointer, nullptr, static_cast<const void*>(&pointer), sizeof(pointer));
    }

    template <class Owner, class F>
    Delegate(Owner* owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            auto call = [owner, function](Args... args) { return (owner->*function)(std::forward<Args>(args)...); };
            Bind(call, Detail::LifelineOf(owner), &function, sizeof(function));
        } else {
            Bind(std::move(function), Detail::LifelineOf(owner), nullptr, 0);
        }
    }

    /// For a lambda that holds everything it needs by value, and so needs no owner.
    template <class F>
    static Delegate Unowned(F function) {
        Delegate delegate;
        delegate.Bind(std::move(function), nullptr, nullptr, 0);
        return delegate;
    }

    explicit operator bool() const { return m_Target && m_Target->IsOwnerAlive(); }

    R operator()(Args... args) const {
        if (!*this) {
            return R();
        }
        const auto running = m_Target;
        return static_cast<Detail::CallableTarget<R, Args...>&>(*running).Call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return m_Target && other.m_Target ? m_Target->IsSameAs(*other.m_Target) : m_Target == other.m_Target;
    }

private:
    template <class...>
    friend class Event;

    template <class F>
    void Bind(F function, Lifeline owner, const void* address, size_t size) {
        m_Target = Detail::ShareTarget(new Detail::FunctionTarget<F, R, Args...>(std::move(function)), std::move(owner),
                                       address, size);
    }

    std::shared_ptr<Detail::DelegateTarget> m_Target;
};

template <class... Args>
using Callback = Delegate<void(Args...)>;
