#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Preferences whose names are digests and whose values are enciphered, both bound to this device.
namespace EncryptedPreferences {

void SetValue(std::string_view key, std::string_view value);
/// None also for a stored value that cannot be read back.
std::optional<std::string> GetValue(std::string_view key);
void RemoveKey(std::string_view key);

/// The name of the preference that holds a key.
std::string GetHashString(std::string_view input);
/// To and from Base64.
std::string Encrypt(std::string_view input);
std::optional<std::string> Decrypt(std::string_view input);

} // namespace EncryptedPreferences
