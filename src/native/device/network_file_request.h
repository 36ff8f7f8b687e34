#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"

/// Accepts a server only when its certificate carries the one pinned key.
class CertificateHandler {
public:
    /// The bare public key in upper-case hexadecimal.
    explicit CertificateHandler(std::string publicKey) : m_PublicKey(std::move(publicKey)) {}

    bool ValidateCertificate(std::string_view data) const;

private:
    std::string m_PublicKey;
};

/// One check of whether a server on the maker's network answers. It must be held by a shared pointer.
class NetworkFileRequest : public Referable, public std::enable_shared_from_this<NetworkFileRequest> {
public:
    /// Possibly within `Send`.
    Event<bool> RequestComplete;

    void Send();

private:
    void TryHost(std::size_t index);
    void Complete(bool isConnected);

    std::vector<std::string> m_HostUrls;
    std::string m_PublicKey;
};
