/*
 * Adds a function to a class's list unless its name is already there. Only names are compared, so
 * overloads under one name count as one function.
 */
#include "native/deep_links/i_deep_link_handler.h"

#include <algorithm>

namespace OrvikStudios::Utilities::DeepLinks {

void DeepLinkFunctions::Add(DeepLinkMethod method, DeepLinkAttribute declaration) {
    const auto sameName = [&](const DeepLinkFunction& listed) { return listed.method.Name() == method.Name(); };
    if (std::ranges::any_of(m_Functions, sameName)) {
        return;
    }
    m_Functions.push_back({std::move(method), std::move(declaration)});
}

} // namespace OrvikStudios::Utilities::DeepLinks
