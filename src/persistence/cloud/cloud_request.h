#pragma once

#include <string>

#include "engine/base/callback.h"
#include "persistence/cloud/table_key.h"

/// With neither flag set, the request was never sent or its answer made no sense.
struct CloudRequestError {
    bool IsServerFault() const { return IsHttpError && ResponseCode >= 500 && ResponseCode <= 599; }
    bool IsClientFault() const { return IsHttpError && ResponseCode < 500; }
    /// The address or the body was too long.
    bool IsTooLarge() const {
        return IsHttpError && (ResponseCode == 413 || ResponseCode == 414 || ResponseCode == 431);
    }

    std::string ErrorMessage;
    bool IsNetworkError = false;
    bool IsHttpError = false;
    int ResponseCode = -1;
    /// What a failed read or update carried.
    std::optional<TableKey> TableKeyUsed;
};

/// The account server's protocol. Requests end on a later frame, unless they are not sent at all.
namespace CloudRequest {

using ErrorCallback = Callback<const CloudRequestError&>;
using TableCallback = Callback<TableKey>;

/// Completes with the player's public id, which is empty when the server has none to give.
void Validate(const std::string& url, const std::string& userId, const std::string& privateId,
              const std::string& accountTableName, bool canAssignNewId, const Callback<const std::string&>& completed,
              const ErrorCallback& error);
void DoesIdExist(const std::string& url, const std::string& userId, const std::string& tableName, bool consistentRead,
                 const Callback<bool>& completed, const ErrorCallback& error);

/// A table without entries asks for all that the server holds in it. The private id goes along, so that the server
/// can tell the player's own installations from anyone who merely knows the public id.
void Read(const std::string& url, const std::string& userId, const std::string& privateId,
          const std::string& accountTableName, const TableKey& tableKey, const TableCallback& completed,
          const ErrorCallback& error);
void Update(const std::string& url, const std::string& userId, const std::string& privateId,
            const std::string& accountTableName, const TableKey& tableKey, const TableCallback& completed,
            const ErrorCallback& error);

/// Texts travel as Base64; none when this is not.
std::optional<std::string> DeserializeByteString(std::string_view text);

} // namespace CloudRequest
