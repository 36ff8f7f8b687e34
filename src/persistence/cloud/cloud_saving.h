#pragma once

#include <memory>

#include "persistence/cloud/cloud_saving_service.h"

/// Keeps the declared save keys in step with the account server. Nothing leaves the device until the server has
/// validated the player; then the cloud's values are read once, and local changes go up in batches.
class CloudSaving : public Referable, public ICloudSaving {
public:
    /// The moment when the cloud's values are in the save store, which comes once in the life of an installation.
    struct ReadCompleteEvent {
        /// Runs the handler at once when the moment has passed, else once when it comes.
        void Add(const Callback<>& handler) const;
        void Remove(const Callback<>& handler) const;
    };

    static ReadCompleteEvent ReadComplete() { return {}; }
    static bool IsReadComplete();

    CloudSaving();
    ~CloudSaving() override;

    void Initialize(const Callback<>& onInitialized, const Callback<>& initializationFailed);

    void Save(std::string_view key, int value, bool isEncrypted) override;
    void Save(std::string_view key, float value, bool isEncrypted) override;
    void Save(std::string_view key, std::string_view value, bool isEncrypted) override;
    void ValidateUser(const Callback<bool>& onComplete) override;

    /// Uploads what is saved here, or with `sendExistingRemoteData` the local values of what the cloud holds.
    void ForceSyncLocalData(bool sendExistingLocalData, bool sendExistingRemoteData);

    bool IsReading() const;
    int CurrentBatchCount() const;
    void SetCurrentBatchCount(int count);

private:
    struct Parts;

    std::unique_ptr<Parts> m_Parts;
};
