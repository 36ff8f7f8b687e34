#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"

/// The player's two ids: a private one made on this device, and a public one that the account server hands out.
namespace PersistentData {

inline constexpr std::string_view PRIVATE_ID_KEY = "ORVIK_UNIQUE_USER_ID";
inline constexpr std::string_view PUBLIC_ID_KEY = "CloudSaveId";
/// Either id opens the player's tables on the account server, so the log names them without saying them.
inline constexpr std::string_view KEPT_OUT_OF_LOG = "(kept out of the log)";

/// The callback has run by the time this returns, unless it is called from within a load.
void LoadData(const Callback<>& loadComplete);
bool IsLoadInProgress();

/// It authorises uploads, so it is never logged. Empty before the first load.
const std::string& PrivateId();
/// Whether the private id was made in this run.
bool NewPrivateId();
/// It opens the player's tables on the account server, so it is never logged either.
const std::string& PublicId();
void SavePublicId(std::string_view value);

void LoadString(std::string_view key, const Callback<const std::string&>& stringLoaded);
void SaveString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

} // namespace PersistentData
