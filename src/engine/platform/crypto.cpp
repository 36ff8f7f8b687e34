/*
 * Wraps OpenSSL in functions over byte strings. OpenSSL objects are handed to `Own` as they are
 * made, so early returns and exceptions release them too. An algorithm that cannot be had throws,
 * while data that does not decode or verify gives an empty, false or missing result. Those paths
 * also empty OpenSSL's error queue, which is shared by the whole thread and could otherwise
 * confuse a later, unrelated call.
 */
#include "engine/platform/crypto.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include "engine/platform/encoding.h"

namespace Crypto {
namespace {

constexpr std::size_t RC2_BLOCK_BYTES = 8;
constexpr std::size_t UUID_BYTES = 16;

// The numbers are those that `EVP_CipherInit_ex2` expects for its direction argument.
enum class eDirection { DECRYPT = 0, ENCRYPT = 1 };

// A null object is fine here: `unique_ptr` does not call the release function for it, so callers
// can test the result afterwards.
template <class T, class Result>
std::unique_ptr<T, Result (*)(T*)> Own(T* object, Result (*release)(T*)) {
    return {object, release};
}

// OpenSSL writes straight into the string, so it must already have its full size.
unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Raw(digest), nullptr, algorithm, nullptr) != 1) {
        throw std::runtime_error(fmt::format("The {} digest is not available", EVP_MD_get0_name(algorithm)));
    }
    return digest;
}

auto ToNumber(std::string_view bigEndian) {
    return Own(BN_bin2bn(Raw(bigEndian), static_cast<int>(bigEndian.size()), nullptr), BN_free);
}

auto ImportKey(const RsaPublicKey& key) {
    const auto modulus = ToNumber(key.modulus);
    const auto exponent = ToNumber(key.exponent);
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder keeps only pointers to the two numbers until `OSSL_PARAM_BLD_to_param` runs, so
    // both must live until then.
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);

    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* imported = nullptr;
    if (parameters && EVP_PKEY_fromdata_init(context.get()) == 1) {
        EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get());
    }
    // Null when the import failed, which the caller has to test.
    return Own(imported, EVP_PKEY_free);
}

// Wrong argument sizes and a missing cipher throw; only a failure while processing the input gives
// none.
std::optional<std::string> RunRc2(eDirection direction, std::string_view key, std::string_view vector,
                                  std::string_view input) {
    if (key.empty() || vector.size() != RC2_BLOCK_BYTES) {
        throw std::invalid_argument("RC2 needs a key and an 8-byte vector");
    }
    // A library context of its own keeps the legacy ciphers out of reach of TLS.
    const auto library = Own(OSSL_LIB_CTX_new(), OSSL_LIB_CTX_free);
    // Locals are destroyed in reverse order, so the cipher and the provider go before the library
    // context they belong to. Keep these declarations in this order.
    const auto provider = Own(OSSL_PROVIDER_load(library.get(), "legacy"), OSSL_PROVIDER_unload);
    const auto cipher = Own(EVP_CIPHER_fetch(library.get(), "RC2-CBC", nullptr), EVP_CIPHER_free);
    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);

    std::size_t keyBytes = key.size();
    std::size_t keyBits = keyBytes * 8;
    // These parameters point at the two variables above, which must outlive the first init call. A
    // key of 16 bytes gives 128 effective bits.
    const OSSL_PARAM keySize[] = {OSSL_PARAM_construct_size_t(OSSL_CIPHER_PARAM_KEYLEN, &keyBytes),
                                  OSSL_PARAM_construct_size_t(OSSL_CIPHER_PARAM_RC2_KEYBITS, &keyBits),
                                  OSSL_PARAM_construct_end()};
    const int mode = static_cast<int>(direction);
    // The first call sets the cipher and the key length, the second hands over the key. In a
    // single call the key could be read at the cipher's default length instead of its own.
    if (!cipher || EVP_CipherInit_ex2(context.get(), cipher.get(), nullptr, nullptr, mode, keySize) != 1 ||
        EVP_CipherInit_ex2(context.get(), nullptr, Raw(key), Raw(vector), mode, nullptr) != 1) {
        throw std::runtime_error("RC2 is not available: OpenSSL's legacy provider is missing");
    }

    // Padding adds 1 to 8 bytes, so 5 bytes become 8 and 8 become 16. One spare block is enough,
    // and the resize below cuts off what was not used.
    std::string output(input.size() + RC2_BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    // The final call writes the last block right behind the `body` bytes already there. When
    // decrypting, it is also the step that checks the padding.
    if (EVP_CipherUpdate(context.get(), Raw(output), &body, Raw(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), Raw(output) + body, &tail) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Sha512(std::string_view bytes) {
    return Digest(EVP_sha512(), bytes);
}

bool VerifyRsaSha256(const RsaPublicKey& key, std::string_view message, std::string_view signature) {
    if (key.modulus.empty() || key.exponent.empty()) {
        return false;
    }
    const auto imported = ImportKey(key);
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The order matters: a key that failed to import is null and must not reach OpenSSL, and
    // verifying needs the context that the init call prepares.
    const bool verified =
        imported && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, imported.get()) == 1 &&
        EVP_DigestVerify(context.get(), Raw(signature), signature.size(), Raw(message), message.size()) == 1;
    ERR_clear_error();
    return verified;
}

std::string CertificatePublicKey(std::string_view certificate) {
    // `d2i_X509` moves the pointer it is given, so it gets a local one.
    const unsigned char* cursor = Raw(certificate);
    const auto parsed = Own(d2i_X509(nullptr, &cursor, static_cast<long>(certificate.size())), X509_free);
    const ASN1_BIT_STRING* key = parsed ? X509_get0_pubkey_bitstr(parsed.get()) : nullptr;
    if (key == nullptr) {
        ERR_clear_error();
        return {};
    }
    const unsigned char* bytes = ASN1_STRING_get0_data(key);
    // The bytes belong to the parsed certificate and are copied out before it is released.
    return {bytes, bytes + ASN1_STRING_length(key)};
}

std::string Rc2Encrypt(std::string_view key, std::string_view vector, std::string_view plain) {
    return RunRc2(eDirection::ENCRYPT, key, vector, plain).value();
}

std::optional<std::string> Rc2Decrypt(std::string_view key, std::string_view vector, std::string_view cipher) {
    return RunRc2(eDirection::DECRYPT, key, vector, cipher);
}

std::string NewUuid() {
    std::string bytes(UUID_BYTES, '\0');
    if (RAND_bytes(Raw(bytes), UUID_BYTES) != 1) {
        throw std::runtime_error("The system has no source of random bytes");
    }
    // RFC 4122: the version in the high half of byte 6, the variant in the top bits of byte 8.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The masks keep the random bits around the fixed ones: 0xAB in byte 6 becomes 0x4B, and 0xFF
    // in byte 8 becomes 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = Encoding::ToLowerHex(bytes);
    // The 32 digits are cut into groups of 8, 4, 4, 4 and 12.
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

} // namespace Crypto
