/*
 * Makes the data server client a startup module that is configured by its own settings.
 */
#pragma once

#include "core/startup/module_initializer.h"
#include "persistence/data_server/data_server_client_settings.h"

class DataServerClientInitializer : public ModuleInitializerOf<DataServerClientSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
