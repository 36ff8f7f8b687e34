#include "network/core/creatives/cached_download_request.h"

#include "core/timing/update_runner.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/core/orvik_network_initializer.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr double MILLISECONDS = 1000.0;
constexpr uint64_t KILOBYTE = 1024;

double Now() {
    return WallClock::UtcNow().UnixSeconds();
}

/// The path of an HTTP(S) address, without its host, query or fragment; none for any other address.
std::optional<std::string> AddressPath(const std::string& uri) {
    size_t start = 0;
    if (uri.starts_with("https://")) {
        start = 8;
    } else if (uri.starts_with("http://")) {
        start = 7;
    } else {
        return std::nullopt;
    }
    const size_t slash = uri.find('/', start);
    if (slash == std::string::npos) {
        return std::string();
    }
    const size_t end = uri.find_first_of("?#", slash);
    return Encoding::PercentDecode(uri.substr(slash, end == std::string::npos ? std::string::npos : end - slash));
}

} // namespace

std::optional<std::filesystem::path> CachedDownloadRequest::LocalPathFor(const std::string& uri,
                                                                         const std::filesystem::path& folder) {
    const std::optional<std::string> path = AddressPath(uri);
    if (!path) {
        return std::nullopt;
    }
    // A catalogue entry names the file that is written: no segment of it may climb out of the cache.
    std::filesystem::path relative;
    size_t at = 0;
    while (at <= path->size()) {
        const size_t next = std::min(path->find_first_of("/\\", at), path->size());
        const std::string segment = path->substr(at, next - at);
        if (segment == "..") {
            return std::nullopt;
        }
        if (!segment.empty() && segment != ".") {
            relative /= segment;
        }
        at = next + 1;
    }
    if (relative.empty()) {
        return std::nullopt;
    }
    return Files::Inside(folder, relative);
}

std::string CachedDownloadRequest::CreateHashString(const std::string& algorithm, const std::string& encoding,
                                                    const std::string& text) {
    if (algorithm.empty()) {
        throw std::invalid_argument("Value cannot be null. Parameter name: algorithm");
    }
    if (encoding.empty()) {
        throw std::invalid_argument("Value cannot be null. Parameter name: encoding");
    }
    return Encoding::ToBase64(text);
}

DateTime CachedDownloadRequest::Load(const std::string& key, DateTime defaultValue) {
    if (key.empty()) {
        throw std::invalid_argument("Value cannot be null. Parameter name: key");
    }
    return DateTime::ParseRfc1123(Preferences::GetString(key)).value_or(defaultValue);
}

void CachedDownloadRequest::Save(const std::string& key, DateTime time) {
    if (key.empty()) {
        throw std::invalid_argument("Value cannot be null. Parameter name: key");
    }
    Preferences::SetString(key, time.ToRfc1123());
}

CachedDownloadRequest::CachedDownloadRequest(const std::string& uri, std::optional<std::filesystem::path> cachePath)
    : m_RemoteUri(uri) {
    if (uri.empty()) {
        throw std::invalid_argument("Value cannot be null. Parameter name: remoteUri");
    }
    m_Key = CreateHashString("SHA1", "ASCII", uri);
    m_LocalTimeStamp = Load(m_Key, m_LocalTimeStamp);
    const std::filesystem::path folder = cachePath ? *cachePath : Folders::PersistentData();
    if (const auto local = LocalPathFor(uri, folder)) {
        m_LocalUri = *local;
        m_HasLocalPath = true;
    }
}

CachedDownloadRequest::~CachedDownloadRequest() {
    StopWatching();
}

void CachedDownloadRequest::Send() {
    if (!m_HasLocalPath) {
        Fail("Not an address that can be kept: " + m_RemoteUri, true);
        return;
    }
    if (Files::Exists(m_LocalUri) || OrvikNetworkContentProvider::IsFileOnItsWay(m_LocalUri)) {
        m_LoadedFromCache = true;
        Completed.Raise(*this);
        return;
    }
    m_SentAt = Now();
    HttpRequest request;
    request.url = m_RemoteUri;
    request.timeoutSeconds = TIMEOUT_SECONDS;
    request.limits = OrvikNetworkInitializer::Settings()->CreativeLimits();
    m_Transfer = Http::Send(std::move(request), {this, &CachedDownloadRequest::OnResponse});
    m_IsWatching = true;
    UpdateRunner::UpdateCallback().Add(this, &CachedDownloadRequest::WatchResponse);
}

void CachedDownloadRequest::WatchResponse() {
    if (m_Transfer && m_Transfer->HasReceivedBytes()) {
        m_ResponseTime = std::trunc((Now() - m_SentAt) * MILLISECONDS);
        StopWatching();
    }
}

void CachedDownloadRequest::StopWatching() {
    if (std::exchange(m_IsWatching, false)) {
        UpdateRunner::UpdateCallback().Remove(this, &CachedDownloadRequest::WatchResponse);
    }
}

void CachedDownloadRequest::Fail(std::string error, bool isNetworkError) {
    m_Error = std::move(error);
    m_IsNetworkError = isNetworkError;
    Failed.Raise(*this);
}

void CachedDownloadRequest::OnResponse(const HttpResponse& response) {
    const double seconds = Now() - m_SentAt;
    // An answer that came whole within a frame was never seen arriving: its first bytes came at most now.
    if (m_IsWatching && !response.body.empty()) {
        m_ResponseTime = std::trunc(seconds * MILLISECONDS);
    }
    StopWatching();
    m_ResponseCode = response.status;
    m_IsHttpError = response.IsHttpError();
    m_IsNetworkError = response.isNetworkError;
    m_Transfer = nullptr;
    if (response.Failed()) {
        m_Error = response.error.empty() ? "HTTP/1.1 " + std::to_string(response.status) : response.error;
        Failed.Raise(*this);
        return;
    }
    m_KBsDownloaded = response.body.size() / KILOBYTE;
    m_DataTransferSpeed = seconds > 0.0 ? std::trunc(static_cast<double>(m_KBsDownloaded) / seconds) : 0.0;
    m_DownloadTime = std::trunc(seconds * MILLISECONDS);
    m_ServerInfo = response.Header("Server").value_or("NA");
    m_DownloadedBytes = response.body;
    Completed.Raise(*this);
}
