/*
 * Plays the cloud save server in memory, so that tests can check what a client sent and how it
 * copes with bad answers. A request is counted by its operation and handled under the mutex, and
 * the finished reply then passes through the chosen mischief. Validation pairs a private id with a
 * public one, and reads and updates are accepted only for such a pair, so a client has to validate
 * first. Tests look at the same state from their own thread through the locked queries at the end.
 */
#include "support/account_loopback.h"

#include <thread>

#include <fmt/format.h>

#include "engine/platform/encoding.h"

namespace {

constexpr int FORBIDDEN = 403;
constexpr int BAD_REQUEST = 400;

// A GET carries its operation in the query, other methods in the JSON body. A body that did not
// parse is no object and yields the empty name, which is counted too and answered with 400.
std::string Operation(const LoopbackServer::Request& request, const nlohmann::json& body) {
    if (request.method == "GET") {
        const auto operation = request.query.find("operation");
        return operation != request.query.end() ? operation->second : "";
    }
    return body.is_object() ? body.value("operation", "") : "";
}

// A missing member, a member that is not a string and a body that is no object all give an empty
// text, so callers need one check.
std::string Text(const nlohmann::json& body, const char* member) {
    const auto value = body.find(member);
    return value != body.end() && value->is_string() ? value->get<std::string>() : "";
}

} // namespace

LoopbackServer::Reply AccountLoopback::Answer(const LoopbackServer::Request& request) {
    // Parsing without exceptions turns malformed JSON into a discarded value, which later fails
    // the `is_object` checks.
    const Json body = request.method == "PUT" ? Json::parse(request.body, nullptr, false) : Json();
    const std::string operation = Operation(request, body);
    LoopbackServer::Reply reply;
    {
        const std::scoped_lock lock(m_Mutex);
        ++m_Requests[operation];
        if (operation == "validate") {
            reply = Validate(request);
        } else if (operation == "read" || operation == "update") {
            reply = ReadOrUpdate(body);
        } else {
            reply = {"", BAD_REQUEST};
        }
    }
    // Outside the lock, because Misbehave takes the same non-recursive mutex and may sleep. The
    // state has changed by now: an update whose reply is spoilt is stored all the same.
    return Misbehave(std::move(reply));
}

// The public id is chosen in this order: the one presented, the one already paired, a new one if
// the client allows it with exactly "True". Failing all three the body is empty and nothing is
// stored. Expects m_Mutex to be held.
LoopbackServer::Reply AccountLoopback::Validate(const LoopbackServer::Request& request) {
    const auto query = [&request](const char* name) {
        const auto value = request.query.find(name);
        return value != request.query.end() ? value->second : "";
    };
    const std::string privateId = query("privateId");
    if (privateId.empty()) {
        return {"", BAD_REQUEST};
    }
    std::string publicId = query("userId");
    if (publicId.empty() && m_Pairs.contains(privateId)) {
        publicId = m_Pairs.at(privateId);
    } else if (publicId.empty() && query("canAssignNewId") == "True") {
        publicId = fmt::format("LGA-{}", ++m_IdsHandedOut);
    }
    if (!publicId.empty()) {
        // An installation that presents a public id joins that player.
        m_Pairs[privateId] = publicId;
        m_Players[publicId];
    }
    return {publicId};
}

// `content` is JSON written as a string inside the JSON body, hence the second parse. The shape is
// checked before the owner, so a malformed request gets 400 even with a wrong pair. Expects
// m_Mutex to be held.
LoopbackServer::Reply AccountLoopback::ReadOrUpdate(const Json& body) {
    const Json content = body.is_object() ? Json::parse(Text(body, "content"), nullptr, false) : Json();
    if (!content.is_object() || !content.contains("SaveKeys") || !content["SaveKeys"].is_array()) {
        return {"", BAD_REQUEST};
    }
    const std::optional<std::string> owner = Owner(Text(body, "userId"), Text(body, "privateId"));
    if (!owner) {
        return {"", FORBIDDEN};
    }
    const std::string tableName = Text(body, "tableName");
    std::map<std::string, Json>& table = m_Players[*owner].tables[tableName];
    Json answer = {{"TableName", tableName}, {"SaveKeys", Json::array()}};
    const bool isUpdate = Text(body, "operation") == "update";
    for (const Json& entry : content["SaveKeys"]) {
        const std::string key = entry.value("KeyName", "");
        if (isUpdate) {
            // The new entry replaces the old one whole; members that it lacks are not kept from
            // before.
            table[key] = entry;
        }
        // An update echoes each entry as stored, while a read leaves out keys that the table
        // lacks.
        if (table.contains(key)) {
            answer["SaveKeys"].push_back(table[key]);
        }
    }
    // A read that names no keys asks for the whole table; an update that names none gets an empty
    // list.
    if (!isUpdate && content["SaveKeys"].empty()) {
        for (const auto& [key, entry] : table) {
            answer["SaveKeys"].push_back(entry);
        }
    }
    return {answer.dump()};
}

// Both ids must belong together; knowing a public id alone gives no access.
std::optional<std::string> AccountLoopback::Owner(const std::string& publicId, const std::string& privateId) const {
    const auto pair = m_Pairs.find(privateId);
    if (publicId.empty() || pair == m_Pairs.end() || pair->second != publicId) {
        return std::nullopt;
    }
    return publicId;
}

LoopbackServer::Reply AccountLoopback::Misbehave(LoopbackServer::Reply reply) const {
    eMischief mischief = eMischief::NONE;
    int value = 0;
    {
        // The settings are copied so that the sleep below does not hold the mutex and block the
        // tests' queries.
        const std::scoped_lock lock(m_Mutex);
        mischief = m_Mischief;
        value = m_MischiefValue;
    }
    switch (mischief) {
    case eMischief::NONE:
        break;
    case eMischief::GARBAGE:
        reply.body = "\x1f\x8b garbage { \"TableName\": ";
        break;
    case eMischief::CUT_SHORT:
        // The connection closes when half of what was announced has come.
        reply.headers["Content-Length"] = std::to_string(reply.body.size() * 2 + 2);
        break;
    case eMischief::ERROR_CODE:
        reply = {"", value};
        break;
    case eMischief::SLOW:
        std::this_thread::sleep_for(std::chrono::seconds(value));
        break;
    }
    return reply;
}

void AccountLoopback::SetMischief(eMischief mischief, int value) {
    const std::scoped_lock lock(m_Mutex);
    m_Mischief = mischief;
    m_MischiefValue = value;
}

// Gives a copy, which stays valid after the lock is released, and looks up without creating
// players or tables.
std::optional<AccountLoopback::Json> AccountLoopback::Stored(const std::string& publicId, const std::string& table,
                                                             const std::string& key) const {
    const std::scoped_lock lock(m_Mutex);
    const auto player = m_Players.find(publicId);
    if (player == m_Players.end() || !player->second.tables.contains(table) ||
        !player->second.tables.at(table).contains(key)) {
        return std::nullopt;
    }
    return player->second.tables.at(table).at(key);
}

// Takes no lock itself, as Stored does. Only entries of type STRING are decoded from Base64; other
// string values come back as they are, and text that cannot be decoded as empty.
std::string AccountLoopback::StoredText(const std::string& publicId, const std::string& table,
                                        const std::string& key) const {
    const std::optional<Json> entry = Stored(publicId, table, key);
    if (!entry || !(*entry)["Value"].is_string()) {
        return "";
    }
    const std::string value = (*entry)["Value"];
    return entry->value("Type", "") == "STRING" ? Encoding::FromBase64(value).value_or("") : value;
}

// Refused requests are included, since counting comes before handling.
int AccountLoopback::Requests(const std::string& operation) const {
    const std::scoped_lock lock(m_Mutex);
    const auto count = m_Requests.find(operation);
    return count != m_Requests.end() ? count->second : 0;
}
