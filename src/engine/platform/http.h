#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The most a request takes from its server. An answer beyond them is refused, as a network error, with one line in
/// the log. The defaults fit the small answers of services; configurations and creatives get theirs from settings.
struct HttpLimits {
    static constexpr std::size_t DEFAULT_MOST_BODY_BYTES = 2u << 20u;
    static constexpr std::size_t DEFAULT_MOST_INFLATED_BYTES = 8u << 20u;

    /// As the answer comes over the wire, compressed or not.
    std::size_t mostBodyBytes = DEFAULT_MOST_BODY_BYTES;
    /// Once a compressed answer is inflated.
    std::size_t mostInflatedBytes = DEFAULT_MOST_INFLATED_BYTES;
    /// An answer that sends nothing for this long has timed out.
    float mostSilentSeconds = 20.0f;
    /// The whole request, for one that sets no time-out of its own.
    float mostSeconds = 120.0f;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers = {};
    std::optional<std::string> body = {};
    /// In real seconds; 0 leaves it to `limits`.
    float timeoutSeconds = 0.0f;
    /// When set, it alone judges the server's DER certificate, in place of the normal validation, and only HTTPS is
    /// spoken.
    std::function<bool(std::string_view certificate)> acceptCertificate = {};
    HttpLimits limits = {};
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// Empty unless the request failed.
    std::string error;
    /// No whole answer came: no connection, a time-out, a refused certificate or answer, an abort.
    bool isNetworkError = false;

    bool IsHttpError() const { return !isNetworkError && status >= 400; }
    bool Failed() const { return isNetworkError || IsHttpError(); }
    /// The last header of that name, whatever its case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// One request under way. It runs to its end whether or not the caller keeps it.
class HttpTransfer {
public:
    const std::string& Url() const { return m_Request.url; }
    bool IsDone() const { return m_IsDone; }
    /// Whole once `IsDone`.
    const HttpResponse& Response() const { return m_Response; }
    std::size_t DownloadedBytes() const { return m_Response.body.size(); }
    /// Whether any of the answer has come; on the game's clock, only once it is done.
    bool HasReceivedBytes() const { return m_IsProgressTold ? !m_Response.body.empty() : m_IsDone; }
    float DownloadProgress() const { return m_DownloadProgress; }
    float UploadProgress() const { return m_UploadProgress; }

    /// Ends it at once as a network error; the completion callback is not called.
    void Abort();

private:
    friend class HttpClient;

    HttpRequest m_Request;
    HttpResponse m_Response;
    float m_DownloadProgress = 0.0f;
    float m_UploadProgress = 0.0f;
    bool m_IsDone = false;
    /// Off while answers are taken on the game's clock: how far a transfer has got depends on the server's speed.
    bool m_IsProgressTold = true;
};

namespace Http {

/// `completed` runs on the main thread on a later frame, also when the request cannot even start.
std::shared_ptr<HttpTransfer> Send(HttpRequest request, Callback<const HttpResponse&> completed = {});
std::size_t PendingCount();
/// Headless, from now on each answer is taken a few frames after its request, when the frame waits for it if it has
/// not yet come: the game's clock, not the server's speed, decides when the game hears back.
void TakeAnswersOnTheGameClock();

} // namespace Http
