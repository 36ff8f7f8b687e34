#pragma once

#include "persistence/configuration/filters/configuration_filter.h"

/// Met from "StartTime" to "EndTime", both in UTC and both included.
class DateTimeFilter : public ConfigurationFilter {
public:
    bool AreRequirementsMet(const LooseTable& entry) override;
};
