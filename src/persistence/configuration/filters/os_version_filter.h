#pragma once

#include "persistence/configuration/filters/configuration_filter.h"

/// Met when the system's version is one of "AnyOSVersion" and within every bound that the entry names.
class OSVersionFilter : public ConfigurationFilter {
public:
    bool AreRequirementsMet(const LooseTable& entry) override;
};
