/*
 * Starts the data server client with the module's settings, or reports failure when these or their
 * app keys are missing.
 */
#include "persistence/data_server/data_server_client_initializer.h"

#include "engine/base/log.h"
#include "persistence/data_server/data_server_client.h"

void DataServerClientInitializer::InitializeModule() {
    if (!m_Settings || !m_Settings->HasAppKeys()) {
        Log::Error("DataServerClient: No app keys for the current platform exist. "
                   "Please give the DataServerClientSettings the app keys for the current platform.");
        OnFailure();
        // Going on would dereference settings that may be null.
        return;
    }
    DataServerClient::Instance().Initialize(*m_Settings);
    OnSuccess();
}

// Goes by the instance alone.
bool DataServerClientInitializer::IsModuleInitialized() const {
    return !DataServerClient::IsInstanceNull();
}
