#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests, signatures and ciphers. Arguments and results are raw bytes; `Encoding` turns them into text.
namespace Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Sha512(std::string_view bytes);

/// Both numbers are big-endian.
struct RsaPublicKey {
    std::string modulus;
    std::string exponent;
};

/// RSASSA-PKCS1-v1_5 with SHA-256. False also for an unusable key.
bool VerifyRsaSha256(const RsaPublicKey& key, std::string_view message, std::string_view signature);

/// The bare public key of a DER certificate (for RSA, modulus and exponent in DER); empty when unreadable.
std::string CertificatePublicKey(std::string_view certificate);

/// RC2 in CBC mode with PKCS#7 padding; every bit of the key is effective and the vector has 8 bytes.
std::string Rc2Encrypt(std::string_view key, std::string_view vector, std::string_view plain);
/// None when the padding does not come out right.
std::optional<std::string> Rc2Decrypt(std::string_view key, std::string_view vector, std::string_view cipher);

/// A version 4 UUID in its 36-character lower-case form. It takes nothing from `Random`.
std::string NewUuid();

} // namespace Crypto
