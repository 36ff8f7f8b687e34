#pragma once

#include <cstdint>
#include <string>

#include "core/startup/module_settings.h"
#include "engine/platform/crypto.h"
#include "engine/platform/http.h"

class DataServerClientSettings : public ModuleSettings {
public:
    static std::shared_ptr<DataServerClientSettings> Current();

    void Describe(Fields& fields) override;

    const std::string& BrandName() const { return m_BrandName; }
    const std::string& AppName() const { return m_AppName; }
    bool HasAppKeys() const { return !m_BrandName.empty() && !m_AppName.empty(); }

    /// Each ends in "/". The server's own answer may replace them.
    const std::string& ProductionURL() const { return m_ProductionURL; }
    const std::string& DevelopmentURL() const { return m_DevelopmentURL; }
    /// Empty, so that nothing verifies, when none is set or it cannot be read.
    Crypto::RsaPublicKey PublicKey() const;
    /// What one answer may be: as sent, and once inflated.
    HttpLimits AnswerLimits() const;

private:
    std::string m_BrandName;
    std::string m_AppName;
    std::string m_ProductionURL;
    std::string m_DevelopmentURL;
    /// An XML element that holds <Modulus> and <Exponent> in Base64.
    std::string m_PublicKey;
    /// An answer carries up to 200 configurations of some kilobytes each.
    int64_t m_MostAnswerBytes = 4 << 20;
    int64_t m_MostInflatedAnswerBytes = 8 << 20;
};
