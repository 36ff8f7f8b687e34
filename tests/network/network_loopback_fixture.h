#pragma once

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/device_facts.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "network/network_fixture.h"
#include "support/network_loopback.h"

/// A game whose data server and network address are the loopback servers of `NetworkLoopback`.
class NetworkLoopbackFixture : public NetworkFixture {
protected:
    using App = NetworkLoopback::App;
    static constexpr const auto& APPS = NetworkLoopback::APPS;

    NetworkLoopbackFixture() {
        Provide("Initialization/FrameworkSettings.xml",
                fmt::format(R"(<FrameworkSettings><m_Settings>{}
                  <OrvikNetworkSettings ProjectID="{}" BaseURI="{}"/>
                  <CrossPromoSettings/>
                </m_Settings></FrameworkSettings>)",
                            m_Network.DataServerClientSettings(), PROJECT_ID, m_Network.BaseUri()));
        Restart();
    }

    void SetOnline(bool isOnline) {
        DeviceFacts::Current().forcedReachability = isOnline ? eReachability::LocalNetwork : eReachability::None;
        RunFrames(2);
    }

    /// The start-up queue's network modules, in its order.
    NetworkTelemetry& StartChain() {
        NetworkTelemetry& telemetry = TelemetryServiceManager::CreateService<NetworkTelemetry>();
        telemetry.LogInitEvents();
        StartModule("SaveManager");
        StartModule("DataServerClient");
        SetOnline(true);
        StartModule("ABTest");
        StartModule("OrvikNetwork");
        StartModule("OrvikNetworkHub");
        StartModule("OrvikNetworkCrossPromotion");
        return telemetry;
    }

    /// Runs until the game has stopped asking: the queued keys have gone out, their answers have started what
    /// follows them, and every download has ended.
    void Settle(float seconds = 30.0f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        size_t asked = static_cast<size_t>(-1);
        while (std::chrono::steady_clock::now() < deadline) {
            RunSeconds(1.1f);
            while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                RunFrames();
            }
            const size_t now = m_Network.Server().Requests().size();
            if (now == asked) {
                return;
            }
            asked = now;
        }
        ADD_FAILURE() << "the game kept asking";
    }

    static std::filesystem::path CreativesFolder() {
        return Folders::PersistentData() / NetworkLoopback::CREATIVES_FOLDER;
    }

    size_t FileRequests() const { return m_Network.FileRequests(); }

    NetworkLoopback m_Network;
};
