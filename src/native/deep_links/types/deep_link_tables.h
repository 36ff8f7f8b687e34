#pragma once

#include <map>
#include <string>
#include <vector>

#include "native/deep_links/deep_link_handler_info.h"

/// The router's table: scheme, then host, then number of parameters.
namespace OrvikStudios::Utilities::DeepLinks::Types {

/// The handlers of one host, at most one for each number of parameters, in the order they were added.
class ParameterDictionary {
public:
    [[nodiscard]] bool HasHandlerWithNbParams(std::size_t count) const;
    /// Throws std::out_of_range when there is none.
    [[nodiscard]] const DeepLinkHandlerInfo& GetHandlerWithNbParams(std::size_t count) const;
    [[nodiscard]] bool HasOverridingHandler() const;
    /// Null when there is none.
    [[nodiscard]] const DeepLinkHandlerInfo* FirstOverridingHandler() const;
    [[nodiscard]] std::size_t Count() const { return m_Handlers.size(); }

    /// The caller has made sure that no handler takes as many parameters.
    void Add(DeepLinkHandlerInfo handler);

private:
    std::vector<DeepLinkHandlerInfo> m_Handlers;
};

class HostDictionary {
public:
    [[nodiscard]] bool HasHostHandler(const std::string& host) const { return m_Hosts.contains(host); }
    /// Throws std::out_of_range when there is none.
    [[nodiscard]] const ParameterDictionary& GetHostHandler(const std::string& host) const { return m_Hosts.at(host); }
    ParameterDictionary& GetOrAddHostHandler(const std::string& host) { return m_Hosts[host]; }

private:
    std::map<std::string, ParameterDictionary, std::less<>> m_Hosts;
};

class SchemeDictionary {
public:
    [[nodiscard]] bool HasSchemeHandler(const std::string& scheme) const { return m_Schemes.contains(scheme); }
    /// Throws std::out_of_range when there is none.
    [[nodiscard]] const HostDictionary& GetSchemeHandler(const std::string& scheme) const {
        return m_Schemes.at(scheme);
    }
    HostDictionary& GetOrAddSchemeHandler(const std::string& scheme) { return m_Schemes[scheme]; }

private:
    std::map<std::string, HostDictionary, std::less<>> m_Schemes;
};

} // namespace OrvikStudios::Utilities::DeepLinks::Types
