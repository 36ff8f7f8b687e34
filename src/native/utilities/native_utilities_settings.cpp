/*
 * Provides the module's settings and lists their fields for the engine.
 */
#include "native/utilities/native_utilities_settings.h"

#include "core/startup/framework_settings.h"
#include "engine/scene/fields.h"

// Goes through the framework settings, which supply a default object if none is configured.
std::shared_ptr<NativeUtilitiesSettings> NativeUtilitiesSettings::Current() {
    return FrameworkSettings::GetOrDefault<NativeUtilitiesSettings>();
}

// The strings name the fields in stored settings. Renaming one here would cut it off from values
// saved under the old name.
void NativeUtilitiesSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_IsNativeAudioEnabled", m_IsNativeAudioEnabled);
    fields.Add("m_IsSearchAdAttributionEnabled", m_IsSearchAdAttributionEnabled);
    fields.Add("m_RequiredFreeSpace", m_RequiredFreeSpace);
    fields.Add("m_StorageErrorButtonKey", m_StorageErrorButtonKey);
    fields.Add("m_StorageErrorMessageKey", m_StorageErrorMessageKey);
    fields.Add("m_StorageErrorTitleKey", m_StorageErrorTitleKey);
    fields.Add("m_LocalNetworkPublicKey", m_LocalNetworkPublicKey);
    fields.Add("m_LocalNetworkHostUrls", m_LocalNetworkHostUrls);
}
