/*
 * Routes each keyed load and save to the store where the key lives: the signed save file, the
 * encrypted preferences or the plain preferences. Loads ask the configuration's overrides first,
 * and saves are also handed to the cloud service when there is one. Keyed saves into the signed
 * file change only memory; Save without a key seals it and queues the bytes, and OnUpdate reports
 * how the writes ended. Other threads go through a locked queue that is emptied one value a frame,
 * or wholly before the game pauses or quits.
 */
#include "persistence/save/save_manager.h"

#include <limits>

#include "core/logging/deorvik.h"
#include "core/singletons/core_services.h"
#include "core/text/invariant.h"
#include "core/values/boxed_convert.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/write_queue.h"
#include "persistence/cloud/cloud_saving_service.h"
#include "persistence/platform_cloud/cloud_sync_listener.h"
#include "persistence/save/encrypted_preferences.h"
#include "persistence/save/save_manager_configuration.h"
#include "persistence/save/save_manager_telemetry.h"
#include "persistence/save/secure_storage.h"

namespace {

constexpr std::string_view DEBUG_TAG = "SaveManager";
// These two serve as "nothing found" defaults in ReadPreferenceOfAnyKind, which asks again with 0
// to tell them from a stored value that happens to be equal.
constexpr int DEFAULT_COMPARE_INT_VALUE = std::numeric_limits<int>::max();
constexpr float DEFAULT_COMPARE_FLOAT_VALUE = std::numeric_limits<float>::max();

/// The stores are loaded once a run, even if the manager is replaced.
struct RunState {
    // Set before OnLoad is raised, so a listener that calls Load again returns at once.
    bool isLoaded = false;
};

/// How each kind of value lies in the preferences, and as text in the encrypted ones.
template <class T>
struct StoredAs;

// The getter and setter are held as pointers, so LoadLocal and SaveValue are written once for
// every kind.
template <>
struct StoredAs<int> {
    static constexpr auto GET = &Preferences::GetInt;
    static constexpr auto SET = &Preferences::SetInt;
    static std::optional<int> Parse(std::string_view text) { return Invariant::TryParseInt(text); }
};

template <>
struct StoredAs<float> {
    static constexpr auto GET = &Preferences::GetFloat;
    static constexpr auto SET = &Preferences::SetFloat;
    static std::optional<float> Parse(std::string_view text) { return Invariant::TryParseFloat(text); }
};

template <>
struct StoredAs<std::string> {
    static constexpr auto GET = &Preferences::GetString;
    static constexpr auto SET = &Preferences::SetString;
    static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

/// A preference does not tell its kind, but read as another it gives the default.
Boxed ReadPreferenceOfAnyKind(std::string_view key) {
    // A stored 7 is returned by the first test. A stored maximum comes back from both reads and is
    // returned too. For a float the reads give the maximum and then 0, which differ, so the next
    // kind is tried.
    if (const int number = Preferences::GetInt(key, DEFAULT_COMPARE_INT_VALUE);
        number != DEFAULT_COMPARE_INT_VALUE || number == Preferences::GetInt(key, 0)) {
        return number;
    }
    if (const float number = Preferences::GetFloat(key, DEFAULT_COMPARE_FLOAT_VALUE);
        number != DEFAULT_COMPARE_FLOAT_VALUE || number == Preferences::GetFloat(key, 0.0f)) {
        return number;
    }
    // Text is the last resort and is not checked, so callers make sure beforehand that the key
    // exists.
    return Preferences::GetString(key);
}

} // namespace

SaveManager::SaveManager() : m_Writes(std::make_unique<WriteQueue>()) {}
// Defined here because the header only declares the types behind the unique pointers, and
// destroying them needs the full types.
SaveManager::~SaveManager() = default;

void SaveManager::Initialize() {
    SingletonComponent::Initialize();
    Load();
    // Read before the event is sent, because sending it saves false under this very key; the flag
    // therefore stays true for the whole first run.
    m_IsFirstLaunch = Load(SaveManagerTelemetry::FIRST_LAUNCH_EVENT, true);
    SaveManagerTelemetry::SendFirstLaunchEvent();
}

void SaveManager::Clear() {
    // The save file is read again from the disk on the next load, so what is still being written lands first.
    m_Writes->Finish();
    SingletonComponent::Clear();
    // Owners have to declare their secure keys again after this.
    m_SecureKeys.clear();
    m_SecureSaveFile = nullptr;
}

// With three values queued, the last is applied on the third frame. Write failures gathered by the
// queue are reported from here.
void SaveManager::OnUpdate() {
    ApplyQueuedSave();
    SecureStorage::ReportFinishedWrites(*m_Writes);
}

void SaveManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        SaveBeforeLeaving();
    }
}

void SaveManager::OnApplicationQuit() {
    SaveBeforeLeaving();
}

// Opens the stores and fills the two mirrored values. The loading flag stays up while OnLoad is
// raised, so a listener's Save without a key does nothing, while its keyed saves still reach their
// stores.
void SaveManager::Load() {
    RunState& run = PerApp<RunState>::Get();
    if (m_IsLoading || m_IsSaving || run.isLoaded) {
        return;
    }
    m_IsLoading = true;
    m_CloudStorage.Init();
    m_CloudStorage.Sync();
    // Until this line m_Configuration is null, and LoadValue goes straight to the stores.
    m_Configuration = DynamicConfiguration::Create<SaveManagerConfiguration>();
    Guarded("Loading the save manager's configuration", [this] { m_Configuration->Load(); });
    if (!m_SecureSaveFile) {
        m_SecureSaveFile = SecureStorage::LoadFile();
    }
    Guarded("Loading the map's progress", [this] {
        m_WorldMapIntroCameraCount = Load(WORLD_MAP_INTRO_COUNT_KEY, 0);
        m_IsFTUX = Load(FTUX_KEY, true);
    });
    run.isLoaded = true;
    OnLoad.RaiseGuarded();
    m_IsLoading = false;
}

void SaveManager::Save() {
    if (m_IsLoading || m_IsSaving) {
        return;
    }
    m_IsSaving = true;
    // The file may still be closed, because Load returned early or LoadFile gave none; each Save
    // then tries to open it again.
    if (!m_SecureSaveFile) {
        m_SecureSaveFile = SecureStorage::LoadFile();
    }
    // A mirror that holds only what a load without its key gives is not written: on a new device, a value written
    // there would stand against the cloud's as if the child had made it.
    Guarded("Saving the map's progress", [this] {
        if (m_WorldMapIntroCameraCount != 0 || ContainsKey(WORLD_MAP_INTRO_COUNT_KEY)) {
            Save(WORLD_MAP_INTRO_COUNT_KEY, m_WorldMapIntroCameraCount);
        }
        if (!m_IsFTUX || ContainsKey(FTUX_KEY)) {
            Save(FTUX_KEY, m_IsFTUX);
        }
    });
    // The bytes are sealed during this call, so keyed saves made afterwards wait for the next
    // Save.
    SecureStorage::WriteFileLater(m_SecureSaveFile.get(), *m_Writes);
    m_IsSaving = false;
}

void SaveManager::AwaitWrites() {
    m_Writes->Finish();
    SecureStorage::ReportFinishedWrites(*m_Writes);
}

void SaveManager::Reset() {
    ClearPreferences();
    Load();
}

// The open signed file and the mirrored members keep their values.
void SaveManager::ClearPreferences() {
    Preferences::DeleteAll();
}

// An override wins over whatever is saved. One that cannot be converted to the wanted kind is
// logged and the saved value is used instead.
template <class T>
T SaveManager::LoadValue(std::string_view key, T defaultValue) const {
    if (const Boxed* value = m_Configuration ? TableView(m_Configuration->Overrides()).Find(key) : nullptr) {
        // A null override blanks a text, so the caller gets an empty string and not its default.
        if (value->IsNull() && std::is_same_v<T, std::string>) {
            return T();
        }
        if (const std::optional<T> converted = BoxedConvert::TryTo<T>(*value)) {
            return *converted;
        }
        Deorvik::LogWarningFormat(DEBUG_TAG, "Override {0} is invalid!", key);
    }
    return LoadLocal(key, std::move(defaultValue));
}

// Must pick the store in the same order as SaveValue, or a value would be looked for where it was
// not put.
template <class T>
T SaveManager::LoadLocal(std::string_view key, T defaultValue) const {
    if (LivesInSignedFile(key)) {
        return m_SecureSaveFile->Load(key, defaultValue);
    }
    if (!IsSecure(key)) {
        return StoredAs<T>::GET(key, defaultValue);
    }
    const std::optional<std::string> text = EncryptedPreferences::GetValue(key);
    // Missing text and text that does not parse as the wanted kind both give the default.
    return text ? StoredAs<T>::Parse(*text).value_or(defaultValue) : defaultValue;
}

template <class T>
void SaveManager::SaveValue(std::string_view key, T value) {
    if (LivesInSignedFile(key)) {
        m_SecureSaveFile->Save(key, value);
    } else if (IsSecure(key)) {
        EncryptedPreferences::SetValue(key, BoxedConvert::ToText(value));
    } else {
        StoredAs<T>::SET(key, value);
    }
    // The cloud gets the value whichever store took it, along with whether the key is declared
    // secure.
    if (auto* cloud = CoreServices::Get<ICloudSaving>()) {
        cloud->Save(key, value, IsSecure(key));
    }
}

int SaveManager::Load(std::string_view key, int defaultValue) const {
    return LoadValue(key, defaultValue);
}

float SaveManager::Load(std::string_view key, float defaultValue) const {
    return LoadValue(key, defaultValue);
}

// Booleans are kept as whole numbers: 1 is true, while 0 and anything negative are false.
bool SaveManager::Load(std::string_view key, bool defaultValue) const {
    return LoadValue(key, defaultValue ? 1 : 0) > 0;
}

std::string SaveManager::Load(std::string_view key, std::string_view defaultValue) const {
    return LoadValue(key, std::string(defaultValue));
}

// The default must not be null, since a string is built from it.
std::string SaveManager::Load(std::string_view key, const char* defaultValue) const {
    return LoadValue(key, std::string(defaultValue));
}

void SaveManager::Save(std::string_view key, int val, bool) {
    // A value that comes from elsewhere, as the cloud's does, must not be written back over by the mirror.
    if (key == FTUX_KEY) {
        m_IsFTUX = val > 0;
    } else if (key == WORLD_MAP_INTRO_COUNT_KEY) {
        m_WorldMapIntroCameraCount = val;
    }
    SaveValue(key, val);
}

void SaveManager::Save(std::string_view key, float val, bool) {
    SaveValue(key, val);
}

void SaveManager::Save(std::string_view key, std::string_view val, bool) {
    SaveValue(key, std::string(val));
}

void SaveManager::Save(std::string_view key, const char* val, bool) {
    SaveValue(key, std::string(val));
}

// Goes through the whole-number overload, so saving FTUX_KEY as a boolean updates its mirror too.
void SaveManager::Save(std::string_view key, bool val) {
    Save(key, val ? 1 : 0, true);
}

// Touches nothing but the queue, under its lock; the stores and mirrors are changed later by
// ApplyQueuedSave.
void SaveManager::SaveThreadSafe(std::string key, Boxed val) {
    const std::scoped_lock lock(m_SaveQueueMutex);
    m_SaveQueue.emplace_back(std::move(key), std::move(val));
}

// Applies the oldest queued value and returns false only when the queue was empty, which is what
// ends the loop in SaveBeforeLeaving.
bool SaveManager::ApplyQueuedSave() {
    std::unique_lock lock(m_SaveQueueMutex);
    if (m_SaveQueue.empty()) {
        return false;
    }
    const auto [key, value] = std::move(m_SaveQueue.front());
    m_SaveQueue.pop_front();
    // The lock is given up before saving, so other threads need not wait for the stores, and a
    // save that queues another value does not block on the mutex it already holds.
    lock.unlock();

    if (value.Is<int>()) {
        Save(key, value.As<int>());
    } else if (value.Is<float>()) {
        Save(key, value.As<float>());
    } else if (value.Is<bool>()) {
        Save(key, value.As<bool>());
    } else if (value.Is<std::string>()) {
        Save(key, value.As<std::string>());
    }
    return true;
}

// The order matters: queued values go into the stores first, Save then seals them into the file's
// bytes, and the wait comes last.
void SaveManager::SaveBeforeLeaving() {
    while (ApplyQueuedSave()) {
    }
    Save();
    // The game may be ended without a word once it is in the background.
    AwaitWrites();
}

bool SaveManager::ContainsKey(std::string_view keyName) const {
    return IsSecure(keyName) || Preferences::HasKey(keyName);
}

// Looks only into the open signed file, so it is false while there is none, even for a key
// declared secure.
bool SaveManager::ContainsEncryptedKey(std::string_view key) const {
    return m_SecureSaveFile && m_SecureSaveFile->ContainsKey(key);
}

// While no signed file is open this is false for every key, which sends the secure ones to the
// encrypted preferences.
bool SaveManager::LivesInSignedFile(std::string_view key) const {
    // A key that came over from a legacy file is there without anyone having declared it.
    return m_SecureSaveFile && (IsSecure(key) || m_SecureSaveFile->ContainsKey(key));
}

void SaveManager::Remove(std::string_view key) {
    if (LivesInSignedFile(key)) {
        m_SecureSaveFile->Remove(key);
    } else if (IsSecure(key)) {
        EncryptedPreferences::RemoveKey(key);
    }
    Preferences::DeleteKey(key);
    // Erased last, because the choice of store above depends on the key still being declared.
    m_SecureKeys.erase(std::string(key));
}

// Declares the key secure and moves a value left in the plain preferences into the signed file.
// With no file open the key is only declared, and the plain value stays where it is.
void SaveManager::AddEncryptedKey(std::string_view key) {
    m_SecureKeys.emplace(key);
    if (!m_SecureSaveFile || !Preferences::HasKey(key)) {
        return;
    }
    m_SecureSaveFile->Save(key, ReadPreferenceOfAnyKind(key));
    // Written now, or a game killed before the next write would have the value in neither place.
    SecureStorage::WriteFile(m_SecureSaveFile.get());
    Preferences::DeleteKey(key);
}

// Without encryption there is nothing to declare, as SaveValue offers every key to the cloud
// anyway.
void SaveManager::AddCloudKey(std::string_view key, bool useEncryption) {
    if (useEncryption) {
        AddEncryptedKey(key);
    }
}

void SaveManager::SetIsFTUX(bool isPending) {
    m_IsFTUX = isPending;
    Save(FTUX_KEY, isPending);
}

void SaveManager::SetWorldMapIntroCameraCount(int count) {
    m_WorldMapIntroCameraCount = count;
    Save(WORLD_MAP_INTRO_COUNT_KEY, count);
}

// Repeated calls keep the one listener.
void SaveManager::RegisterCloudSync() {
    if (!m_CloudSyncListener) {
        m_CloudSyncListener = Owner().AddComponent<CloudSyncListener>();
    }
}

// Has an effect only after RegisterCloudSync has added the listener.
void SaveManager::SetAllowPushCloudValues(bool isAllowed) {
    if (m_CloudSyncListener) {
        m_CloudSyncListener->SetAllowPushCloudValues(isAllowed);
    }
}
