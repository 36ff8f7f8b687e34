#include "persistence/cloud/cloud_reader.h"

#include "core/logging/deorvik.h"
#include "core/text/invariant.h"
#include "persistence/cloud/cloud_uploader.h"
#include "persistence/cloud/persistent_data.h"
#include "persistence/save/save_manager.h"

namespace {

using KeyValue = TableKey::KeyValue;

constexpr std::string_view TAG = CloudSavingLogger::TAG;
constexpr const char* LOCATION = "read";

/// A value that is not of its type is passed over.
void SaveEntry(const KeyValue& entry) {
    CloudTables::EnsureEncrypted(entry);
    SaveManager& saves = SaveManager::Instance();
    const std::optional<KeyValue::eType> type = entry.ParsedType();
    if (type == KeyValue::eType::STRING) {
        saves.Save(entry.KeyName, *entry.Value);
    } else if (const auto whole = Invariant::TryParseInt(*entry.Value); whole && type == KeyValue::eType::INT) {
        saves.Save(entry.KeyName, *whole);
    } else if (const auto real = Invariant::TryParseFloat(*entry.Value); real && type == KeyValue::eType::FLOAT) {
        saves.Save(entry.KeyName, *real);
    }
}

} // namespace

void CloudReader::ReadCloudData() {
    m_Retry.Forget();
    if (std::exchange(m_Session.isReading, true)) {
        return;
    }
    CloudRequest::TableCallback onAnswer(this, &CloudReader::ReadSuccess);
    if (CloudFlags::Get(CloudFlags::SEND_LOCAL_DATA_ON_LAUNCH)) {
        CloudFlags::Set(CloudFlags::SEND_LOCAL_DATA_ON_LAUNCH, false);
        onAnswer = {this, &CloudReader::ReadSuccessUseLocalData};
    }
    for (const TableKey& table : m_Session.tables.All()) {
        Deorvik::Log(TAG, "-CloudSaving- Read being performed for table: " + table.TableName);
        Read({table.TableName}, onAnswer, {this, &CloudReader::ReadError});
    }
}

void CloudReader::ForceSyncLocalData(bool sendExistingLocalData, bool sendExistingRemoteData) {
    Deorvik::LogFormat(TAG,
                       "-CloudSaving- Forcing a sync of local data to the cloud. sendExistingLocalData: {0} "
                       "sendExistingRemoteData: {1}",
                       Invariant::ToString(sendExistingLocalData), Invariant::ToString(sendExistingRemoteData));
    if (!sendExistingRemoteData) {
        ForceQueue(sendExistingLocalData, nullptr);
        return;
    }
    for (const TableKey& table : m_Session.tables.All()) {
        const auto onAnswer = [=, this](TableKey remote) {
            MergeUnread(remote);
            ForceQueue(sendExistingLocalData, &remote);
        };
        const auto onError = [=, this, name = table.TableName](const CloudRequestError& error) {
            Deorvik::LogErrorFormat(TAG,
                                    "-CloudSaving- An error has occurred when reading data from table: {} during the "
                                    "force sync process. Syncing all local data. Error: {}",
                                    name, error.ErrorMessage);
            ForceQueue(sendExistingLocalData, nullptr);
        };
        Read(table, {this, onAnswer}, {this, onError});
    }
}

void CloudReader::Read(const TableKey& table, const CloudRequest::TableCallback& completed,
                       const CloudRequest::ErrorCallback& error) const {
    const CloudConfiguration& configuration = *m_Session.configuration;
    CloudRequest::Read(configuration.TargetUrl(), PersistentData::PublicId(), PersistentData::PrivateId(),
                       configuration.AccountTable(), table, completed, error);
}

bool CloudReader::ResumeIfWaiting() {
    if (!std::exchange(m_ReadUserDataOnInternetReturn, false)) {
        return false;
    }
    ReadCloudData();
    return true;
}

bool CloudReader::AcceptAnswer() {
    if (!m_Session.isInternetReachable) {
        ReadError(CloudSession::UnreachableError());
        return false;
    }
    m_Session.isReading = false;
    CloudFlags::Set(CloudFlags::READ_HAS_OCCURRED, true);
    return true;
}

void CloudReader::ReadSuccess(TableKey receivedTable) {
    if (!AcceptAnswer()) {
        return;
    }
    for (KeyValue& entry : receivedTable.SaveKeys) {
        if (entry.Type == "UNKNOWN") {
            ResolveUnknownType(receivedTable.TableName, entry);
        }
    }
    std::erase_if(receivedTable.SaveKeys, [](const KeyValue& entry) { return !entry.Value; });
    Deorvik::Log(TAG, "-CloudSaving- Read received a table key with values: " + receivedTable.ToString());
    m_Session.tables.UpdateLocalTable(receivedTable);
    const std::string tableName = receivedTable.TableName;
    Save(std::move(receivedTable));
    m_Session.unreadKeys.ForgetTable(tableName);
    ReadCompleted();
}

void CloudReader::ReadSuccessUseLocalData(TableKey receivedTable) {
    if (!AcceptAnswer()) {
        return;
    }
    Deorvik::Log(TAG, "-CloudSaving- Read UseLocalData received a table key with values: " + receivedTable.ToString());
    MergeUnread(receivedTable);
    for (const KeyValue& entry : receivedTable.SaveKeys) {
        const KeyValue* local = m_Session.tables.Find(receivedTable.TableName, entry.KeyName);
        if (local != nullptr && local->IsDifferent(entry.Value)) {
            m_Uploader.ForceSend(receivedTable.TableName, entry.KeyName);
        }
    }
    ReadCompleted();
}

void CloudReader::MergeUnread(TableKey& receivedTable) {
    TableKey unread = m_Session.unreadKeys.TakeFrom(receivedTable);
    if (!unread.SaveKeys.empty()) {
        m_Session.tables.UpdateLocalTable(unread);
        Save(std::move(unread));
    }
    m_Session.unreadKeys.ForgetTable(receivedTable.TableName);
}

void CloudReader::ReadError(const CloudRequestError& error) {
    m_Session.isReading = false;
    if (error.IsServerFault()) {
        CloudSession::HandleServerFault(error, LOCATION);
    } else if (error.IsTooLarge()) {
        Deorvik::LogErrorFormat(TAG, "-CloudSaving- Read error. URI/Payload too long/large. Error code: {}",
                                error.ResponseCode);
        CloudSession::ReportHttpError(error, LOCATION);
    } else if (error.IsNetworkError || error.IsClientFault()) {
        m_ReadUserDataOnInternetReturn = !m_Session.isInternetReachable;
        if (m_Session.isInternetReachable && !m_Retry.IsExhausted()) {
            m_Retry.Schedule({this, &CloudReader::ReadCloudData});
        }
    }
}

void CloudReader::ResolveUnknownType(const std::string& tableName, KeyValue& entry) {
    const KeyValue* declared = m_Session.tables.Find(tableName, entry.KeyName);
    const KeyValue* model = declared != nullptr ? declared : m_Session.tables.FindPattern(tableName, entry.KeyName);
    if (model == nullptr) {
        return;
    }
    entry.Type = model->Type;
    if (entry.ParsedType() == KeyValue::eType::STRING) {
        entry.Value = CloudRequest::DeserializeByteString(*entry.Value);
    }
    if (declared == nullptr && entry.Value) {
        entry.IsEncrypted = model->IsEncrypted;
        entry.CancelRead = model->CancelRead;
        entry.Undeclared = false;
        m_Session.tables.SaveWildcardKey(tableName, entry);
    }
}

void CloudReader::Save(TableKey tableToSave) {
    Deorvik::Log(TAG, "-CloudSaving- Saving cloud data to disk from table: " + tableToSave.ToString());
    m_Uploader.SettleAgainstPending(tableToSave);
    for (const KeyValue& entry : tableToSave.SaveKeys) {
        SaveEntry(entry);
    }
}

void CloudReader::ForceQueue(bool sendExistingLocalData, const TableKey* remote) {
    const auto isSelected = [&](const std::string& key) {
        const SaveManager& saves = SaveManager::Instance();
        return remote != nullptr ? remote->ContainsKey(key)
                                 : !sendExistingLocalData || saves.ContainsKey(key) || saves.ContainsEncryptedKey(key);
    };
    for (const TableKey& table : std::vector(m_Session.tables.All())) {
        for (const KeyValue& entry : table.SaveKeys) {
            if (isSelected(entry.KeyName) && !m_Session.unreadKeys.Contains(table.TableName, entry.KeyName)) {
                m_Uploader.ForceSend(table.TableName, entry.KeyName);
            }
        }
    }
}
