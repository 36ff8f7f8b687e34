#pragma once

#include "engine/base/ref.h"
#include "persistence/configuration/filters/configuration_filter.h"

/// Met on the maker's test devices. If the network check later changes that answer, it reloads its configuration.
class InternalDeviceFilter : public ConfigurationFilter, public Referable {
public:
    /// Starts the network check, which keeps the filter alive until it ends.
    static std::shared_ptr<IFilter> Create();

    void Process(FilterableConfiguration& configuration, const Boxed& data) override;
    bool AreRequirementsMet(const LooseTable& entry) override;

private:
    void OnFileRequestComplete();

    Ref<FilterableConfiguration> m_Configuration;
    bool m_PreviousInternalDeviceState = false;
};
