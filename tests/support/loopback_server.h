#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TestKey;

/// A web server on a free loopback port that records what it is asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// Path and query exactly as sent.
        std::string target;
        std::string path;
        /// Decoded.
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// Writes the next piece of a body; false once the client has gone.
    using Write = std::function<bool(std::string_view piece)>;

    struct Reply {
        std::string body = {};
        int status = 200;
        std::map<std::string, std::string> headers = {};
        /// When set, sends the body in its place, a piece a call, for as long as it returns true. It runs on the
        /// server's thread and may sleep, so that a body can be slow, endless, or end before its length.
        std::function<bool(const Write& write)> stream = {};
        /// The length that the headers claim for a stream; without one, the stream goes in chunks.
        std::size_t streamLength = 0;
    };

    /// Runs on the server's thread, one request at a time.
    using Handler = std::function<Reply(const Request&)>;

    /// Answers as a handler does, for an object that owns the server and so outlives its thread.
    class IResponder {
    public:
        virtual Reply Respond(const Request& request) = 0;

    protected:
        ~IResponder() = default;
    };

    /// With a key it speaks HTTPS, under a certificate that nobody vouches for.
    explicit LoopbackServer(Handler handler, const TestKey* key = nullptr);
    explicit LoopbackServer(Reply reply, const TestKey* key = nullptr);
    ~LoopbackServer();

    /// An address at which every connection is refused.
    static std::string DeadUrl();

    std::string Url(const std::string& path = "/") const;
    std::vector<Request> Requests() const;

    void SetHandler(Handler handler);
    /// In place of the handler, until another is set.
    void SetResponder(IResponder& responder);
    /// Requests are recorded but not answered until `Release`.
    void Hold();
    void Release();

private:
    struct State;
    std::unique_ptr<State> m_State;
};
