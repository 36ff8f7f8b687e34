#pragma once

#include "persistence/configuration/filters/configuration_filter.h"

/// Met in the "Countries" listed, narrowed to the "Regions" if there are any; "*" stands for all.
class RegionFilter : public ConfigurationFilter {
public:
    bool AreRequirementsMet(const LooseTable& entry) override;
};
