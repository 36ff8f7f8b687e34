/*
 * Builds the exception's message and keeps the three raw values for whoever catches it.
 */
#include "persistence/save/invalid_signature_exception.h"

#include <fmt/format.h>

#include "engine/platform/encoding.h"

// The base class is initialised before the members, so the message is formatted while the strings
// still hold their text and only then are they moved.
InvalidSignatureException::InvalidSignatureException(std::string signature, std::optional<std::string> expected,
                                                     std::optional<std::string> signedData)
    : std::runtime_error(fmt::format("Signature=\"{0}\", Expected=\"{1}\", SignedData=\"{2}\"",
                                     Encoding::ToBase64(signature), Encoding::ToBase64(expected.value_or("")),
                                     signedData.value_or(""))),
      m_Signature(std::move(signature)),
      m_ExpectedSignature(std::move(expected)),
      m_SignedData(std::move(signedData)) {}
