/*
 * Applies its entries only on internal devices, and loads the configuration again if the device's
 * status has changed once the requested update completes.
 */
#include "persistence/configuration/filters/internal_device_filter.h"

#include "native/device/device.h"
#include "persistence/configuration/filterable_configuration.h"

std::shared_ptr<IFilter> InternalDeviceFilter::Create() {
    const auto filter = std::make_shared<InternalDeviceFilter>();
    filter->m_PreviousInternalDeviceState = Device::IsInternal();
    // The captured pointer keeps the filter alive after ProcessFilters lets go of it, until the
    // handler is removed.
    Device::FileRequestComplete().Add(filter.get(), [filter] { filter->OnFileRequestComplete(); });
    Device::UpdateStatus();
    return filter;
}

void InternalDeviceFilter::Process(FilterableConfiguration& configuration, const Boxed& data) {
    m_Configuration = configuration;
    ConfigurationFilter::Process(configuration, data);
}

bool InternalDeviceFilter::AreRequirementsMet(const LooseTable&) {
    // Remembers the answer this evaluation used, for OnFileRequestComplete to compare with.
    m_PreviousInternalDeviceState = Device::IsInternal();
    return m_PreviousInternalDeviceState;
}

void InternalDeviceFilter::OnFileRequestComplete() {
    Device::FileRequestComplete().RemoveAll(this);
    if (m_Configuration && Device::IsInternal() != m_PreviousInternalDeviceState) {
        std::exchange(m_Configuration, nullptr)->Load();
    }
}
