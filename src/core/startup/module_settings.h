#pragma once

#include "engine/assets/asset.h"

/// The options of one module.
class ModuleSettings : public Asset {
public:
    void Describe(Fields& fields) override;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

private:
    bool m_IsEnabled = true;
};

/// The base of settings whose values differ from store to store; see `PlatformSpecific`.
class PlatformSpecificModuleSettings : public ModuleSettings {};
