/*
 * Holds the configuration of the native utilities module: which services start, how much free
 * storage the game demands and what the storage alert says. NativeUtilitiesInitializer reads it at
 * startup. Callers get read-only access, and Describe is how the engine reaches the fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/startup/module_settings.h"

class NativeUtilitiesSettings : public ModuleSettings {
public:
    static std::shared_ptr<NativeUtilitiesSettings> Current();

    void Describe(Fields& fields) override;

    bool IsNativeAudioEnabled() const { return m_IsNativeAudioEnabled; }
    bool IsSearchAdAttributionEnabled() const { return m_IsSearchAdAttributionEnabled; }

    /// In bytes.
    std::int64_t RequiredFreeSpace() const { return m_RequiredFreeSpace; }
    const std::string& StorageErrorButtonKey() const { return m_StorageErrorButtonKey; }
    const std::string& StorageErrorMessageKey() const { return m_StorageErrorMessageKey; }
    const std::string& StorageErrorTitleKey() const { return m_StorageErrorTitleKey; }

    /// For the internal-device check, which sends nothing while they are empty.
    const std::string& LocalNetworkPublicKey() const { return m_LocalNetworkPublicKey; }
    const std::vector<std::string>& LocalNetworkHostUrls() const { return m_LocalNetworkHostUrls; }

private:
    bool m_IsNativeAudioEnabled = true;
    bool m_IsSearchAdAttributionEnabled = true;
    // The default switches the check off: the initializer compares free space with `<`, and a
    // count of 0 bytes or more is never below -1.
    std::int64_t m_RequiredFreeSpace = -1;
    // These three are localization keys, but the initializer also shows them as they stand if no
    // text is found.
    std::string m_StorageErrorButtonKey = "OK";
    std::string m_StorageErrorMessageKey = "NO_MEMORY_POPUP_MSG";
    std::string m_StorageErrorTitleKey = "Error";
    std::string m_LocalNetworkPublicKey;
    std::vector<std::string> m_LocalNetworkHostUrls;
};
