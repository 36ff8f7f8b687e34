#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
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

    struct Reply {
        std::string body = {};
        int status = 200;
        std::map<std::string, std::string> headers = {};
    };

    /// Runs on the server's thread, one request at a time.
    using Handler = std::function<Reply(const Request&)>;

    /// With a key it speaks HTTPS, under a certificate that nobody vouches for.
    explicit LoopbackServer(Handler handler, const TestKey* key = nullptr);
    explicit LoopbackServer(Reply reply, const TestKey* key = nullptr);
    ~LoopbackServer();

    /// An address at which every connection is refused.
    static std::string DeadUrl();

    std::string Url(const std::string& path = "/") const;
    std::vector<Request> Requests() const;

    void SetHandler(Handler handler);
    /// Requests are recorded but not answered until `Release`.
    void Hold();
    void Release();

private:
    struct State;
    std::unique_ptr<State> m_State;
};
