#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/platform/date_time.h"

class HttpTransfer;
struct HttpResponse;

/// Fetches one creative into the disk cache, or finds it there, and measures the download.
class CachedDownloadRequest : public Referable {
public:
    /// A stalled file would hold up every later group.
    static constexpr float TIMEOUT_SECONDS = 30.0f;

    /// Exactly one of them is raised for each `Send`.
    Event<CachedDownloadRequest&> Completed;
    Event<CachedDownloadRequest&> Failed;

    /// No cache path means the persistent-data folder. An address that is not HTTP(S), or whose path has a ".."
    /// segment, has no local path and fails when sent.
    CachedDownloadRequest(const std::string& uri, std::optional<std::filesystem::path> cachePath = {});
    ~CachedDownloadRequest() override;

    /// The local path of an address under the folder, or none when the address may not be kept there.
    static std::optional<std::filesystem::path> LocalPathFor(const std::string& uri,
                                                             const std::filesystem::path& folder);
    /// Base64 of the text's bytes; only "UTF-8" and "ASCII" are known encodings.
    static std::string CreateHashString(const std::string& algorithm, const std::string& encoding,
                                        const std::string& text);
    /// A time stamp kept as a preference in RFC 1123 form; one missing or unreadable gives the default.
    static DateTime Load(const std::string& key, DateTime defaultValue);
    static void Save(const std::string& key, DateTime time);

    void Send();

    [[nodiscard]] const std::string& RemoteUri() const { return m_RemoteUri; }
    [[nodiscard]] const std::filesystem::path& LocalUri() const { return m_LocalUri; }
    [[nodiscard]] const std::string& Error() const { return m_Error; }
    [[nodiscard]] int64_t ResponseCode() const { return m_ResponseCode; }
    [[nodiscard]] bool IsHttpError() const { return m_IsHttpError; }
    [[nodiscard]] bool IsNetworkError() const { return m_IsNetworkError; }
    [[nodiscard]] const std::optional<std::string>& DownloadedBytes() const { return m_DownloadedBytes; }
    [[nodiscard]] bool LoadedFromCache() const { return m_LoadedFromCache; }
    [[nodiscard]] uint64_t KBsDownloaded() const { return m_KBsDownloaded; }
    [[nodiscard]] double DownloadTime() const { return m_DownloadTime; }
    [[nodiscard]] double DataTransferSpeed() const { return m_DataTransferSpeed; }
    [[nodiscard]] double ResponseTime() const { return m_ResponseTime; }
    [[nodiscard]] const std::string& SeverInfo() const { return m_ServerInfo; }
    /// The key of the file's time-stamp preference.
    [[nodiscard]] const std::string& Key() const { return m_Key; }
    [[nodiscard]] DateTime LocalTimeStamp() const { return m_LocalTimeStamp; }
    /// Kept with the request; a file once on disk is used as it is.
    [[nodiscard]] std::chrono::seconds UpdateInterval() const { return m_UpdateInterval; }
    void SetUpdateInterval(std::chrono::seconds interval) { m_UpdateInterval = interval; }

private:
    void OnResponse(const HttpResponse& response);
    /// Every frame until the first bytes of the answer have come.
    void WatchResponse();
    void StopWatching();
    void Fail(std::string error, bool isNetworkError);

    std::string m_RemoteUri;
    std::filesystem::path m_LocalUri;
    bool m_HasLocalPath = false;
    std::string m_Key;
    DateTime m_LocalTimeStamp;
    std::chrono::seconds m_UpdateInterval{0};
    std::string m_Error;
    int64_t m_ResponseCode = -1;
    bool m_IsHttpError = false;
    bool m_IsNetworkError = false;
    std::optional<std::string> m_DownloadedBytes;
    bool m_LoadedFromCache = false;
    uint64_t m_KBsDownloaded = 0;
    double m_DownloadTime = 0.0;
    double m_DataTransferSpeed = 0.0;
    double m_ResponseTime = 0.0;
    std::string m_ServerInfo = "NA";
    double m_SentAt = 0.0;
    bool m_IsWatching = false;
    std::shared_ptr<HttpTransfer> m_Transfer;
};
