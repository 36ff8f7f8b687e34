#pragma once

#include <nlohmann/json.hpp>

#include "core/startup/module_initializer.h"
#include "engine/assets/assets.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/encoding.h"
#include "engine/platform/http.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/test_key.h"

/// A game whose settings name a loopback data server, which signs whatever the test publishes.
class DataServerFixture : public EngineTest {
protected:
    using Json = nlohmann::json;

    DataServerFixture() {
        const Crypto::RsaPublicKey key = m_Key.PublicKey();
        Provide("Initialization/FrameworkSettings.xml",
                fmt::format(R"(<FrameworkSettings><m_Settings>
                                 <DataServerClientSettings BrandName="Orvik &amp; Co" AppName="Luma" m_ProductionURL="{}">
                                   <m_PublicKey><![CDATA[<Key><Modulus>{}</Modulus><Exponent>{}</Exponent></Key>]]></m_PublicKey>
                                 </DataServerClientSettings>
                               </m_Settings></FrameworkSettings>)",
                            m_Server.Url(), Encoding::ToBase64(key.modulus), Encoding::ToBase64(key.exponent)));
        Restart();
    }

    static void StartModule(const std::string& name) {
        Assets::Load<ModuleInitializer>("Initialization/" + name + "Initializer")->Initialize();
    }

    void SetOnline(bool isOnline) {
        DeviceFacts::Current().forcedReachability = isOnline ? eReachability::MobileData : eReachability::None;
        RunFrames(2);
    }

    void StartClient(bool isOnline = true) {
        StartModule("SaveManager");
        StartModule("DataServerClient");
        SetOnline(isOnline);
        StartModule("ABTest");
    }

    std::string Signed(const std::string& json) const { return json + '\0' + Encoding::ToBase64(m_Key.Sign(json)); }

    /// From now on every answer holds these members, beside the echo of the keys that were asked for.
    void Publish(const Json& members) {
        m_Server.SetHandler([members](const LoopbackServer::Request& request) {
            Json answer = members;
            for (const std::string key : Json::parse(request.query.at("s"))) {
                answer["query"]["s"].push_back(key.substr(0, key.find(':')));
            }
            return LoopbackServer::Reply{answer.dump()};
        });
    }

    /// Lets the requests under way end, and those that their answers start, without game time passing.
    void Settle() {
        EXPECT_TRUE(WaitUntil([this] {
            App().RunFrame(0.0f);
            return Http::PendingCount() == 0;
        })) << Http::PendingCount()
            << " requests are still under way";
    }

    /// Runs until the queued keys have gone out and been answered.
    void Exchange() {
        RunSeconds(1.1f);
        Settle();
    }

    TestKey m_Key;
    LoopbackServer m_Server{LoopbackServer::Reply{"{}"}};
};
