/*
 * Generates an RSA pair with OpenSSL and derives public numbers, DER bytes, signatures and a
 * certificate from it. The constructor makes the pair once and the other methods read it through
 * Pair(), so what one TestKey signs can be checked against its own public key.
 */
#include "support/test_key.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {

constexpr std::size_t KEY_BITS = 2048;
constexpr long CERTIFICATE_SECONDS = 3600;

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The call allocates the number because the pointer starts null, so it is freed here. The bytes
// are big-endian without leading zeros: a 2048-bit modulus takes 256.
std::string KeyNumber(const EVP_PKEY* key, const char* name) {
    BIGNUM* number = nullptr;
    EVP_PKEY_get_bn_param(key, name, &number);
    std::string bytes(BN_num_bytes(number), '\0');
    BN_bn2bin(number, Raw(bytes));
    BN_free(number);
    return bytes;
}

} // namespace

TestKey::TestKey() : m_Pair(EVP_RSA_gen(KEY_BITS), EVP_PKEY_free) {}

Crypto::RsaPublicKey TestKey::PublicKey() const {
    return {KeyNumber(Pair(), OSSL_PKEY_PARAM_RSA_N), KeyNumber(Pair(), OSSL_PKEY_PARAM_RSA_E)};
}

std::string TestKey::BarePublicKey() const {
    // The first call, given null, returns the length; the second writes there and moves the cursor
    // forward, hence a separate pointer.
    std::string der(i2d_PublicKey(Pair(), nullptr), '\0');
    unsigned char* cursor = Raw(der);
    i2d_PublicKey(Pair(), &cursor);
    return der;
}

std::string TestKey::Sign(std::string_view message) const {
    const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // For RSA this size is the exact signature length, 2048 / 8 = 256 bytes, so nothing is trimmed
    // afterwards.
    std::string signature(EVP_PKEY_get_size(Pair()), '\0');
    std::size_t size = signature.size();
    EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, Pair());
    EVP_DigestSign(context.get(), Raw(signature), &size, reinterpret_cast<const unsigned char*>(message.data()),
                   message.size());
    return signature;
}

std::shared_ptr<X509> TestKey::SelfSignedCertificate() const {
    std::shared_ptr<X509> certificate(X509_new(), X509_free);
    std::string host = "127.0.0.1";
    // This points into the certificate, so the entry added below changes it directly and the name
    // is not freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Raw(host), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -CERTIFICATE_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), CERTIFICATE_SECONDS);
    X509_set_pubkey(certificate.get(), Pair());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), Pair(), EVP_sha256());
    return certificate;
}
