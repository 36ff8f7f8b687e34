/*
 * Compares saved values with the local copy of the cloud tables and keeps the differences in
 * m_KeysToSend, grouped by table, until a batch is full. DetectCloudKey takes in a write,
 * AddUpdateRequest queues and counts it, SetCurrentBatchCount calls SendChangedValues at the
 * limit, and SendTable makes the request for one table. A failed request comes back through
 * UpdateError, which requeues its entries or marks them unsent. The "IsSent" flags outlast the
 * run, and SendLastSessionChangedValues queues again what they show as unsent. Sending waits until
 * the player is validated, no read is running and the internet is reachable.
 */
#include "persistence/cloud/cloud_uploader.h"

#include <algorithm>

#include "core/logging/deorvik.h"
#include "core/text/invariant.h"
#include "persistence/cloud/persistent_data.h"
#include "persistence/save/save_manager.h"

namespace {

using KeyValue = TableKey::KeyValue;

constexpr std::string_view TAG = CloudSavingLogger::TAG;
// Appended to a save key to name its flag: the flag of "Coins" is "CoinsIsSent".
constexpr const char* SENT_SUFFIX = "IsSent";
constexpr const char* LOCATION = "update";

void MarkSent(const std::string& key, bool isSent) {
    SaveManager::Instance().Save(key + SENT_SUFFIX, isSent);
}

} // namespace

void CloudUploader::SendLastSessionChangedValues() {
    // Walks a copy, because ForceSend can fill a batch, and sending one updates the local tables
    // during the loop.
    for (const TableKey& table : std::vector(m_Session.tables.All())) {
        for (const KeyValue& entry : table.SaveKeys) {
            // A key without a flag counts as sent, so a key that has not been queued before is not
            // uploaded here.
            if (!SaveManager::Instance().Load(entry.KeyName + SENT_SUFFIX, true)) {
                ForceSend(table.TableName, entry.KeyName);
            }
        }
    }
}

void CloudUploader::DetectCloudKey(const std::string& key, const std::string& value) {
    for (const TableKey& table : m_Session.tables.All()) {
        if (table.ContainsKey(key)) {
            DetectChange(table.TableName, *m_Session.tables.Find(table.TableName, key), value);
            return;
        }
        // The flags are saved under keys of their own, which a broad pattern such as "*" would
        // otherwise take for values to upload.
        if (const KeyValue* pattern = key.ends_with(SENT_SUFFIX) ? nullptr : table.GetWildcardKeyValue(key)) {
            KeyValue entry = CloudTables::FromPattern(*pattern, key);
            entry.Value = value;
            entry.Undeclared = true;
            m_Session.tables.SaveWildcardKey(table.TableName, entry);
            // Must come before AddUpdateRequest: CancelReadFor looks the key up among the unread
            // ones, and a key missing there could cancel the first read.
            m_Session.unreadKeys.Add(table.TableName, key);
            AddUpdateRequest(table.TableName, entry);
            return;
        }
    }
}

// The local entry keeps its old value until the batch is sent, so every write is measured against
// that. With 5 as the last known value and room in the batch, writing 7 queues 7, writing 9
// replaces it with 9, and writing 5 again takes the key out of the queue.
void CloudUploader::DetectChange(const std::string& tableName, KeyValue& local, const std::string& value) {
    KeyValue change = local;
    if (local.IsDifferent(value)) {
        // Undeclared made this first write count as a change whatever its value. Once cleared,
        // later writes are judged by value, unless ForceSend is set.
        local.Undeclared = false;
        change.Undeclared = false;
        change.Value = value;
        AddUpdateRequest(tableName, change);
    } else {
        // Back at the cloud's value, so there is nothing left to send.
        RemoveExistingRequest(change.KeyName, tableName);
    }
}

void CloudUploader::RemoveExistingRequest(const std::string& key, const std::string& tableName) {
    if (FindPending(tableName, key) == nullptr) {
        return;
    }
    RemovePending(tableName, key);
    --m_CurrentBatchCount;
    MarkSent(key, true);
}

void CloudUploader::AddUpdateRequest(const std::string& tableName, const KeyValue& change) {
    if (KeyValue* pending = FindPending(tableName, change.KeyName)) {
        // A key is queued once, so a newer value replaces the waiting one and the batch count
        // stays as it is.
        pending->Value = change.Value;
        return;
    }
    const KeyValue* local = m_Session.tables.Find(tableName, change.KeyName);
    // Read before the count goes up, since a full batch is sent at once and that updates the local
    // entry.
    const std::string oldValue = local != nullptr ? local->Value.value_or("null") : "null";
    AppendPending(tableName, change);
    SetCurrentBatchCount(m_CurrentBatchCount + 1);

    // The private id can be declared like any other key, but is kept out of the log.
    if (change.KeyName != PersistentData::PRIVATE_ID_KEY) {
        Deorvik::LogFormat(TAG,
                           "-CloudSaving- Key is different, marking for upload. Key: {0} from value: {1} to value: {2} "
                           "force send: {3}",
                           change.KeyName, oldValue, change.Value.value_or(""), Invariant::ToString(change.ForceSend));
    }
    CancelReadFor(tableName, change);
}

void CloudUploader::ForceSend(const std::string& tableName, const std::string& key) {
    KeyValue* local = m_Session.tables.Find(tableName, key);
    if (local == nullptr || local->IsWildcard) {
        return;
    }
    // With ForceSend set, IsDifferent holds for any value, so writing the last known value does
    // not drop the request. SendTable clears it.
    local->ForceSend = true;
    if (FindPending(tableName, key) == nullptr) {
        // Passes a copy, because the change is still read after a possible send, which clears
        // ForceSend on the local entry.
        AddUpdateRequest(tableName, KeyValue(*local));
    }
}

// Works on the answer to a read before it is merged. With 7 queued and 5 received, 5 is taken out
// of the answer and 7 stays queued; if the key is unread, 7 leaves the queue and 5 stays in the
// answer.
void CloudUploader::SettleAgainstPending(TableKey& received) {
    // A copy, since RemoveKey below shortens the list being settled.
    for (const KeyValue& entry : std::vector(received.SaveKeys)) {
        const KeyValue* pending = FindPending(received.TableName, entry.KeyName);
        if (pending == nullptr) {
            continue;
        }
        if (pending->IsDifferent(entry.Value) && !m_Session.unreadKeys.Contains(received.TableName, entry.KeyName)) {
            received.RemoveKey(entry.KeyName);
        } else {
            RemovePending(received.TableName, entry.KeyName);
            MarkSent(entry.KeyName, true);
        }
    }
}

void CloudUploader::SendChangedValues() {
    if (!m_Session.isUserValidated) {
        if (!m_KeysToSend.empty()) {
            ValidationNeeded();
        }
        return;
    }
    if (m_Session.isReading || !m_Session.isInternetReachable) {
        Deorvik::LogFormat(TAG, "-CloudSaving- Attempted to send changed values but send was cancelled. Details: {}{}",
                           m_Session.isReading ? "A read is in progress. " : "",
                           m_Session.isInternetReachable ? "" : "Internet is unreachable.");
        return;
    }
    // Reset only past the checks above: a refused send keeps both the queue and the count, so the
    // next new change at or over the limit tries again.
    m_CurrentBatchCount = 0;
    // The queue is emptied first, so that unread entries can be put back into it while the old
    // batch is walked.
    for (TableKey& table : std::exchange(m_KeysToSend, {})) {
        TableKey unread = m_Session.unreadKeys.TakeFrom(table);
        // They wait for the read, and do not count towards the next batch.
        if (!unread.SaveKeys.empty()) {
            m_KeysToSend.push_back(std::move(unread));
        }
        if (!table.SaveKeys.empty()) {
            SendTable(table);
        }
    }
}

void CloudUploader::SetCurrentBatchCount(int count) {
    m_CurrentBatchCount = count;
    // With a limit of 10, the tenth queued change sends the batch. Before the configuration
    // arrives, changes are only counted.
    if (m_Session.configuration && count >= m_Session.configuration->BatchLimit()) {
        SendChangedValues();
    }
}

// The pointer leads into the queue's vectors, so it must not be used after an entry has been added
// or removed.
KeyValue* CloudUploader::FindPending(std::string_view tableName, std::string_view key) {
    const auto table = std::ranges::find(m_KeysToSend, tableName, &TableKey::TableName);
    return table != m_KeysToSend.end() ? table->GetKeyValue(key) : nullptr;
}

void CloudUploader::AppendPending(const std::string& tableName, const KeyValue& change) {
    const auto table = std::ranges::find(m_KeysToSend, tableName, &TableKey::TableName);
    if (table != m_KeysToSend.end()) {
        table->SaveKeys.push_back(change);
    } else {
        m_KeysToSend.push_back({tableName, {change}});
    }
    // Lowered as soon as the change is queued, so that a run that ends before sending leaves a
    // trace for the next one.
    MarkSent(change.KeyName, false);
}

void CloudUploader::RemovePending(const std::string& tableName, const std::string& key) {
    // The table must be in the queue, as the result of the search is used unchecked; callers look
    // the key up with FindPending first. The batch count is left to them.
    std::ranges::find(m_KeysToSend, tableName, &TableKey::TableName)->RemoveKey(key);
    // Emptied tables go too, so that an empty queue really means that nothing waits, which
    // SendChangedValues relies on before asking for validation.
    std::erase_if(m_KeysToSend, [](const TableKey& table) { return table.SaveKeys.empty(); });
}

void CloudUploader::CancelReadFor(const std::string& tableName, const KeyValue& change) const {
    if (m_Session.isUserValidated || !change.CancelRead || CloudFlags::Get(CloudFlags::READ_HAS_OCCURRED) ||
        m_Session.unreadKeys.Contains(tableName, change.KeyName)) {
        return;
    }
    Deorvik::Log(TAG, "-CloudSaving- A request has been made and a read will no longer occur. A force sync of data has "
                      "been requested. A force sync will not occur if the user is new.");
    // Marking the read as done, though none took place, makes CloudValidator::StartSync pass over
    // the read and go to the forced sync instead.
    CloudFlags::Set(CloudFlags::READ_HAS_OCCURRED, true);
    CloudFlags::Set(CloudFlags::FORCE_SYNC_REQUESTED, true);
}

// Counts the entries as sent before the answer is known; UpdateError takes that back on failure.
// The configuration must be present, as it is used unchecked.
void CloudUploader::SendTable(const TableKey& table) {
    for (const KeyValue& entry : table.SaveKeys) {
        MarkSent(entry.KeyName, true);
        m_Session.tables.SetForceSend(table.TableName, entry.KeyName, false);
    }
    m_Session.tables.UpdateLocalTable(table);
    const CloudConfiguration& configuration = *m_Session.configuration;
    CloudRequest::Update(configuration.TargetUrl(), PersistentData::PublicId(), PersistentData::PrivateId(),
                         configuration.AccountTable(), table, nullptr, {this, &CloudUploader::UpdateError});
}

void CloudUploader::UpdateError(const CloudRequestError& error) {
    if (error.IsServerFault()) {
        CloudSession::HandleServerFault(error, LOCATION);
        // The entries are not queued again here: the lowered flags leave them to
        // SendLastSessionChangedValues.
        for (const KeyValue& entry : error.TableKeyUsed->SaveKeys) {
            MarkSent(entry.KeyName, false);
        }
        return;
    }
    if (error.IsTooLarge()) {
        Deorvik::LogError(TAG, "-CloudSaving- Update error. URI/Payload too long/large.");
        CloudSession::ReportHttpError(error, LOCATION);
    }
    if (error.IsNetworkError || error.IsClientFault()) {
        Requeue(*error.TableKeyUsed);
    }
}

void CloudUploader::Requeue(const TableKey& table) {
    for (const KeyValue& failed : table.SaveKeys) {
        // The local entry holds the latest value sent, which the cloud may not have after all.
        m_Session.tables.SetForceSend(table.TableName, failed.KeyName, true);
        const KeyValue* local = m_Session.tables.Find(table.TableName, failed.KeyName);
        // A key that is already queued holds a write made since the failed request, which must not
        // be replaced by the older value.
        if (FindPending(table.TableName, failed.KeyName) == nullptr) {
            AppendPending(table.TableName, local != nullptr ? KeyValue(*local) : failed);
            // Past the limit check, or a full batch that fails would be sent again at once, without end.
            ++m_CurrentBatchCount;
        }
    }
}
