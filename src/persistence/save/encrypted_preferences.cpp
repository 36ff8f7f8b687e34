/*
 * Stores strings in the preferences under a hashed name, with the value enciphered and
 * Base64-encoded. Name, cipher key and cipher vector all derive from the device identifier, so an
 * entry is found and read only while that identifier and the salts stay the same. SetValue frames
 * the value with a length prefix and the identifier, and GetValue cuts that frame off again.
 */
#include "persistence/save/encrypted_preferences.h"

#include <fmt/format.h>

#include "engine/base/unicode.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/encoding.h"
#include "engine/platform/preferences.h"
#include "persistence/save/save_manager_settings.h"

namespace EncryptedPreferences {
namespace {

constexpr std::size_t KEY_CHARACTERS = 10;
constexpr std::size_t VECTOR_BYTES = 8;

const std::string& DeviceIdentifier() {
    return DeviceFacts::Current().identifier;
}

std::string CipherKey() {
    return DeviceIdentifier().substr(0, KEY_CHARACTERS);
}

std::string CipherVector() {
    // Starts ten characters from the end and takes eight, so the last two are unused. With a
    // 16-character identifier the key is characters 0 to 9 and the vector 6 to 13. The identifier
    // needs at least ten characters.
    return DeviceIdentifier().substr(DeviceIdentifier().size() - KEY_CHARACTERS, VECTOR_BYTES);
}

std::string LengthPrefix(std::string_view key) {
    // Counts UTF-16 units, not bytes: "é" is two bytes in UTF-8 but gives "1".
    return std::to_string(Unicode::ToUtf16(key).size());
}

} // namespace

void SetValue(std::string_view key, std::string_view value) {
    // With key "Score", value "42" and a 16-character identifier, the plain text is "542" followed
    // by the identifier, 19 characters in all.
    const std::string plain = fmt::format("{}{}{}", LengthPrefix(key), value, DeviceIdentifier());
    Preferences::SetString(GetHashString(key), Encrypt(plain));
}

std::optional<std::string> GetValue(std::string_view key) {
    const std::string stored = Preferences::GetString(GetHashString(key));
    const std::optional<std::string> plain = stored.empty() ? std::nullopt : Decrypt(stored);
    const std::size_t lead = LengthPrefix(key).size();
    const std::size_t framing = lead + DeviceIdentifier().size();
    // Also keeps the subtraction below from wrapping round. In the example lead is 1 and framing
    // 17, so substr(1, 2) gives "42". An empty value leaves exactly the frame and reads back as
    // "", not as none.
    if (!plain || plain->size() < framing) {
        return std::nullopt;
    }
    return plain->substr(lead, plain->size() - framing);
}

void RemoveKey(std::string_view key) {
    Preferences::DeleteKey(GetHashString(key));
}

std::string GetHashString(std::string_view input) {
    return Encoding::ToUpperHex(GetHash(input));
}

std::string GetHash(std::string_view input) {
    // A change to either salt renames the preferences, and values stored before are no longer
    // found.
    const SaveManagerSettings::Salts salts = SaveManagerSettings::Current()->PreferenceSalts();
    return Crypto::Sha1(fmt::format("{}{}{}{}", salts.prefix, DeviceIdentifier(), input, salts.suffix));
}

std::string Encrypt(std::string_view input) {
    return Encoding::ToBase64(EncryptToByteArray(input));
}

std::optional<std::string> Decrypt(std::string_view input) {
    const std::optional<std::string> cipher = Encoding::FromBase64(input);
    return cipher ? DecryptByteArray(*cipher) : std::nullopt;
}

std::string EncryptToByteArray(std::string_view input) {
    return Crypto::Rc2Encrypt(CipherKey(), CipherVector(), input);
}

std::optional<std::string> DecryptByteArray(std::string_view input) {
    return Crypto::Rc2Decrypt(CipherKey(), CipherVector(), input);
}

} // namespace EncryptedPreferences
