#include "persistence/data_server/data_server_client.h"

#include <algorithm>

#include "core/json/orvik_json.h"
#include "core/logging/deorvik.h"
#include "core/metadata/unique_project_identifier.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/platform/app_info.h"
#include "engine/platform/encoding.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/scene/frame.h"
#include "native/device/hardware_manager.h"
#include "native/device/orvik_internet_reachability.h"
#include "persistence/ab_test/ab_test.h"
#include "persistence/data_server/data_server_client_cache.h"
#include "persistence/data_server/data_server_client_configuration.h"
#include "persistence/data_server/data_server_client_locale.h"
#include "persistence/data_server/data_server_client_settings.h"
#include "telemetry/orvik_telemetry.h"

namespace {

constexpr const char* DATA_SERVER_OBJECT_NAME = "DataServerClient";
constexpr const char* GOOGLEPLAY_PLATFORM_NAME = "GooglePlay";
constexpr std::string_view CONFIG_VERSION_KEY = "CONFIG_VERSION";
constexpr const char* HASH_SAME_KEY = "same";
constexpr const char* ERROR_KEY = "error";
constexpr const char* QUERY_KEY = "query";
constexpr const char* CLIENT_COUNTRY_CODE = "ClientCountryCode";
constexpr char16_t LAST_ASCII = 127;

/// The names of the query's parameters.
struct ParameterKeys {
    static constexpr const char* VERSION_KEY = "v";
    static constexpr const char* BRAND_KEY = "b";
    static constexpr const char* APP_NAME_KEY = "a";
    static constexpr const char* PLATFORM_KEY = "p";
    static constexpr const char* QUERY_PARAMETER_KEY = "s";
    static constexpr const char* REQUEST_ID_KEY = "rid";
    static constexpr const char* UUID_KEY = "uuid";
};

/// Where an answer tells the device's whereabouts.
struct ResponseKeys {
    static constexpr const char* LOCATION = "IPLocationInfo";
    static constexpr const char* COUNTRY_CODE = "country_iso_code";
    static constexpr const char* REGION_CODE = "subdivision_1_name";
};

/// What is used before the client exists, and outlives it.
struct SharedState {
    DataServerClientLocale locale;
    DataServerClientCache cache{Folders::PersistentData() / DATA_SERVER_OBJECT_NAME, locale};
};

struct InitializedEvent : Event<> {};

DataServerClientLocale& Locale() {
    return PerApp<SharedState>::Get().locale;
}

DataServerClientCache& Cache() {
    return PerApp<SharedState>::Get().cache;
}

std::string ResourcePath(const std::string& key) {
    return JSONFile::DefaultPathWithKey(key).value_or("");
}

JSONFile ReadFile(const std::string& path) {
    JSONFile file;
    file.Initialize(path);
    return file;
}

/// Empty when there is no cached text or it is not the server's.
std::string ReadVerified(const std::string& key) {
    std::string text = Cache().Read(key);
    return DataServerClient::VerifyData(text) ? text : "";
}

/// The server signs its text in this form, so each UTF-16 unit outside ASCII counts as a question mark.
std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        ascii += unit > LAST_ASCII ? '?' : static_cast<char>(unit);
    }
    return ascii;
}

/// Empty for anything but text: nothing in an answer is sure to be of the kind it should be.
std::string TextIn(const TablePtr& table, std::string_view key) {
    const Boxed value = table ? table->Get(key) : Boxed();
    return value.Is<std::string>() ? value.As<std::string>() : "";
}

void RememberLocation(const TablePtr& answer) {
    const TablePtr location = answer->Get(ResponseKeys::LOCATION).Table();
    const std::string country =
        location ? TextIn(location, ResponseKeys::COUNTRY_CODE) : TextIn(answer, CLIENT_COUNTRY_CODE);
    if (!country.empty()) {
        Locale().SetCountryCode(country);
        Locale().SetRegionCode(TextIn(location, ResponseKeys::REGION_CODE));
    }
    OrvikTelemetry::SetUserProperty("DATA_SERVER_COUNTRY", Locale().CountryCode());
    OrvikTelemetry::SetUserProperty("DATA_SERVER_REGION", Locale().RegionCode());
}

void ApplyAnswer(DataServerRequest& request, const Boxed& answer) {
    request.SetError(eRequestError::OK, {});
    const auto* text = answer.TryAs<std::string>();
    if (text == nullptr) {
        if (std::string error = TextIn(answer.Table(), ERROR_KEY); !error.empty()) {
            request.SetError(eRequestError::INVALID, std::move(error));
        }
    } else if (*text == fmt::format("{}:{}", JSONFile::HASH_KEY, HASH_SAME_KEY)) {
        request.SetData(ReadVerified(request.Key()));
    } else if (DataServerClient::VerifyData(*text)) {
        if (request.WriteToDisk()) {
            Cache().Write(request.Key(), *text);
        }
        request.SetData(*text);
    } else {
        request.SetError(eRequestError::VERIFICATION_ERROR,
                         "DataServerClient: Could not verify data for Key: " + request.Key());
    }
}

void DropCacheOfOtherVersion() {
    if (Preferences::GetString(CONFIG_VERSION_KEY) != AppInfo::VERSION) {
        Cache().Delete();
    }
    Preferences::SetString(CONFIG_VERSION_KEY, AppInfo::VERSION);
    Preferences::Flush();
}

} // namespace

Event<>& DataServerClient::OnDataServerInitialized() {
    return PerApp<InitializedEvent>::Get();
}

JSONFile DataServerClient::GetJSONFileForKey(const std::string& key, const DataServerRequestCallback& callback) {
    return ReadFile(GetFilePathForKey(key, callback));
}

JSONFile DataServerClient::GetJSONFileForKey(const std::string& key, const std::string& defaultPath,
                                             const DataServerRequestCallback& callback) {
    return ReadFile(GetFilePathForKey(key, defaultPath, callback));
}

std::string DataServerClient::GetFilePathForKey(const std::string& key, const DataServerRequestCallback& callback) {
    return GetFilePathForKey(key, ResourcePath(key), callback);
}

std::string DataServerClient::GetFilePathForKey(const std::string& key, const std::string& defaultPath,
                                                const DataServerRequestCallback& callback) {
    const std::string cached = ReadVerified(key);
    const auto request = std::make_shared<DataServerRequest>(key, callback);
    request->SetWriteToDisk(true);
    if (!cached.empty()) {
        request->SetHash(TextIn(OrvikJsonExtensions::hashtableFromJson(cached), JSONFile::HASH_KEY));
    }
    request->Send();
    if (cached.empty() || defaultPath.empty()) {
        return defaultPath;
    }
    // The caller reads the file itself.
    Cache().AwaitWrite(key);
    return Cache().GetFilePath(key).string();
}

std::string DataServerClient::GetLocalFilePath(const std::string& key) {
    if (key.empty()) {
        return {};
    }
    if (ReadVerified(key).empty()) {
        return ResourcePath(key);
    }
    // The caller reads the file itself.
    Cache().AwaitWrite(key);
    return Cache().GetFilePath(key).string();
}

std::optional<JSONFile> DataServerClient::CachedJSONFileForKey(const std::string& key) {
    const std::string path = GetLocalFilePath(key);
    return path.empty() ? std::nullopt : std::optional(ReadFile(path));
}

std::filesystem::path DataServerClient::GetDebugFilePath(const std::string& key) {
    return key.empty() ? std::filesystem::path() : Cache().GetFilePath(key).replace_extension(".debug.json");
}

void DataServerClient::DeleteFromCache(const std::string& key) {
    Cache().Delete(key);
}

bool DataServerClient::VerifyData(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(text, '\0');
    const std::optional<std::string> signature = parts.size() == 2 ? Encoding::FromBase64(parts[1]) : std::nullopt;
    return signature &&
           Crypto::VerifyRsaSha256(DataServerClientSettings::Current()->PublicKey(), ToAscii(parts[0]), *signature);
}

bool DataServerClient::IsGdprComplianceRequired(const std::string& key) {
    std::vector<std::string> countries = Cache().GetUsedCountryCodes(key);
    countries.push_back(ClientCountryCode());
    return DataServerClientLocale::IsGdprComplianceRequired(countries) ||
           DataServerClientLocale::IsUnknownCountryCode(countries.back());
}

std::string DataServerClient::ClientCountryCode() {
    return Locale().CountryCode();
}

std::string DataServerClient::ClientRegionCode() {
    return Locale().RegionCode();
}

void DataServerClient::Initialize(const DataServerClientSettings& settings, const std::string& url,
                                  eDataServerCallbackMode callbackMode) {
    if (!m_Configuration) {
        LoadOwnConfiguration();
    }
    if (!url.empty()) {
        m_ServerUrl = url;
    }
    m_Parameters = {
        {ParameterKeys::VERSION_KEY, AppInfo::VERSION},
        {ParameterKeys::BRAND_KEY, settings.BrandName()},
        {ParameterKeys::APP_NAME_KEY, settings.AppName()},
        {ParameterKeys::PLATFORM_KEY, GOOGLEPLAY_PLATFORM_NAME + UniqueProjectIdentifier::GlobalIdentifier()}};

    OrvikInternetReachability& reachability = OrvikInternetReachability::Instance();
    m_IsInternetReachable = reachability.IsInternetReachable();
    reachability.RegisterCallback({this, &DataServerClient::OnReachabilityChanged});

    DropCacheOfOtherVersion();
    m_CallbackMode = callbackMode;
    m_IsInitialized = true;
    OnDataServerInitialized().RaiseGuarded();
    ScheduleDispatch();
}

void DataServerClient::Clear() {
    SingletonComponent::Clear();
    StopSending();
    m_Requests.clear();
    m_IsShutDown = true;
    OnDataServerInitialized().Clear();
}

void DataServerClient::OnUpdate() {
    if (m_DispatchTime && Time::UnscaledNow() >= *m_DispatchTime) {
        m_DispatchTime.reset();
        DispatchQueuedRequests();
        if (CanReachServer()) {
            ScheduleDispatch();
        }
    }
    if (m_WaitingForRequests > 0 && Time::UnscaledNow() > m_TimeoutTime) {
        HandleSendingError(eRequestError::UNKNOWN,
                           fmt::format("DataServerClient: Request timeout:{}", REQUEST_TIMEOUT));
    }
}

void DataServerClient::LoadOwnConfiguration() {
    m_Configuration = DynamicConfiguration::Create<DataServerClientConfiguration>();
    m_Configuration->Updated.Add(this,
                                 [this](DynamicConfiguration&) { m_ServerUrl = m_Configuration->ProductionURL(); });
    m_Configuration->Load();
    m_ServerUrl = m_Configuration->ProductionURL();
}

void DataServerClient::OnReachabilityChanged(bool isReachable) {
    m_IsInternetReachable = isReachable;
    if (isReachable && m_IsInitialized) {
        DispatchQueuedRequests();
        if (CanReachServer() && !m_DispatchTime) {
            ScheduleDispatch();
        }
    }
}

void DataServerClient::QueueRequest(const RequestPtr& request) {
    const bool isQueued = m_Requests.contains(request->Key());
    if (m_IsShutDown || (isQueued && m_CallbackMode == eDataServerCallbackMode::Single)) {
        request->SetError(eRequestError::DUPLICATE,
                          "DataServerClient: Duplicate Request Already in Queue: " + request->Key());
        request->RequestComplete();
        return;
    }
    if (isQueued) {
        m_Requests.at(request->Key())->AddCallbacksOf(*request);
    } else {
        m_Requests.emplace(request->Key(), request);
    }
    ScheduleDispatch();
}

void DataServerClient::ScheduleDispatch() {
    if (m_IsInitialized && HasUnsentRequests()) {
        m_DispatchTime = Time::UnscaledNow() + BATCH_TIME;
    }
}

bool DataServerClient::HasUnsentRequests() const {
    return std::any_of(m_Requests.begin(), m_Requests.end(), [](const auto& entry) { return !entry.second->IsSent(); });
}

void DataServerClient::RemoveCanceledRequests() {
    for (auto entry = m_Requests.begin(); entry != m_Requests.end();) {
        entry = entry->second->IsCanceled() ? m_Requests.erase(entry) : std::next(entry);
    }
}

void DataServerClient::DispatchQueuedRequests() {
    if (!HasUnsentRequests()) {
        return;
    }
    if (!CanReachServer()) {
        HandleSendingError(eRequestError::NO_INTERNET, "DataServerClient: No Internet");
        StopSending();
        return;
    }
    if (!ABTest::IsInitialized() || m_IsProcessingQueue) {
        return;
    }
    RemoveCanceledRequests();
    std::vector<std::string> keys;
    for (const auto& [key, request] : m_Requests) {
        if (!request->IsSent() && keys.size() < BATCH_REQUEST_SIZE) {
            keys.push_back(request->Hash().empty() ? key : key + ":" + request->Hash());
            request->SetIsSent(true);
        }
    }
    RequestDataForKeys(keys);
}

void DataServerClient::StopSending() {
    m_DispatchTime.reset();
    for (const auto& transfer : std::exchange(m_Transfers, {})) {
        transfer->Abort();
    }
}

void DataServerClient::RequestDataForKeys(const std::vector<std::string>& keys, const std::string& requestId) {
    if (keys.empty()) {
        Deorvik::Log(DATA_SERVER_OBJECT_NAME, "RequestDataForKeys: Keys list is null or empty");
        return;
    }
    const auto onAnswer = [this, sweepCount = m_SweepCount](const HttpResponse& response) {
        if (sweepCount == m_SweepCount) {
            --m_WaitingForRequests;
        }
        OnAnswer(response);
    };
    const HttpRequest request = {.url = BuildUrl(keys, requestId),
                                 .limits = DataServerClientSettings::Current()->AnswerLimits()};
    m_Transfers.push_back(Http::Send(request, {this, onAnswer}));
    ++m_WaitingForRequests;
    m_TimeoutTime = Time::UnscaledNow() + REQUEST_TIMEOUT;
}

std::string DataServerClient::BuildUrl(const std::vector<std::string>& keys, const std::string& requestId) const {
    std::vector<std::string> query;
    for (const auto& [name, value] : m_Parameters) {
        query.push_back(name + "=" + Encoding::PercentEncode(value));
    }
    const auto addOptional = [&query](std::string_view name, const std::string& encodedValue) {
        if (!encodedValue.empty()) {
            query.push_back(fmt::format("{}={}", name, encodedValue));
        }
    };
    const std::string keyList = OrvikJson::jsonEncode(LooseList(keys.begin(), keys.end())).value();
    addOptional(ParameterKeys::QUERY_PARAMETER_KEY, Encoding::PercentEncode(Strings::Replace(keyList, " ", "")));
    addOptional(ParameterKeys::REQUEST_ID_KEY, Encoding::PercentEncode(requestId));
    addOptional(ABTest::PARAMETER_URI, ABTest::ParameterURIContent());
    addOptional(ParameterKeys::UUID_KEY, Encoding::PercentEncode(HardwareManager::Instance().UUID()));
    return m_ServerUrl + "query?" + Strings::Join(query, "&");
}

void DataServerClient::OnAnswer(const HttpResponse& response) {
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer->IsDone(); });
    if (response.Failed()) {
        HandleSendingError(eRequestError::SERVER_ERROR,
                           "DataServerClient: Received error response from Data Server: " + response.error);
        return;
    }
    m_IsProcessingQueue = true;
    Guarded("Reading the data server's answer", [&] { ParseData(response.body); });
    m_IsProcessingQueue = false;
}

void DataServerClient::HandleSendingError(eRequestError type, const std::string& message) {
    ++m_SweepCount;
    // A copy, since the callbacks may queue further requests.
    for (const auto& [key, request] : OrderedMap<std::string, RequestPtr>(m_Requests)) {
        request->Reset();
        request->SetError(type, message);
        request->RequestComplete();
    }
    m_WaitingForRequests = 0;
    RemoveCanceledRequests();
}

void DataServerClient::ParseData(const std::string& text) {
    const TablePtr answer = OrvikJson::jsonDecode(text).Table();
    if (!answer) {
        HandleSendingError(eRequestError::SERVER_ERROR, "DataServerClient: Invalid data received from server");
        return;
    }
    RememberLocation(answer);

    const TablePtr query = answer->Get(QUERY_KEY).Table();
    if (const ListPtr answeredKeys = query ? query->Get(ParameterKeys::QUERY_PARAMETER_KEY).List() : nullptr) {
        for (const Boxed& key : *answeredKeys) {
            CompleteRequest(key.ToString(), answer->Get(key.ToString()));
        }
    }
}

void DataServerClient::CompleteRequest(const std::string& key, const Boxed& answer) {
    if (!m_Requests.contains(key)) {
        return;
    }
    const RequestPtr request = m_Requests.at(key);
    ApplyAnswer(*request, answer);
    request->SetIsGdprComplianceRequired(IsGdprComplianceRequired(key));
    m_Requests.erase(key);
    request->RequestComplete();
}
