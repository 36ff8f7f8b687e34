#pragma once

#include <optional>
#include <stdexcept>
#include <string>

/// A save file was changed outside the game, or came from another device.
class InvalidSignatureException : public std::runtime_error {
public:
    InvalidSignatureException(std::string signature, std::optional<std::string> expected,
                              std::optional<std::string> signedData);

    /// The digest of what was read.
    const std::string& Signature() const { return m_Signature; }
    /// The digest that the file claims.
    const std::optional<std::string>& ExpectedSignature() const { return m_ExpectedSignature; }
    const std::optional<std::string>& SignedData() const { return m_SignedData; }

private:
    std::string m_Signature;
    std::optional<std::string> m_ExpectedSignature;
    std::optional<std::string> m_SignedData;
};
