#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton_component.h"
#include "persistence/data_server/data_server_request.h"

class DataServerClientConfiguration;
class DataServerClientSettings;
class HttpTransfer;
struct HttpResponse;

/// What becomes of a second request for a key that is already queued: it fails, or shares the first one's answer.
enum class eDataServerCallbackMode { Single, Additive };

/// Fetches signed configurations in batches, verifies and caches them, and learns the device's country from the
/// answers. With no address set it behaves as when offline.
class DataServerClient : public SingletonComponent<DataServerClient> {
public:
    static constexpr float BATCH_TIME = 1.0f;
    static constexpr std::size_t BATCH_REQUEST_SIZE = 200;
    static constexpr float REQUEST_TIMEOUT = 10.0f;

    static Event<>& OnDataServerInitialized();

    // These queue a request, and give the best copy at hand meanwhile: the verified cached one when the key also has a
    // default, else the default, which is the key's resource unless the caller names another. A path may be empty.
    static JSONFile GetJSONFileForKey(const std::string& key, const DataServerRequestCallback& callback = {});
    static JSONFile GetJSONFileForKey(const std::string& key, const std::string& defaultPath,
                                      const DataServerRequestCallback& callback);
    static std::string GetFilePathForKey(const std::string& key, const DataServerRequestCallback& callback);
    static std::string GetFilePathForKey(const std::string& key, const std::string& defaultPath,
                                         const DataServerRequestCallback& callback = {});

    /// The cached file when it verifies, else the resource; empty when there is neither.
    static std::string GetLocalFilePath(const std::string& key);
    static std::optional<JSONFile> CachedJSONFileForKey(const std::string& key);
    static std::filesystem::path GetDebugFilePath(const std::string& key);
    static void DeleteFromCache(const std::string& key);

    static bool VerifyData(std::string_view text);
    static bool IsGdprComplianceRequired(const std::string& key);
    /// "XX" until the server has told.
    static std::string ClientCountryCode();
    static std::string ClientRegionCode();
    static bool DataServerOffline() { return false; }

    void Initialize(const DataServerClientSettings& settings, const std::string& url = {},
                    eDataServerCallbackMode callbackMode = eDataServerCallbackMode::Single);
    void Request(const std::shared_ptr<DataServerRequest>& request) { QueueRequest(request); }

    void Clear() override;

protected:
    using SingletonComponent<DataServerClient>::Initialize;
    void OnUpdate() override;

private:
    using RequestPtr = std::shared_ptr<DataServerRequest>;

    void LoadOwnConfiguration();
    void OnReachabilityChanged(bool isReachable);

    void QueueRequest(const RequestPtr& request);
    void ScheduleDispatch();
    bool HasUnsentRequests() const;
    bool CanReachServer() const { return m_IsInternetReachable && !m_ServerUrl.empty(); }
    void RemoveCanceledRequests();
    void DispatchQueuedRequests();
    void StopSending();
    void RequestDataForKeys(const std::vector<std::string>& keys, const std::string& requestId = {});
    std::string BuildUrl(const std::vector<std::string>& keys, const std::string& requestId) const;

    void OnAnswer(const HttpResponse& response);
    void HandleSendingError(eRequestError type, const std::string& message);
    void ParseData(const std::string& text);
    void CompleteRequest(const std::string& key, const Boxed& answer);

    std::shared_ptr<DataServerClientConfiguration> m_Configuration;
    std::string m_ServerUrl;
    OrderedMap<std::string, std::string> m_Parameters;
    OrderedMap<std::string, RequestPtr> m_Requests;
    std::vector<std::shared_ptr<HttpTransfer>> m_Transfers;
    eDataServerCallbackMode m_CallbackMode = eDataServerCallbackMode::Single;
    std::optional<float> m_DispatchTime;
    float m_TimeoutTime = 0.0f;
    int m_WaitingForRequests = 0;
    /// Tells an answer whether its wait was already written off by a sweep.
    int m_SweepCount = 0;
    bool m_IsInternetReachable = true;
    bool m_IsInitialized = false;
    bool m_IsProcessingQueue = false;
    bool m_IsShutDown = false;
};
