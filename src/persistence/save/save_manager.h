#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "core/singletons/singleton_component.h"
#include "core/values/boxed.h"
#include "persistence/platform_cloud/cloud_storage.h"

class CloudSyncListener;
class ISaveFile;
class SaveManagerConfiguration;
class WriteQueue;

/// Every value that outlives a run, by key. Plain keys live in the preferences; keys declared secure live in the signed
/// save file, or in encrypted preferences while that cannot be opened. A key is read as the kind it was saved with.
class SaveManager : public SingletonComponent<SaveManager> {
public:
    static constexpr std::string_view WORLD_MAP_INTRO_COUNT_KEY = "WORLD_MAP_INTRO_CAMERA_KEY";
    static constexpr std::string_view FTUX_KEY = "FTUX_COMPLETION";

    /// Raised once, when the stores have been loaded.
    Event<> OnLoad;

    SaveManager();
    ~SaveManager() override;

    int Load(std::string_view key, int defaultValue) const;
    float Load(std::string_view key, float defaultValue) const;
    bool Load(std::string_view key, bool defaultValue) const;
    std::string Load(std::string_view key, std::string_view defaultValue) const;
    /// Keeps a literal from being taken for a boolean.
    std::string Load(std::string_view key, const char* defaultValue) const;

    // `allowICloud` makes no difference on this platform.
    void Save(std::string_view key, int val, bool allowICloud = true);
    void Save(std::string_view key, float val, bool allowICloud = true);
    void Save(std::string_view key, std::string_view val, bool allowICloud = true);
    void Save(std::string_view key, const char* val, bool allowICloud = true);
    void Save(std::string_view key, bool val);
    /// From any thread; applied on a later frame, one a frame.
    void SaveThreadSafe(std::string key, Boxed val);

    /// Also true for a key that is only declared secure.
    bool ContainsKey(std::string_view keyName) const;
    bool ContainsEncryptedKey(std::string_view key) const;
    /// A secure key also stops being secure.
    void Remove(std::string_view key);
    /// Its owner calls this in each run, before it saves or loads the key.
    void AddEncryptedKey(std::string_view key);
    void AddCloudKey(std::string_view key, bool useEncryption);

    /// Opens the stores, once a run.
    void Load();
    /// Starts writing the signed file and its backup, beside the frames; they reach the disk in the order saved.
    void Save();
    /// Returns once the signed file and its backup are on the disk as last saved.
    void AwaitWrites();
    void Reset();
    void ClearPreferences();
    void ClearEncryptedSaveFile() {}
    void UpdateFirstLaunchState() {}

    bool IsFirstLaunch() const { return m_IsFirstLaunch; }
    bool IsFTUX() const { return m_IsFTUX; }
    void SetIsFTUX(bool isPending);
    int WorldMapIntroCameraCount() const { return m_WorldMapIntroCameraCount; }
    void SetWorldMapIntroCameraCount(int count);

    // Older names for the user's preferences.
    bool IsCellDataEnabled() const;
    void SetIsCellDataEnabled(bool isEnabled);
    bool IsMusicOn() const;
    void SetIsMusicOn(bool isOn);
    bool IsSFXOn() const;
    void SetIsSFXOn(bool isOn);
    bool IsVOSFXOn() const;
    void SetIsVOSFXOn(bool isOn);

    bool iCloudEnabled() const { return m_CloudStorage.IsCloudAvailable(); }
    void SyncCloudService() { m_CloudStorage.Sync(); }
    void DebugClearCloudStorage() { m_CloudStorage.ClearCloudAccount(); }
    void RegisterCloudSync();
    void SetAllowPushCloudValues(bool isAllowed);
    /// This platform has no cloud storage to push to.
    void PushCloudValues() {}

    void Clear() override;

protected:
    void Initialize() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    template <class T>
    T LoadValue(std::string_view key, T defaultValue) const;
    template <class T>
    T LoadLocal(std::string_view key, T defaultValue) const;
    template <class T>
    void SaveValue(std::string_view key, T value);

    bool IsSecure(std::string_view key) const { return m_SecureKeys.contains(key); }
    bool LivesInSignedFile(std::string_view key) const;
    bool ApplyQueuedSave();
    void SaveBeforeLeaving();

    CloudStorage m_CloudStorage;
    std::set<std::string, std::less<>> m_SecureKeys;
    std::unique_ptr<ISaveFile> m_SecureSaveFile;
    std::unique_ptr<WriteQueue> m_Writes;
    Ref<CloudSyncListener> m_CloudSyncListener;
    std::shared_ptr<SaveManagerConfiguration> m_Configuration;
    std::mutex m_SaveQueueMutex;
    std::deque<std::pair<std::string, Boxed>> m_SaveQueue;
    int m_WorldMapIntroCameraCount = 0;
    bool m_IsFTUX = true;
    bool m_IsFirstLaunch = true;
    bool m_IsLoading = false;
    bool m_IsSaving = false;
};
