/*
 * Observes the FlowManager from start to destroy and passes its screen changes on to the
 * SaveManager as a push of cloud values, once pushing has been allowed.
 */
#include "persistence/platform_cloud/cloud_sync_listener.h"

#include "core/values/loose_table.h"
#include "flow/navigation/flow_manager.h"
#include "persistence/save/save_manager.h"

void CloudSyncListener::OnStart() {
    Observer::OnStart();
    if (FlowManager* flow = FlowManager::Find()) {
        flow->RegisterObserver(this);
    }
}

void CloudSyncListener::OnDestroy() {
    Observer::OnDestroy();
    if (FlowManager* flow = FlowManager::Find()) {
        flow->UnregisterObserver(this);
    }
}

void CloudSyncListener::OnNotify(ISubject& sender, const Boxed& args) {
    Observer::OnNotify(sender, args);
    const TablePtr parameters = args.Table();
    // The pointer form of dynamic_cast gives null for another kind of sender instead of throwing,
    // and the table is tested before Contains because the arguments may hold none.
    if (m_AllowPushCloudValues && dynamic_cast<FlowManager*>(&sender) && parameters && parameters->Contains("FROM")) {
        SaveManager::Instance().PushCloudValues();
    }
}
