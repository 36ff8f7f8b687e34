#pragma once

#include "engine/base/callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace OrvikStudios::Videos {

/// The films' events are plain multicast: a handler added twice runs twice, and removing takes away one registration.
/// A raise goes to the handlers there when it began, so a handler may remove any of them and they still run.
template <class... Args>
class VideoEvent {
public:
    void Add(const Callback<Args...>& handler) {
        auto handlers = Copy();
        handlers->push_back(handler);
        m_Handlers = std::move(handlers);
    }

    /// The latest registration of that handler.
    void Remove(const Callback<Args...>& handler) {
        if (!m_Handlers) {
            return;
        }
        const auto found = std::find(m_Handlers->rbegin(), m_Handlers->rend(), handler);
        if (found == m_Handlers->rend()) {
            return;
        }
        auto handlers = Copy();
        handlers->erase(handlers->begin() + (std::distance(found, m_Handlers->rend()) - 1));
        m_Handlers = std::move(handlers);
    }

    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    template <class Owner, class F>
        requires std::is_member_function_pointer_v<F>
    void Remove(Owner* owner, F method) {
        Remove(Callback<Args...>(owner, method));
    }

    void Clear() { m_Handlers = nullptr; }
    [[nodiscard]] int HandlerCount() const { return m_Handlers ? static_cast<int>(m_Handlers->size()) : 0; }

    void Raise(Args... args) const {
        const auto snapshot = m_Handlers;
        if (snapshot) {
            for (const Callback<Args...>& handler : *snapshot) {
                handler(args...);
            }
        }
    }

private:
    using List = std::vector<Callback<Args...>>;

    [[nodiscard]] std::shared_ptr<List> Copy() const {
        return m_Handlers ? std::make_shared<List>(*m_Handlers) : std::make_shared<List>();
    }

    std::shared_ptr<const List> m_Handlers;
};

} // namespace OrvikStudios::Videos
