/*
 * Polls the machine's network state at the end of frames and messages a listener when it changes.
 * The plug-in call hands the listener's name to the app's one Watcher, whose Start hooks LookIfDue
 * into the frame and takes a first look straight away. Look does the comparing and sending.
 */
#include "desktop/reachability_plugin.h"

#include "desktop/desktop_plugin.h"
#include "engine/base/per_app.h"
#include "engine/platform/device_facts.h"
#include "engine/scene/frame.h"

namespace {

constexpr float SECONDS_BETWEEN_LOOKS = 2.0f;

class Watcher : public Referable {
public:
    void Start(std::string listener) {
        m_Listener = std::move(listener);
        m_WasReachable.reset();
        FramePhase(eFramePhase::END_OF_FRAME).Add(this, &Watcher::LookIfDue);
        Look();
    }

private:
    void LookIfDue() {
        // Only asking the system costs anything; a forced answer is followed at once.
        if (DeviceFacts::Current().forcedReachability || Time::UnscaledNow() >= m_NextLook) {
            Look();
        }
    }

    void Look() {
        m_NextLook = Time::UnscaledNow() + SECONDS_BETWEEN_LOOKS;
        const bool isReachable = DeviceFacts::Current().NetworkReachability() != eReachability::None;
        // The state is empty after Start, and an empty optional differs from both true and false,
        // so the first look sends a message whatever it finds.
        if (std::exchange(m_WasReachable, isReachable) != isReachable) {
            Plugins::SendMessage(m_Listener, "InternetIsReachableCallback", isReachable ? "true" : "false");
        }
    }

    std::string m_Listener;
    std::optional<bool> m_WasReachable;
    float m_NextLook = 0.0f;
};

} // namespace

void InstallReachabilityPlugin() {
    DesktopPlugin("com.NativeUtilities.NetworkReachability.NetworkReachability")
        .On("InitializeReachabilityWrapper", [](const std::string& name) { PerApp<Watcher>::Get().Start(name); });
}
