#include "persistence/cloud/cloud_request.h"

#include "core/json/json_convert.h"
#include "core/logging/deorvik.h"
#include "core/text/invariant.h"
#include "engine/base/log.h"
#include "engine/platform/encoding.h"
#include "engine/platform/http.h"
#include "engine/scene/frame.h"
#include "telemetry/orvik_telemetry.h"

namespace CloudRequest {
namespace {

using JsonConvert::Node;
using KeyValue = TableKey::KeyValue;
using Query = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view DEBUG_TAG = "CloudSaving";
constexpr const char* READ = "read";
constexpr const char* UPDATE = "update";

struct Account {
    std::string userId;
    std::string privateId;
    std::string accountTable;
};

template <class BodyHandler>
void Send(HttpRequest request, const std::string& operation, const std::optional<TableKey>& table,
          const BodyHandler& completed, const ErrorCallback& error) {
    const auto onAnswer = [=, sentAt = Time::RealNow()](const HttpResponse& response) {
        OrvikTelemetry::LogEvent("CloudSavingOperation",
                                 {{"duration", Invariant::ToString(static_cast<float>(Time::RealNow() - sentAt))},
                                  {"operation", operation},
                                  {"success", Invariant::ToString(!response.Failed())}});
        if (response.Failed()) {
            error({response.error, response.isNetworkError, response.IsHttpError(), response.status, table});
        } else {
            completed(response.body);
        }
    };
    Http::Send(std::move(request), Callback<const HttpResponse&>::Unowned(onAnswer));
}

template <class BodyHandler>
void Get(const std::string& url, const std::string& userId, const std::string& operation, const Query& parameters,
         const BodyHandler& completed, const ErrorCallback& error) {
    std::string address = fmt::format("{}?userId={}&operation={}", url, Encoding::PercentEncode(userId), operation);
    for (const auto& [name, value] : parameters) {
        address += fmt::format("&{}={}", name, Encoding::PercentEncode(value));
    }
    Send({.url = address}, operation, std::nullopt, completed, error);
}

void FailLocally(const std::string& message, const ErrorCallback& error) {
    Log::Error("{}", message);
    error({.ErrorMessage = message, .ResponseCode = 0});
}

/// A read names its keys with the zero of their type.
Node ValueToSend(const KeyValue& entry, bool isRead) {
    const std::optional<KeyValue::eType> type = entry.ParsedType();
    if (type == KeyValue::eType::STRING) {
        return isRead ? "" : Encoding::ToBase64(entry.Value.value_or(""));
    }
    if (isRead && type) {
        return type == KeyValue::eType::INT ? Node(0) : Node(0.0);
    }
    return entry.Value ? Node(*entry.Value) : Node();
}

std::string WriteTable(const TableKey& table, bool isRead) {
    Node entries = Node::array();
    for (const KeyValue& entry : table.SaveKeys) {
        if (!entry.IsWildcard) {
            entries.push_back({{"KeyName", entry.KeyName},
                               {"Type", entry.Type},
                               {"Value", ValueToSend(entry, isRead)},
                               {"IsEncrypted", entry.IsEncrypted},
                               {"ForceSend", entry.ForceSend},
                               {"CancelRead", entry.CancelRead},
                               {"Undeclared", entry.Undeclared},
                               {"IsWildcard", false}});
        }
    }
    return JsonConvert::Serialize(Node{{"TableName", table.TableName}, {"SaveKeys", entries}});
}

KeyValue ReadEntry(const Node& node) {
    KeyValue entry;
    entry.KeyName = node.value("KeyName", entry.KeyName);
    entry.Type = node.value("Type", entry.Type);
    entry.IsEncrypted = node.value("IsEncrypted", entry.IsEncrypted);
    entry.ForceSend = node.value("ForceSend", entry.ForceSend);
    entry.CancelRead = node.value("CancelRead", entry.CancelRead);
    entry.Undeclared = node.value("Undeclared", entry.Undeclared);

    const Node value = node.value("Value", Node());
    if (value.is_string()) {
        entry.Value = value.get<std::string>();
    } else if (value.is_number()) {
        entry.Value = Invariant::ToString(value.get<double>());
    }
    if (entry.Value && entry.ParsedType() == KeyValue::eType::STRING) {
        entry.Value = DeserializeByteString(*entry.Value);
    }
    return entry;
}

std::optional<TableKey> ReadTable(const std::string& body, const std::string& operation) {
    try {
        const Node document = JsonConvert::Parse(body);
        TableKey table{.TableName = document.value("TableName", "")};
        for (const Node& node : document.value("SaveKeys", Node::array())) {
            if (KeyValue entry = ReadEntry(node); entry.Value) {
                table.SaveKeys.push_back(std::move(entry));
            } else {
                Deorvik::LogWarningFormat(DEBUG_TAG,
                                          "-CloudSaving- The operation '{}' was processed with an invalid type for "
                                          "key: {} and its type: {}",
                                          operation, entry.KeyName, entry.Type);
            }
        }
        return table;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Put(const std::string& url, const std::string& operation, const Account& account, const TableKey& table,
         const TableCallback& completed, const ErrorCallback& error) {
    const Node body = {{"operation", operation},         {"userId", account.userId},
                       {"privateId", account.privateId}, {"accountTable", account.accountTable},
                       {"tableName", table.TableName},   {"content", WriteTable(table, operation == READ)}};
    const auto onBody = [=](const std::string& answer) {
        if (!completed) {
            return;
        }
        if (std::optional<TableKey> received = ReadTable(answer, operation)) {
            completed(std::move(*received));
        } else {
            // Uploads wait for a read to end, so even an unreadable one must.
            FailLocally("Server received table key data is unable to be deserialized. Raw data is: " + answer,
                        operation == READ ? error : nullptr);
        }
    };
    const HttpRequest request = {.url = url,
                                 .method = "PUT",
                                 .headers = {{"Content-Type", "application/json"}},
                                 .body = JsonConvert::Serialize(body)};
    Send(request, operation, table, onBody, error);
}

} // namespace

void Validate(const std::string& url, const std::string& userId, const std::string& privateId,
              const std::string& accountTableName, bool canAssignNewId, const Callback<const std::string&>& completed,
              const ErrorCallback& error) {
    if (userId.empty() && !canAssignNewId) {
        completed("");
        return;
    }
    const Query parameters = {{"privateId", privateId},
                              {"accountTable", accountTableName},
                              {"canAssignNewId", Invariant::ToString(canAssignNewId)}};
    Get(url, userId, "validate", parameters, completed, error);
}

void DoesIdExist(const std::string& url, const std::string& userId, const std::string& tableName, bool consistentRead,
                 const Callback<bool>& completed, const ErrorCallback& error) {
    if (userId.empty()) {
        FailLocally("Invalid userId used when performing the CloudRequest.DoesIdExist operation.", error);
        return;
    }
    if (!completed) {
        FailLocally("Invalid completed callback used when performing the CloudRequest.DoesIdExist operation. You must "
                    "listen for a response from the server.",
                    error);
        return;
    }
    const auto onBody = [=](const std::string& answer) {
        if (const std::optional<bool> exists = Invariant::TryParseBool(answer)) {
            completed(*exists);
        } else {
            FailLocally("The server is not returning a valid response when performing the CloudRequest.DoesIdExist "
                        "operation. Server sent back: " +
                            answer,
                        error);
        }
    };
    const Query parameters = {{"accountTable", tableName}, {"consistentRead", Invariant::ToString(consistentRead)}};
    Get(url, userId, "doesidexist", parameters, onBody, error);
}

void Read(const std::string& url, const std::string& userId, const std::string& privateId,
          const std::string& accountTableName, const TableKey& tableKey, const TableCallback& completed,
          const ErrorCallback& error) {
    Put(url, READ, {userId, privateId, accountTableName}, tableKey, completed, error);
}

void Update(const std::string& url, const std::string& userId, const std::string& privateId,
            const std::string& accountTableName, const TableKey& tableKey, const TableCallback& completed,
            const ErrorCallback& error) {
    Put(url, UPDATE, {userId, privateId, accountTableName}, tableKey, completed, error);
}

std::optional<std::string> DeserializeByteString(std::string_view text) {
    return Encoding::FromBase64(text);
}

} // namespace CloudRequest
