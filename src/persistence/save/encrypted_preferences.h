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

/// The name of the preference that holds a key: its digest in upper-case hexadecimal.
std::string GetHashString(std::string_view input);
/// The salted 20-byte digest that names a key's preference.
std::string GetHash(std::string_view input);
/// To and from Base64.
std::string Encrypt(std::string_view input);
std::optional<std::string> Decrypt(std::string_view input);
/// The cipher text itself; none when it is not whole blocks or its padding is wrong.
std::string EncryptToByteArray(std::string_view input);
std::optional<std::string> DecryptByteArray(std::string_view input);

} // namespace EncryptedPreferences
