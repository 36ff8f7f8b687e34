#pragma once

#include "persistence/cloud/cloud_session.h"

/// Notices which saved values differ from the cloud's, and uploads them in batches, one request for each table.
/// A key's "IsSent" flag is false while its change is waiting, so that a later run can finish the job.
class CloudUploader : public Referable {
public:
    /// There are changes to send, but the player has not been validated.
    Callback<> ValidationNeeded;

    explicit CloudUploader(CloudSession& session) : m_Session(session) {}

    void SendLastSessionChangedValues();
    void DetectCloudKey(const std::string& key, const std::string& value);
    /// Queues the entry with the value that it holds.
    void AddUpdateRequest(const std::string& tableName, const TableKey::KeyValue& change);
    /// Queues a local entry whatever the cloud is taken to hold.
    void ForceSend(const std::string& tableName, const std::string& key);
    /// Of a key that is both queued and received, a different local value wins, unless the key is unread; an equal
    /// one need not be sent.
    void SettleAgainstPending(TableKey& received);
    void SendChangedValues();

    int CurrentBatchCount() const { return m_CurrentBatchCount; }
    /// Sends the batch once it is full.
    void SetCurrentBatchCount(int count);

private:
    TableKey::KeyValue* FindPending(std::string_view tableName, std::string_view key);
    void AppendPending(const std::string& tableName, const TableKey::KeyValue& change);
    void RemovePending(const std::string& tableName, const std::string& key);
    /// A queued change that is no longer one: it leaves the batch and counts as sent.
    void RemoveExistingRequest(const std::string& key, const std::string& tableName);
    void DetectChange(const std::string& tableName, TableKey::KeyValue& local, const std::string& value);
    void CancelReadFor(const std::string& tableName, const TableKey::KeyValue& change) const;
    void SendTable(const TableKey& table);
    void UpdateError(const CloudRequestError& error);
    void Requeue(const TableKey& table);

    CloudSession& m_Session;
    std::vector<TableKey> m_KeysToSend;
    int m_CurrentBatchCount = 0;
};
