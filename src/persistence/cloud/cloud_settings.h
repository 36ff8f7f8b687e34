#pragma once

#include <string>

#include "core/startup/module_settings.h"
#include "engine/scene/fields.h"

class CloudSettings : public ModuleSettings {
public:
    void Describe(Fields& fields) override {
        ModuleSettings::Describe(fields);
        fields.Add("m_AccountServer", m_AccountServer);
    }

    /// Empty while no server is set.
    std::string LoginUrl() const { return m_AccountServer.empty() ? "" : m_AccountServer + "/live/login"; }

private:
    /// Scheme and host, without a closing "/".
    std::string m_AccountServer;
};
