#include "engine/platform/http.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <list>
#include <ranges>

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/ssl.h>

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/platform/app_info.h"
#include "engine/scene/due_frame.h"
#include "engine/scene/frame.h"
#include "engine/scene/frame_times.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr long MOST_REDIRECTS = 16;
constexpr long CONNECT_TIMEOUT_SECONDS = 60;
/// One read from the connection. A paused transfer still inflates the rest of its last read, up to a thousand times
/// as much, which this keeps to some milliseconds.
constexpr long READ_BYTES = 4 * 1024;
/// What all answers together may take of a frame; a transfer that would take more waits for the next frame.
constexpr auto BODY_TIME_PER_FRAME = std::chrono::milliseconds(4);

long Milliseconds(float seconds) {
    return std::lround(std::max(0.0f, seconds) * 1000.0f);
}

/// An address without its query, which may hold ids.
std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}
/// Headless, an answer is taken this many frames after its request, however soon it came.
constexpr int64_t FRAMES_UNTIL_ANSWERED = 6;
/// Headless, an answer not come by its frame is waited for this long on the wall clock, and then counts as none.
constexpr int LONGEST_WAIT_MILLISECONDS = 30'000;
/// While it waits, the transfers are looked at as often as this at least.
constexpr int WAIT_STEP_MILLISECONDS = 50;

float Fraction(curl_off_t done, curl_off_t total) {
    return total > 0 ? std::min(1.0f, static_cast<float>(done) / static_cast<float>(total)) : 0.0f;
}

bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

} // namespace

/// Drives all transfers from the frame, without blocking, so that no result ever crosses a thread.
class HttpClient : public Referable {
public:
    HttpClient() { FramePhase(eFramePhase::MESSAGES).Add(this, &HttpClient::Advance); }

    std::shared_ptr<HttpTransfer> Start(HttpRequest request, Callback<const HttpResponse&> completed);
    std::size_t PendingCount() const { return m_Jobs.size(); }
    void TakeAnswersOnTheGameClock() { m_IsOnTheGameClock = true; }

private:
    struct Job {
        Job() = default;
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;
        ~Job() { curl_multi_remove_handle(multi, easy.get()); }

        CURLM* multi = nullptr;
        const Clock::time_point* bodyDeadline = nullptr;
        std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
        /// Why the answer was refused; empty while it is not.
        std::string refusal;
        bool isPaused = false;
        Callback<const HttpResponse&> completed;
        std::array<char, CURL_ERROR_SIZE> errorText{};
        std::optional<CURLcode> result;
        DueFrame due;
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
    };

    static void SetUp(Job& job);
    static void SetUpContent(Job& job);
    static void SetUpPinning(Job& job);
    static void SetUpLimits(Job& job);
    static void Finish(Job& job);
    /// Why the answer was refused; empty when it was not.
    static std::string Refusal(const Job& job);
    void Advance();
    void Resume();
    /// Takes what curl has to tell.
    void Perform();
    /// Headless, waits for the answers due at this frame.
    void AwaitDue();

    static size_t OnBody(char* bytes, size_t size, size_t count, Job* job);
    static size_t OnHeader(char* bytes, size_t size, size_t count, HttpTransfer* transfer);
    static int OnProgress(Job* job, curl_off_t toGet, curl_off_t got, curl_off_t toSend, curl_off_t sent);
    static CURLcode OnTlsContext(CURL* easy, void* context, void* transfer);
    static int OnCertificate(X509_STORE_CTX* chain, void* transfer);

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_Multi{curl_multi_init(), &curl_multi_cleanup};
    std::list<Job> m_Jobs;
    Clock::time_point m_BodyDeadline;
    bool m_IsOnTheGameClock = false;
};

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequest request, Callback<const HttpResponse&> completed) {
    Job& job = m_Jobs.emplace_back();
    job.multi = m_Multi.get();
    job.bodyDeadline = &m_BodyDeadline;
    job.completed = std::move(completed);
    if (m_IsOnTheGameClock) {
        job.due = DueFrame::In(FRAMES_UNTIL_ANSWERED);
        job.transfer->m_IsProgressTold = !job.due.IsFixed();
    }
    job.transfer->m_Request = std::move(request);

    const HttpRequest& sent = job.transfer->m_Request;
    if (sent.url.find("://") == std::string::npos) {
        // The library would take a bare path for a host name and look it up.
        job.result = CURLE_URL_MALFORMAT;
    } else if (std::ranges::any_of(sent.headers, HasLineBreak)) {
        job.result = CURLE_BAD_FUNCTION_ARGUMENT;
    } else {
        SetUp(job);
        if (curl_multi_add_handle(job.multi, job.easy.get()) != CURLM_OK) {
            job.result = CURLE_FAILED_INIT;
        }
    }
    return job.transfer;
}

void HttpClient::SetUp(Job& job) {
    CURL* easy = job.easy.get();
    const HttpRequest& request = job.transfer->m_Request;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Else dropping a transfer would wait for its name look-up to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, fmt::format("{}/{}", AppInfo::NAME, AppInfo::VERSION).c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorText.data());

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, job.transfer.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &job);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    SetUpLimits(job);
    SetUpContent(job);
    if (request.acceptCertificate) {
        SetUpPinning(job);
    }
}

void HttpClient::SetUpLimits(Job& job) {
    CURL* easy = job.easy.get();
    const HttpRequest& request = job.transfer->m_Request;
    const HttpLimits& limits = request.limits;
    const float seconds = request.timeoutSeconds > 0.0f ? request.timeoutSeconds : limits.mostSeconds;
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(seconds));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(limits.mostSilentSeconds)));
    // An answer that says its length up front is refused before any of it comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.mostBodyBytes));
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, READ_BYTES);
}

void HttpClient::SetUpContent(Job& job) {
    CURL* easy = job.easy.get();
    const HttpRequest& request = job.transfer->m_Request;
    if (request.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers) {
        job.headers.reset(curl_slist_append(job.headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.headers.get());
}

void HttpClient::SetUpPinning(Job& job) {
    CURL* easy = job.easy.get();
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &OnTlsContext);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, job.transfer.get());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    // A connection or session shared with another request would carry that request's verdict.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
}

void HttpClient::Advance() {
    m_Jobs.remove_if([](const Job& job) { return job.transfer->IsDone(); });
    if (m_Jobs.empty()) {
        return;
    }
    m_BodyDeadline = Clock::now() + BODY_TIME_PER_FRAME;
    Resume();
    Perform();
    AwaitDue();
    // Set aside first: a callback may start or abort other transfers.
    std::list<Job> ended;
    for (auto job = m_Jobs.begin(); job != m_Jobs.end();) {
        const auto current = job++;
        if (current->result && current->due.HasCome()) {
            ended.splice(ended.end(), m_Jobs, current);
        }
    }
    for (Job& job : ended) {
        Finish(job);
    }
}

void HttpClient::Resume() {
    for (Job& job : m_Jobs) {
        if (std::exchange(job.isPaused, false)) {
            // What was held back is handed over within this call, and may pause the transfer again. A refusal in it
            // is told only here: the library would otherwise go on as if nothing had been dropped.
            if (const CURLcode code = curl_easy_pause(job.easy.get(), CURLPAUSE_CONT); code != CURLE_OK) {
                job.result = code;
            }
        }
    }
}

void HttpClient::Perform() {
    int count = 0;
    curl_multi_perform(m_Multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &count)) {
        const auto job = std::ranges::find(m_Jobs, message->easy_handle, [](Job& each) { return each.easy.get(); });
        if (job != m_Jobs.end()) {
            job->result = message->data.result;
        }
    }
}

void HttpClient::AwaitDue() {
    const auto isLate = [](const Job& job) {
        return job.due.IsFixed() && job.due.HasCome() && !job.result && !job.transfer->IsDone();
    };
    const FrameTimes::Counted counted(eFrameSpent::DUE_WORK_WAITED);
    for (int waited = 0; std::ranges::any_of(m_Jobs, isLate); waited += WAIT_STEP_MILLISECONDS) {
        if (waited >= LONGEST_WAIT_MILLISECONDS) {
            for (Job& job : m_Jobs | std::views::filter(isLate)) {
                job.result = CURLE_OPERATION_TIMEDOUT;
            }
            return;
        }
        curl_multi_poll(m_Multi.get(), nullptr, 0, WAIT_STEP_MILLISECONDS, nullptr);
        // A wait is a frame's time of its own: what the budget held back goes on.
        m_BodyDeadline = Clock::now() + BODY_TIME_PER_FRAME;
        Resume();
        Perform();
    }
}

void HttpClient::Finish(Job& job) {
    HttpTransfer& transfer = *job.transfer;
    if (transfer.IsDone()) {
        return;
    }
    long status = 0;
    curl_easy_getinfo(job.easy.get(), CURLINFO_RESPONSE_CODE, &status);

    HttpResponse& response = transfer.m_Response;
    response.status = static_cast<int>(status);
    const std::string refusal = Refusal(job);
    response.isNetworkError = job.result != CURLE_OK || !refusal.empty();
    if (!refusal.empty()) {
        Log::Warning("Refused the answer from {}: {}", WithoutQuery(transfer.m_Request.url), refusal);
        response.error = "Refused the answer: " + refusal;
        // What came of it would only keep its memory.
        response.body = {};
    } else if (response.isNetworkError) {
        response.error = job.errorText.front() != '\0' ? job.errorText.data() : curl_easy_strerror(*job.result);
    } else if (response.IsHttpError()) {
        response.error = fmt::format("HTTP error {}", status);
    }
    transfer.m_DownloadProgress = 1.0f;
    transfer.m_UploadProgress = 1.0f;
    transfer.m_IsDone = true;
    Guarded("Completing a web request", [&] { job.completed(response); });
}

std::string HttpClient::Refusal(const Job& job) {
    if (job.result == CURLE_FILESIZE_EXCEEDED) {
        return fmt::format("it is larger than {} bytes", job.transfer->m_Request.limits.mostBodyBytes);
    }
    return job.refusal;
}

size_t HttpClient::OnBody(char* bytes, size_t size, size_t count, Job* job) {
    if (!job->refusal.empty()) {
        return 0;
    }
    if (Clock::now() > *job->bodyDeadline) {
        job->isPaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    std::string& body = job->transfer->m_Response.body;
    const std::size_t most = job->transfer->m_Request.limits.mostInflatedBytes;
    if (size * count > most - std::min(most, body.size())) {
        job->refusal = fmt::format("it inflates to more than {} bytes", most);
        return 0;
    }
    body.append(bytes, size * count);
    return size * count;
}

size_t HttpClient::OnHeader(char* bytes, size_t size, size_t count, HttpTransfer* transfer) {
    const std::string_view line(bytes, size * count);
    HttpHeaders& headers = transfer->m_Response.headers;
    if (line.starts_with("HTTP/")) {
        // The status line of a later answer, after a redirect.
        headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
    }
    return line.size();
}

int HttpClient::OnProgress(Job* job, curl_off_t toGet, curl_off_t got, curl_off_t toSend, curl_off_t sent) {
    HttpTransfer& transfer = *job->transfer;
    if (transfer.m_IsProgressTold) {
        transfer.m_DownloadProgress = Fraction(got, toGet);
        transfer.m_UploadProgress = Fraction(sent, toSend);
    }
    // The length given up front was checked before; this is for an answer that gave none, or lied.
    const std::size_t most = transfer.m_Request.limits.mostBodyBytes;
    if (std::cmp_greater(got, most)) {
        job->refusal = fmt::format("it is larger than {} bytes", most);
        return 1;
    }
    return 0;
}

CURLcode HttpClient::OnTlsContext(CURL*, void* context, void* transfer) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), &OnCertificate, transfer);
    return CURLE_OK;
}

int HttpClient::OnCertificate(X509_STORE_CTX* chain, void* transfer) {
    const X509* certificate = X509_STORE_CTX_get0_cert(chain);
    std::string der(std::max(0, i2d_X509(certificate, nullptr)), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(certificate, &cursor);

    bool isAccepted = false;
    Guarded("Checking a certificate",
            [&] { isAccepted = static_cast<HttpTransfer*>(transfer)->m_Request.acceptCertificate(der); });
    X509_STORE_CTX_set_error(chain, isAccepted ? X509_V_OK : X509_V_ERR_CERT_REJECTED);
    return isAccepted ? 1 : 0;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers | std::views::reverse) {
        if (Strings::EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

void HttpTransfer::Abort() {
    if (m_IsDone) {
        return;
    }
    m_IsDone = true;
    m_Response.isNetworkError = true;
    m_Response.error = "Request aborted";
}

std::shared_ptr<HttpTransfer> Http::Send(HttpRequest request, Callback<const HttpResponse&> completed) {
    return PerApp<HttpClient>::Get().Start(std::move(request), std::move(completed));
}

std::size_t Http::PendingCount() {
    return PerApp<HttpClient>::Get().PendingCount();
}

void Http::TakeAnswersOnTheGameClock() {
    PerApp<HttpClient>::Get().TakeAnswersOnTheGameClock();
}
