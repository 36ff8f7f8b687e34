#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

enum class eLifeStage { ALIVE, DESTROYED, FREED };

/// Outlives its object, to tell those who still refer to it what became of it.
using Lifeline = std::shared_ptr<const eLifeStage>;

/// The base of whatever a Ref can point at, or a Callback can belong to.
class Referable {
public:
    Referable() = default;
    /// A copy is another object: references to the original do not follow it.
    Referable(const Referable&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied, so assigning to itself is harmless.
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    [[nodiscard]] bool IsAlive() const { return !m_Stage || *m_Stage == eLifeStage::ALIVE; }
    [[nodiscard]] Lifeline GetLifeline() const;

protected:
    /// From now on references test false, although the memory is still there.
    void MarkDestroyed();

private:
    mutable std::shared_ptr<eLifeStage> m_Stage;
};

namespace Detail {

[[noreturn]] void ThrowDanglingRef(const std::type_info& type, bool wasSet);
[[noreturn]] void ThrowNotReferable(const std::type_info& type);

/// Interfaces stay free of Referable; the class that implements them brings it.
template <class T>
Lifeline LifelineOf(const T* target) {
    if (target == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_convertible_v<const T*, const Referable*>) {
        return static_cast<const Referable*>(target)->GetLifeline();
    } else {
        const auto* referable = dynamic_cast<const Referable*>(target);
        if (referable == nullptr) {
            ThrowNotReferable(typeid(*target));
        }
        return referable->GetLifeline();
    }
}

} // namespace Detail

/// A pointer to something owned elsewhere. It tests false once the target is destroyed, can still be followed to the
/// end of that frame, and throws after that. T may be an interface, and may be incomplete where the Ref is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : m_Target(target), m_Lifeline(Detail::LifelineOf(target)) {}

    template <class U>
        requires(!std::is_pointer_v<U> && std::is_convertible_v<U*, T*>)
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : m_Target(other.IsReachable() ? other.m_Target : nullptr), m_Lifeline(other.m_Lifeline) {}

    /// The target while it is alive, else null.
    [[nodiscard]] T* Get() const { return m_Lifeline && *m_Lifeline == eLifeStage::ALIVE ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Follow(); }
    T& operator*() const { return Follow(); }

    /// The living target as another of its types, else null.
    template <class U>
    [[nodiscard]] U* As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Stays the same after the target's destruction, so that a Ref can be a key.
    [[nodiscard]] const void* Identity() const { return m_Lifeline.get(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }

    template <class U>
    bool operator==(U* other) const {
        return other == nullptr ? Get() == nullptr : m_Lifeline == Detail::LifelineOf(other);
    }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class>
    friend class Ref;

    [[nodiscard]] bool IsReachable() const { return m_Lifeline && *m_Lifeline != eLifeStage::FREED; }

    [[nodiscard]] T& Follow() const {
        if (!IsReachable()) {
            Detail::ThrowDanglingRef(typeid(T*), m_Lifeline != nullptr);
        }
        return *m_Target;
    }

    T* m_Target = nullptr;
    Lifeline m_Lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return std::hash<const void*>{}(ref.Identity()); }
};
