#include "persistence/cloud/cloud_saving.h"

#include "core/logging/deorvik.h"
#include "core/text/invariant.h"
#include "core/timing/update_runner.h"
#include "engine/base/per_app.h"
#include "native/device/orvik_internet_reachability.h"
#include "persistence/cloud/cloud_keys.h"
#include "persistence/cloud/cloud_reader.h"
#include "persistence/cloud/cloud_uploader.h"
#include "persistence/cloud/cloud_validator.h"
#include "persistence/cloud/persistent_data.h"
#include "persistence/save/save_manager.h"

namespace {

struct ReadWaiters : Event<> {};

void RunReadWaiters() {
    std::exchange(PerApp<ReadWaiters>::Get(), {}).RaiseGuarded();
}

} // namespace

struct CloudSaving::Parts : Referable {
    Parts() {
        uploader.ValidationNeeded = {this, [this] { validator.ValidateUser({this, &Parts::SendIfValidated}); }};
        reader.ReadCompleted = RunReadWaiters;
        batchTimer.m_OnDone = {this, &Parts::BatchTimerComplete};
        UpdateRunner::UpdateCallback().Add(this, &Parts::Update);
    }

    void Start(const CloudKeys& declaration) {
        OrvikInternetReachability& reachability = OrvikInternetReachability::Instance();
        session.isInternetReachable = reachability.IsInternetReachable();
        reachability.RegisterCallback({this, &Parts::OnInternetReachabilityChanged});

        session.configuration = DynamicConfiguration::Create<CloudConfiguration>();
        session.configuration->ServerResponseReceived.Add(
            this, [this](DynamicConfiguration&) { validator.OnConfigurationReceived(); });
        // The batch time that the server sets comes after the timer has started, since nothing keeps it on the disk.
        session.configuration->Updated.Add(this, [this](DynamicConfiguration&) { AdoptBatchTime(); });
        session.configuration->Load();
        PersistentData::LoadData({&validator, &CloudValidator::OnIdentityLoaded});

        for (const ICloudKey& key : declaration.ICloudKeys()) {
            SaveManager::Instance().AddCloudKey(key.KeyName, key.IsEncrypted);
        }
        session.tables.Load(declaration.Keys());
        session.unreadKeys.Load(session.tables.All());
        uploader.SendLastSessionChangedValues();
        batchTimer.Start(session.configuration->BatchTime());
    }

    void Update() {
        batchTimer.Update();
        validator.Update();
        reader.Update();
    }

    /// What has passed of the current batch counts towards the new period.
    void AdoptBatchTime() {
        const float period = session.configuration->BatchTime();
        if (!batchTimer.IsStarted() || batchTimer.StartTime() == period) {
            return;
        }
        const float spent = batchTimer.TimeSpent();
        batchTimer.Start(std::max(period - spent, 0.0f));
        batchTimer.SetStartTime(period);
    }

    void BatchTimerComplete() {
        batchTimer.Restart();
        uploader.SendChangedValues();
    }

    void SendIfValidated(bool isValidated) {
        if (isValidated) {
            uploader.SendChangedValues();
        }
    }

    void OnInternetReachabilityChanged(bool isReachable) {
        session.isInternetReachable = isReachable;
        if (isReachable && !validator.ResumeIfWaiting() && !reader.ResumeIfWaiting()) {
            uploader.SendChangedValues();
        }
    }

    CloudSession session;
    CloudUploader uploader{session};
    CloudReader reader{session, uploader};
    CloudValidator validator{session, reader};
    Timer batchTimer;
};

void CloudSaving::ReadCompleteEvent::Add(const Callback<>& handler) const {
    if (IsReadComplete()) {
        handler();
    } else if (handler) {
        PerApp<ReadWaiters>::Get().Add(handler);
    }
}

void CloudSaving::ReadCompleteEvent::Remove(const Callback<>& handler) const {
    PerApp<ReadWaiters>::Get().Remove(handler);
}

bool CloudSaving::IsReadComplete() {
    return CloudFlags::Get(CloudFlags::READ_HAS_OCCURRED);
}

CloudSaving::CloudSaving() : m_Parts(std::make_unique<Parts>()) {}

CloudSaving::~CloudSaving() = default;

void CloudSaving::Initialize(const Callback<>& onInitialized, const Callback<>& initializationFailed) {
    if (!m_Parts->session.configuration) {
        const auto declaration = Assets::Load<CloudKeys>(CloudKeys::RESOURCE_PATH);
        if (!declaration) {
            Deorvik::LogErrorFormat(CloudSavingLogger::TAG,
                                    "Unable to locate the CloudKeys which should be in the resources folder: {}",
                                    CloudKeys::RESOURCE_PATH);
            initializationFailed();
            return;
        }
        m_Parts->Start(*declaration);
    }
    onInitialized();
}

void CloudSaving::Save(std::string_view key, int value, bool isEncrypted) {
    Save(key, Invariant::ToString(value), isEncrypted);
}

void CloudSaving::Save(std::string_view key, float value, bool isEncrypted) {
    Save(key, Invariant::ToString(value), isEncrypted);
}

void CloudSaving::Save(std::string_view key, std::string_view value, bool) {
    m_Parts->uploader.DetectCloudKey(std::string(key), std::string(value));
}

void CloudSaving::ValidateUser(const Callback<bool>& onComplete) {
    m_Parts->validator.ValidateUser(onComplete);
}

void CloudSaving::ForceSyncLocalData(bool sendExistingLocalData, bool sendExistingRemoteData) {
    m_Parts->reader.ForceSyncLocalData(sendExistingLocalData, sendExistingRemoteData);
}

bool CloudSaving::IsReading() const {
    return m_Parts->session.isReading;
}

int CloudSaving::CurrentBatchCount() const {
    return m_Parts->uploader.CurrentBatchCount();
}

void CloudSaving::SetCurrentBatchCount(int count) {
    m_Parts->uploader.SetCurrentBatchCount(count);
}
