#pragma once

#include "engine/base/callback.h"

#include <algorithm>
#include <vector>

/// Callbacks that are called in the order they were added. Unlike an Event it keeps a handler added twice, and then
/// calls it twice; Remove takes away one copy.
template <class... Args>
class CallbackList {
public:
    void Add(const Callback<Args...>& handler) { m_Handlers.push_back(handler); }
    void Remove(const Callback<Args...>& handler) {
        if (const auto found = std::ranges::find(m_Handlers, handler); found != m_Handlers.end()) {
            m_Handlers.erase(found);
        }
    }
    void Clear() { m_Handlers.clear(); }
    [[nodiscard]] int HandlerCount() const { return static_cast<int>(m_Handlers.size()); }

    void Raise(Args... args) const {
        const std::vector<Callback<Args...>> snapshot = m_Handlers;
        for (const auto& handler : snapshot) {
            handler(args...);
        }
    }

private:
    std::vector<Callback<Args...>> m_Handlers;
};
