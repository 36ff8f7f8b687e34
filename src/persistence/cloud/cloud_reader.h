#pragma once

#include "persistence/cloud/cloud_session.h"

class CloudUploader;

/// Reads the player's tables from the cloud and merges them into the save store, or has the local values win.
class CloudReader : public Referable {
public:
    /// An answer has been merged.
    Callback<> ReadCompleted;

    CloudReader(CloudSession& session, CloudUploader& uploader) : m_Session(session), m_Uploader(uploader) {}

    void ReadCloudData();
    void ForceSyncLocalData(bool sendExistingLocalData, bool sendExistingRemoteData);
    /// False when no read was waiting for the internet.
    bool ResumeIfWaiting();
    void Update() { m_Retry.Update(); }

private:
    void Read(const TableKey& table, const CloudRequest::TableCallback& completed,
              const CloudRequest::ErrorCallback& error) const;
    /// False when the answer is not to be used.
    bool AcceptAnswer();
    void ReadSuccess(TableKey receivedTable);
    void ReadSuccessUseLocalData(TableKey receivedTable);
    void ReadError(const CloudRequestError& error);
    void ResolveUnknownType(const std::string& tableName, TableKey::KeyValue& entry);
    /// The cloud's values of the unread keys are taken; they leave the received table.
    void MergeUnread(TableKey& receivedTable);
    void Save(TableKey tableToSave);
    /// With a remote table, what that holds; without, all entries or only those that are saved.
    void ForceQueue(bool sendExistingLocalData, const TableKey* remote);

    CloudSession& m_Session;
    CloudUploader& m_Uploader;
    CloudRetryTimer m_Retry;
    bool m_ReadUserDataOnInternetReturn = false;
};
