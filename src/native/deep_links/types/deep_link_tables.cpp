/*
 * Searches the handlers of one host from first to last. The vector itself does not enforce
 * distinct parameter counts; DeepLinkHandler::AddHandler checks them before it calls Add.
 */
#include "native/deep_links/types/deep_link_tables.h"

#include <algorithm>
#include <stdexcept>

namespace OrvikStudios::Utilities::DeepLinks::Types {

bool ParameterDictionary::HasHandlerWithNbParams(std::size_t count) const {
    return std::ranges::find(m_Handlers, count, &DeepLinkHandlerInfo::NbParameters) != m_Handlers.end();
}

const DeepLinkHandlerInfo& ParameterDictionary::GetHandlerWithNbParams(std::size_t count) const {
    const auto handler = std::ranges::find(m_Handlers, count, &DeepLinkHandlerInfo::NbParameters);
    if (handler == m_Handlers.end()) {
        throw std::out_of_range("No handler takes " + std::to_string(count) + " parameters.");
    }
    return *handler;
}

bool ParameterDictionary::HasOverridingHandler() const {
    return FirstOverridingHandler() != nullptr;
}

// Points into the vector, so a later Add may invalidate it. Route asks for it only once the table
// is complete. AddHandler refuses whatever follows an overriding handler, so there is at most one.
const DeepLinkHandlerInfo* ParameterDictionary::FirstOverridingHandler() const {
    const auto handler = std::ranges::find_if(m_Handlers, &DeepLinkHandlerInfo::IsOverridingHandler);
    return handler != m_Handlers.end() ? &*handler : nullptr;
}

void ParameterDictionary::Add(DeepLinkHandlerInfo handler) {
    m_Handlers.push_back(std::move(handler));
}

} // namespace OrvikStudios::Utilities::DeepLinks::Types
