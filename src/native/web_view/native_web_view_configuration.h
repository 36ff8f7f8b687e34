#pragma once

#include "persistence/configuration/filterable_configuration.h"

/// The domains that web pages may, or may not, lead to. It loads itself.
class NativeWebViewConfiguration : public FilterableConfiguration {
public:
    std::string Key() const override { return "NativeWebView"; }
    void LoadFromJsonFile(const JSONFile& jsonFile) override;

    bool HasWhitelist() const { return !m_WhiteList.empty(); }
    bool HasBlacklist() const { return !m_BlackList.empty(); }
    /// Parted by commas.
    std::string Whitelist() const;
    std::string Blacklist() const;

protected:
    void OnEnable() override;

private:
    std::vector<std::string> m_WhiteList;
    std::vector<std::string> m_BlackList;
};
