#pragma once

#include "engine/base/event.h"

#include <stdexcept>
#include <vector>

/// Reuses instances, the one released last first. `T` is a handle that can be empty: a `Ref` or a shared pointer.
template <class T>
class Pool {
public:
    explicit Pool(Delegate<T()> factoryFunction = {}, const Callback<const T&>& actionOnCreate = {},
                  const Callback<const T&>& actionOnGet = {}, const Callback<const T&>& actionOnRelease = {})
        : m_FactoryFunction(std::move(factoryFunction)) {
        ActionOnCreate.Add(actionOnCreate);
        ActionOnGet.Add(actionOnGet);
        ActionOnRelease.Add(actionOnRelease);
    }

    /// All that it has ever made; this never falls.
    int CountAll() const { return m_CountAll; }
    int CountInactive() const { return static_cast<int>(m_Free.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

    /// Makes one more free instance.
    void Create() {
        const T instance = m_FactoryFunction();
        m_Free.push_back(instance);
        ++m_CountAll;
        ActionOnCreate.Raise(instance);
    }

    T Get() {
        // A free scene object may have been destroyed while it waited.
        while (!m_Free.empty() && !m_Free.back()) {
            m_Free.pop_back();
        }
        while (m_Free.empty()) {
            Create();
        }
        T instance = std::move(m_Free.back());
        m_Free.pop_back();
        ActionOnGet.Raise(instance);
        return instance;
    }

    /// Empty instances are left out.
    std::vector<T> Get(int count) {
        std::vector<T> instances;
        for (int i = 0; i < count; ++i) {
            if (T instance = Get()) {
                instances.push_back(std::move(instance));
            }
        }
        return instances;
    }

    /// Throws when it is the very instance that was released last.
    void Release(T instance) {
        if (!instance) {
            return;
        }
        if (!m_Free.empty() && m_Free.back() == instance) {
            throw std::logic_error("Attempted to release an object that is already released to Pool.");
        }
        ActionOnRelease.Raise(instance);
        m_Free.push_back(std::move(instance));
    }

    void Release(const std::vector<T>& instances) {
        for (const T& instance : instances) {
            Release(instance);
        }
    }

    /// Makes sure that at least `count` instances are free, by taking and releasing that many.
    void Fill(int count) { Release(Get(count)); }
    void Clear() { m_Free.clear(); }

    Event<const T&> ActionOnCreate;
    Event<const T&> ActionOnGet;
    Event<const T&> ActionOnRelease;

private:
    Delegate<T()> m_FactoryFunction;
    std::vector<T> m_Free;
    int m_CountAll = 0;
};
