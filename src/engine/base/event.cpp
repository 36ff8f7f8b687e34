/*
 * Keeps an event's handlers as an immutable shared list. Each change copies the living handlers
 * into a new list and swaps it in, so a snapshot taken by a raise stays valid, and handlers of
 * destroyed owners drop out along the way.
 */
#include "engine/base/event.h"

#include "engine/base/log.h"

#include <algorithm>

namespace Detail {

void HandlerList::Add(const Handler& handler) {
    if (!handler) {
        return;
    }
    // Leaving out an equal handler before appending is what keeps the list free of duplicates.
    std::vector<Handler> handlers = LivingExcept(handler);
    handlers.push_back(handler);
    m_Handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void HandlerList::Remove(const Handler& handler) {
    m_Handlers = std::make_shared<const std::vector<Handler>>(LivingExcept(handler));
}

void HandlerList::RemoveOwnedBy(const Lifeline& owner) {
    // Null leaves out nobody but the dead.
    std::vector<Handler> handlers = LivingExcept(nullptr);
    std::erase_if(handlers, [&](const Handler& handler) { return handler->owner == owner; });
    m_Handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

int HandlerList::CountLiving() const {
    // There is no list before the first change or after Clear.
    return m_Handlers ? static_cast<int>(std::ranges::count_if(*m_Handlers, &DelegateTarget::IsOwnerAlive)) : 0;
}

std::vector<HandlerList::Handler> HandlerList::LivingExcept(const Handler& handler) const {
    std::vector<Handler> living;
    if (m_Handlers) {
        std::ranges::copy_if(*m_Handlers, std::back_inserter(living), [&](const Handler& other) {
            return other->IsOwnerAlive() && !(handler && other->IsSameAs(*handler));
        });
    }
    return living;
}

void LogHandlerFailure(const std::exception& error) {
    Log::Error("An event handler failed: {}", error.what());
}

} // namespace Detail
