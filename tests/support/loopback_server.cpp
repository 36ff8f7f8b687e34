/*
 * Runs an httplib server on a thread of its own and passes each GET, POST and PUT through
 * `State::Serve`. That records the request, waits while the server is held, asks the responder or
 * else the handler for a reply, and copies it into httplib's response. One mutex guards the
 * record, the hold and the choice of who answers, as tests change them while the server runs. The
 * destructor releases held requests, stops the server and joins its thread before the state goes.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "support/test_key.h"
#include "support/wait_until.h"

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeServer(const TestKey* key) {
    if (key == nullptr) {
        return std::make_unique<httplib::Server>();
    }
    return std::make_unique<httplib::SSLServer>(key->SelfSignedCertificate().get(), key->Pair());
}

} // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable released;
    Handler answer;
    IResponder* responder = nullptr;
    std::vector<Request> requests;
    bool isHolding = false;

    void Serve(const httplib::Request& received, httplib::Response& response) {
        const Request request = {received.method,
                                 received.target,
                                 received.path,
                                 {received.params.begin(), received.params.end()},
                                 {received.headers.begin(), received.headers.end()},
                                 received.body};
        // Stays locked while the reply is made, which is what keeps requests to one at a time. A
        // handler or responder must therefore not call `Requests`, `SetHandler`, `Hold` or the
        // like on this server, or it waits for itself; `Url` takes no lock and is fine.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // The request is already recorded, so a test can see it in `Requests` while it is held.
        // Waiting gives up the mutex, which lets `Release` in.
        released.wait(lock, [this] { return !isHolding; });

        // Chosen after the wait, so a handler set during a hold answers the held requests too.
        const Reply reply = responder != nullptr ? responder->Respond(request) : answer(request);
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.stream) {
            Stream(reply, response);
        }
    }

    static void Stream(const Reply& reply, httplib::Response& response) {
        const std::string type = reply.headers.contains("Content-Type") ? reply.headers.at("Content-Type") : "";
        // httplib adds the type passed with the provider as a header of its own, so leaving this
        // one would send it twice.
        response.headers.erase("Content-Type");
        // Copied because httplib calls the provider after `Serve` has returned and its reply is
        // gone. The mutex is free by then, so a slow body does not hold up `Requests`.
        const auto stream = reply.stream;
        const auto next = [stream](httplib::DataSink& sink) {
            return stream([&sink](std::string_view piece) { return sink.write(piece.data(), piece.size()); });
        };
        if (reply.streamLength > 0) {
            // Ending early closes the connection, which is how a body is cut short.
            response.set_content_provider(reply.streamLength, type,
                                          [next](size_t, size_t, httplib::DataSink& sink) { return next(sink); });
            return;
        }
        // Here the end of the stream is a proper end: `done` sends the closing chunk, where
        // returning false would break the connection off.
        response.set_chunked_content_provider(type, [next](size_t, httplib::DataSink& sink) {
            if (!next(sink)) {
                sink.done();
            }
            return true;
        });
    }
};

LoopbackServer::LoopbackServer(Handler handler, const TestKey* key) : m_State(std::make_unique<State>()) {
    m_State->answer = std::move(handler);
    m_State->server = MakeServer(key);

    httplib::Server& server = *m_State->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, m_State.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // An idle kept connection would hold up the server's stop for seconds.
    server.set_keep_alive_max_count(1);

    // Binding before the thread starts makes the port known, so `origin` is complete before any
    // request and is read without a lock.
    const int port = server.bind_to_any_port(LOOPBACK);
    if (port < 0) {
        throw std::runtime_error("No loopback port is free");
    }
    m_State->origin = fmt::format("{}://{}:{}", key ? "https" : "http", LOOPBACK, port);
    m_State->listener = std::thread([&server] { server.listen_after_bind(); });
    if (!WaitUntil([&server] { return server.is_running(); })) {
        throw std::runtime_error("The loopback server did not start listening");
    }
}

LoopbackServer::LoopbackServer(Reply reply, const TestKey* key)
    : LoopbackServer([reply = std::move(reply)](const Request&) { return reply; }, key) {}

LoopbackServer::~LoopbackServer() {
    // Must come first: a request still held would keep its thread waiting, and the stop would
    // never finish.
    Release();
    m_State->server->stop();
    m_State->listener.join();
}

std::string LoopbackServer::DeadUrl() {
    return fmt::format("http://{}:1/", LOOPBACK);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return m_State->origin + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->requests;
}

void LoopbackServer::SetHandler(Handler handler) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->answer = std::move(handler);
    // `Serve` prefers a responder, so it has to go for the new handler to be heard.
    m_State->responder = nullptr;
}

void LoopbackServer::SetResponder(IResponder& responder) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->responder = &responder;
    m_State->answer = nullptr;
}

void LoopbackServer::Hold() {
    const std::scoped_lock lock(m_State->mutex);
    m_State->isHolding = true;
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(m_State->mutex);
    m_State->isHolding = false;
    m_State->released.notify_all();
}
