#pragma once

#include "core/startup/module_settings.h"

class CrossPromoSettings : public ModuleSettings {
public:
    void Describe(Fields& fields) override;

    /// The landing page's music; empty for none.
    std::string m_CrossPromoSceneMusic;
};
