/*
 * Builds the router's record of a function, with a "class:function" label for the log and its own
 * copy of the converters.
 */
#include "native/deep_links/deep_link_handler_info.h"

#include <fmt/format.h>

namespace OrvikStudios::Utilities::DeepLinks {

// m_MethodInfo is declared first, so it is ready when the label and the parameters are read from
// it.
DeepLinkHandlerInfo::DeepLinkHandlerInfo(std::string_view className, DeepLinkMethod method, bool isOverridingHandler)
    : m_MethodInfo(std::move(method)),
      m_IsOverridingHandler(isOverridingHandler),
      m_ClassAndMethodName(fmt::format(fmt::runtime(CLASS_AND_METHOD_TEMPLATE), className, m_MethodInfo.Name())),
      m_Parameters(m_MethodInfo.Parameters()) {}

} // namespace OrvikStudios::Utilities::DeepLinks
