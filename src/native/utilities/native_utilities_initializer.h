#pragma once

#include "core/startup/module_initializer.h"
#include "native/utilities/native_utilities_settings.h"

/// Holds the game at an alert when the device is short of storage, and fails once that is acknowledged.
class NativeUtilitiesInitializer : public ModuleInitializerOf<NativeUtilitiesSettings> {
public:
    static void ShowInsufficientFreeSpaceDialog(const NativeUtilitiesSettings& settings, const Callback<>& onConfirm);
    static std::string GetLocalizedText(const std::string& key, const std::string& defaultValue);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
