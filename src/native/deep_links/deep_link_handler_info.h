#pragma once

#include <string>

#include "native/deep_links/deep_link_method.h"

namespace OrvikStudios::Utilities::DeepLinks {

/// A handler function as the router keeps it.
class DeepLinkHandlerInfo {
public:
    static constexpr std::string_view CLASS_AND_METHOD_TEMPLATE = "{0}:{1}";

    DeepLinkHandlerInfo(std::string_view className, DeepLinkMethod method, bool isOverridingHandler);

    [[nodiscard]] bool IsOverridingHandler() const { return m_IsOverridingHandler; }
    [[nodiscard]] const std::string& ClassAndMethodName() const { return m_ClassAndMethodName; }
    [[nodiscard]] const std::vector<DeepLinkMethod::Parameter>& Parameters() const { return m_Parameters; }
    [[nodiscard]] std::size_t NbParameters() const { return m_Parameters.size(); }
    [[nodiscard]] bool TakesOneText() const { return m_MethodInfo.TakesOneText(); }

    /// False, and nothing is called, when the arguments do not fit the parameters.
    bool InvokeMethod(const LooseList& arguments) const { return m_MethodInfo.Invoke(arguments); }

private:
    DeepLinkMethod m_MethodInfo;
    bool m_IsOverridingHandler = false;
    std::string m_ClassAndMethodName;
    std::vector<DeepLinkMethod::Parameter> m_Parameters;
};

} // namespace OrvikStudios::Utilities::DeepLinks
