/*
 * Keeps two values as text in the save data, behind typed getters and setters. Load and Save both
 * call EncryptKeys first, so the current save manager has been told about the keys before a value
 * passes through it.
 */
#include "core/clock/server_time_record.h"

#include "core/clock/validated_time.h"
#include "core/text/invariant.h"
#include "persistence/save/save_manager.h"

using Keys = ValidatedTime::SaveManagerKeys;

DateTime ServerTimeRecord::UtcServerTime() {
    return DateTime::Parse(Load(Keys::UTC_SERVER_TIME)).value_or(DateTime());
}

void ServerTimeRecord::SetUtcServerTime(DateTime time) {
    Save(Keys::UTC_SERVER_TIME, time.ToString());
}

int ServerTimeRecord::SecondsSinceServerResponse() {
    return Invariant::TryParseInt(Load(Keys::SECONDS_SINCE_SERVER_RESPONSE)).value_or(0);
}

void ServerTimeRecord::SetSecondsSinceServerResponse(int seconds) {
    Save(Keys::SECONDS_SINCE_SERVER_RESPONSE, std::to_string(seconds));
}

void ServerTimeRecord::EncryptKeys() {
    SaveManager* current = SaveManager::Find();
    if (!current || m_SaveManager == current) {
        return;
    }
    m_SaveManager = current;
    // Values written through the former manager must not be read back as those of the new one.
    m_Written.clear();
    current->AddEncryptedKey(Keys::SECONDS_SINCE_SERVER_RESPONSE);
    current->AddEncryptedKey(Keys::UTC_SERVER_TIME);
}

std::string ServerTimeRecord::Load(const std::string& key) {
    EncryptKeys();
    if (!m_SaveManager) {
        return {};
    }
    const auto written = m_Written.find(key);
    // A value written here takes precedence, since the manager may still return the older one.
    return written != m_Written.end() ? written->second : m_SaveManager->Load(key, "");
}

void ServerTimeRecord::Save(const std::string& key, const std::string& value) {
    EncryptKeys();
    if (m_SaveManager) {
        // Remembered before it is handed over, so a Load straight after a Save sees the new value.
        m_Written[key] = value;
        m_SaveManager->SaveThreadSafe(key, value);
    }
}
