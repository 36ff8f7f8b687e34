/*
 * Checks whether one of the configured hosts answers over a connection with the pinned key. Send
 * tests the preconditions and copies the hosts and key, then TryHost asks one host at a time, each
 * failed answer starting the next. Every path ends in Complete, which raises the result.
 */
#include "native/device/network_file_request.h"

#include "engine/base/per_app.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/encoding.h"
#include "engine/platform/http.h"
#include "native/device/network_configuration.h"

namespace {

constexpr int HTTP_OK = 200;

struct Slot {
    std::shared_ptr<NetworkConfiguration> configuration;
};

const NetworkConfiguration& Configuration() {
    // Bound by reference, so that the assignment below fills the slot and later requests reuse the
    // loaded configuration.
    std::shared_ptr<NetworkConfiguration>& configuration = PerApp<Slot>::Get().configuration;
    if (!configuration) {
        configuration = DynamicConfiguration::Create<NetworkConfiguration>();
        configuration->Load();
    }
    return *configuration;
}

} // namespace

bool CertificateHandler::ValidateCertificate(std::string_view data) const {
    const std::string key = Encoding::ToUpperHex(Crypto::CertificatePublicKey(data));
    // The comparison is case-sensitive: key bytes 0A FF become "0AFF", which a pinned "0aff" would
    // not match. An empty key is refused even if the pinned one is empty too.
    return !key.empty() && key == m_PublicKey;
}

void NetworkFileRequest::Send() {
    const NetworkConfiguration& configuration = Configuration();
    const bool isOnLocalNetwork = DeviceFacts::Current().NetworkReachability() == eReachability::LocalNetwork;
    if (!configuration.Enabled() || configuration.PublicKey().empty() || !isOnLocalNetwork) {
        Complete(false);
        return;
    }
    m_HostUrls = configuration.HostUrls();
    m_PublicKey = configuration.PublicKey();
    TryHost(0);
}

void NetworkFileRequest::TryHost(std::size_t index) {
    // With two hosts, index 2 ends the search; with no hosts, index 0 already does.
    if (index == m_HostUrls.size()) {
        Complete(false);
        return;
    }
    const auto onAnswer = [this, index](const HttpResponse& response) {
        if (response.status == HTTP_OK) {
            Complete(true);
        } else {
            TryHost(index + 1);
        }
    };
    // The handler is bound by value with its own copy of the key, so the check can run after this
    // method has returned.
    const auto acceptPinned =
        std::bind_front(&CertificateHandler::ValidateCertificate, CertificateHandler(m_PublicKey));
    Http::Send({.url = m_HostUrls[index], .acceptCertificate = acceptPinned}, {this, onAnswer});
}

void NetworkFileRequest::Complete(bool isConnected) {
    // Its owner lets go of it on hearing the result.
    const auto self = shared_from_this();
    RequestComplete.Raise(isConnected);
}
