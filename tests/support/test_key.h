#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <openssl/types.h>

#include "engine/platform/crypto.h"

/// An RSA key pair made for one test, so that the project holds no private key.
class TestKey {
public:
    TestKey();

    Crypto::RsaPublicKey PublicKey() const;
    /// Modulus and exponent in DER, as a certificate carries them.
    std::string BarePublicKey() const;
    /// RSASSA-PKCS1-v1_5 with SHA-256.
    std::string Sign(std::string_view message) const;

    std::shared_ptr<X509> SelfSignedCertificate() const;
    EVP_PKEY* Pair() const { return m_Pair.get(); }

private:
    std::shared_ptr<EVP_PKEY> m_Pair;
};
