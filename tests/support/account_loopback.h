#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/loopback_server.h"

/// The account server of cloud saving, behind a loopback server's handler: it hands out public ids, pairs each with
/// the private ids of the installations that presented it, and keeps each player's tables for as long as it lives.
/// Ids are handed out as "LGA-1", "LGA-2"... in turn. It can be told to misbehave.
class AccountLoopback {
public:
    using Json = nlohmann::json;

    enum class eMischief { NONE, GARBAGE, CUT_SHORT, ERROR_CODE, SLOW };

    /// Answers a request of the cloud's protocol; called on the server's thread.
    LoopbackServer::Reply Answer(const LoopbackServer::Request& request);

    /// From now on every answer misbehaves so: `ErrorCode` answers with `value` as its status, `Slow` answers
    /// well after `value` seconds.
    void SetMischief(eMischief mischief, int value = 0);
    /// The entry that the server keeps for the key, or none.
    std::optional<Json> Stored(const std::string& publicId, const std::string& table, const std::string& key) const;
    /// The text value of the entry, decoded as the game encodes texts; empty when there is none.
    std::string StoredText(const std::string& publicId, const std::string& table, const std::string& key) const;
    [[nodiscard]] int Requests(const std::string& operation) const;

private:
    struct Player {
        std::map<std::string, std::map<std::string, Json>> tables;
    };

    LoopbackServer::Reply Validate(const LoopbackServer::Request& request);
    LoopbackServer::Reply ReadOrUpdate(const Json& body);
    [[nodiscard]] std::optional<std::string> Owner(const std::string& publicId, const std::string& privateId) const;
    LoopbackServer::Reply Misbehave(LoopbackServer::Reply reply) const;

    mutable std::mutex m_Mutex;
    std::map<std::string, Player> m_Players;
    /// Public id by private id.
    std::map<std::string, std::string> m_Pairs;
    std::map<std::string, int> m_Requests;
    int m_IdsHandedOut = 0;
    eMischief m_Mischief = eMischief::NONE;
    int m_MischiefValue = 0;
};
