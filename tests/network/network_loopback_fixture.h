#pragma once

#include <filesystem>
#include <utility>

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
    void Settle() {
        size_t asked = static_cast<size_t>(-1);
        const bool hasStopped = WaitUntil([&] {
            RunSeconds(1.1f);
            WaitFor([] { return Http::PendingCount() == 0; });
            const size_t now = m_Network.Server().Requests().size();
            return std::exchange(asked, now) == now;
        });
        EXPECT_TRUE(hasStopped) << "the game kept asking";
    }

    static std::filesystem::path CreativesFolder() {
        return Folders::PersistentData() / NetworkLoopback::CREATIVES_FOLDER;
    }

    size_t FileRequests() const { return m_Network.FileRequests(); }

    NetworkLoopback m_Network;
};
