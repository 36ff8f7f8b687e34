/*
 * Decides whether the device is internal, from the platform's own answer or from a request to the
 * internal network. One Status per app keeps the result and the running request. UpdateStatus
 * leads to FileRequestComplete, after which IsInternal is worth asking again.
 */
#include "native/device/device.h"

#include <fmt/format.h>

#include "core/text/invariant.h"
#include "engine/base/per_app.h"
#include "native/device/network_file_request.h"
#include "native/device/platform_devices.h"

namespace Device {
namespace {

class Status : public Referable {
public:
    Event<> FileRequestComplete;

    IDevice& Platform() { return m_Device; }

    bool IsInternal() const {
        // The network's answer counts only on a platform that uses network validation.
        return m_Device.IsInternal() || (m_Device.UseNetworkValidation() && m_IsConnectedToInternalNetwork);
    }

    void Update() {
        LogStatus();
        // The request under way will raise the event for this call too.
        if (m_FileRequest) {
            return;
        }
        // With nothing to ask, the event still fires for those who wait. Once the network was
        // reached, no further request is sent, so that answer stays.
        if (m_IsConnectedToInternalNetwork || !m_Device.UseNetworkValidation()) {
            FileRequestComplete.Raise();
            return;
        }
        // The local keeps the request alive when it completes within Send.
        const auto request = std::make_shared<NetworkFileRequest>();
        m_FileRequest = request;
        // Subscribed before Send, which may complete at once.
        request->RequestComplete.Add(this, &Status::OnRequestComplete);
        request->Send();
    }

private:
    void OnRequestComplete(bool isConnected) {
        LogStatus();
        m_IsConnectedToInternalNetwork = isConnected;
        // Cleared before the event, so that a listener may call Update and start another request.
        m_FileRequest = nullptr;
        FileRequestComplete.Raise();
    }

    void LogStatus() const {
        m_Device.Log(fmt::format("Internal - Device: {0}, Network: {1}", Invariant::ToString(m_Device.IsInternal()),
                                 Invariant::ToString(m_IsConnectedToInternalNetwork)));
    }

    AndroidDevice m_Device;
    std::shared_ptr<NetworkFileRequest> m_FileRequest;
    bool m_IsConnectedToInternalNetwork = false;
};

} // namespace

bool IsInternal() {
    return PerApp<Status>::Get().IsInternal();
}

void SetIsInternal(bool isInternal) {
    PerApp<Status>::Get().Platform().SetIsInternal(isInternal);
}

void UpdateStatus() {
    PerApp<Status>::Get().Update();
}

Event<>& FileRequestComplete() {
    return PerApp<Status>::Get().FileRequestComplete;
}

} // namespace Device
