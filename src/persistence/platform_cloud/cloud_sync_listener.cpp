#include "persistence/platform_cloud/cloud_sync_listener.h"

#include "core/values/loose_table.h"
#include "persistence/save/save_manager.h"

void CloudSyncListener::OnStart() {
    Observer::OnStart();
}

void CloudSyncListener::OnDestroy() {
    Observer::OnDestroy();
}

void CloudSyncListener::OnNotify(ISubject& sender, const Boxed& args) {
    Observer::OnNotify(sender, args);
    const TablePtr parameters = args.Table();
    if (m_AllowPushCloudValues && parameters && parameters->Contains("FROM")) {
        SaveManager::Instance().PushCloudValues();
    }
}
