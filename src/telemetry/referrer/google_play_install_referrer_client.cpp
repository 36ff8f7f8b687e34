#include "telemetry/referrer/google_play_install_referrer_client.h"

#include "core/json/json_convert.h"
#include "core/text/invariant.h"
#include "engine/base/type_name.h"
#include "engine/platform/plugins.h"
#include "engine/platform/preferences.h"
#include "engine/scene/application.h"

namespace {

constexpr PluginClass PLUGIN("com.orvik.telemetry.GooglePlayInstallReferrerClient");
constexpr std::string_view DETAILS_KEY = "ReferrerDetailsJson";
constexpr std::string_view CONNECTED = "OnServiceConnected";

struct Outcome {
    std::string_view callback;
    eLogLevel level;
    std::string_view response;
};

constexpr Outcome OUTCOMES[] = {
    {CONNECTED, eLogLevel::Info, "OK"},
    {"OnFeatureUnsupported", eLogLevel::Info, "FEATURE_NOT_SUPPORTED"},
    {"OnServiceUnavailable", eLogLevel::Warning, "SERVICE_UNAVAILABLE"},
    {"OnServiceDisconnected", eLogLevel::Info, "SERVICE_DISCONNECTED"},
    {"OnDeveloperError", eLogLevel::Error, "DEVELOPER_ERROR"},
};

} // namespace

std::optional<GooglePlayInstallReferrerDetails> GooglePlayInstallReferrerDetails::FromJson(std::string_view json) {
    try {
        const JsonConvert::Node node = JsonConvert::Parse(json);
        const JsonConvert::Node referrer = node.value("InstallReferrer", JsonConvert::Node());
        return GooglePlayInstallReferrerDetails{node.value("GooglePlayInstant", false),
                                                node.value("InstallBeginTimestampSeconds", int64_t{0}),
                                                referrer.is_null() ? "" : referrer.get<std::string>(),
                                                node.value("ReferrerClickTimestampSeconds", int64_t{0})};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string GooglePlayInstallReferrerDetails::ToString() const {
    return fmt::format(R"text("{}" (GooglePlayInstant="{}" InstallBeginTimestampSeconds="{}" InstallReferrer="{}" )text"
                       R"text(ReferrerClickTimestampSeconds="{}"))text",
                       ShortTypeName<GooglePlayInstallReferrerDetails>(), Invariant::ToString(GooglePlayInstant),
                       InstallBeginTimestampSeconds, InstallReferrer, ReferrerClickTimestampSeconds);
}

GooglePlayInstallReferrerClient::GooglePlayInstallReferrerClient()
    : m_Details(GooglePlayInstallReferrerDetails::FromJson(Preferences::GetString(DETAILS_KEY))) {
    // The plug-in calls back on a thread of its own, and telemetry belongs to the main thread.
    const Callback<const std::string&> handler(this, &GooglePlayInstallReferrerClient::OnConnectionOutcome);
    PLUGIN.Call(Plugins::CONSTRUCTOR, PluginProxy([handler](const std::string& callback, const std::string&) {
                    Application::Current().Post(Callback<>::Unowned([handler, callback] { handler(callback); }));
                }));
}

void GooglePlayInstallReferrerClient::RequestDetails() {
    if (m_Details) {
        DetailsReceived.Raise(*m_Details);
        return;
    }
    if (IsConnected()) {
        return;
    }
    m_Connected.Add(this, &GooglePlayInstallReferrerClient::RefreshReferrerDetails);
    m_Connected.Add(this, &GooglePlayInstallReferrerClient::Disconnect);
    Connect();
}

bool GooglePlayInstallReferrerClient::IsConnected() const {
    return PLUGIN.Call<bool>("isConnected");
}

void GooglePlayInstallReferrerClient::Connect() {
    if (!std::exchange(m_IsConnecting, true)) {
        PLUGIN.Call("connect");
    }
}

void GooglePlayInstallReferrerClient::Disconnect() {
    if (std::exchange(m_IsConnecting, false) || IsConnected()) {
        PLUGIN.Call("disconnect");
    }
}

std::string GooglePlayInstallReferrerClient::GetReferrerDetailsJson() const {
    return IsConnected() ? PLUGIN.Call<std::string>("getReferrerDetailsJSON") : "";
}

void GooglePlayInstallReferrerClient::RefreshReferrerDetails() {
    const std::string json = GetReferrerDetailsJson();
    if (json.empty()) {
        return;
    }
    Preferences::SetString(DETAILS_KEY, json);
    m_Details = GooglePlayInstallReferrerDetails::FromJson(json);
    if (m_Details) {
        DetailsReceived.Raise(*m_Details);
    }
}

void GooglePlayInstallReferrerClient::OnConnectionOutcome(const std::string& callback) {
    m_IsConnecting = false;
    for (const Outcome& outcome : OUTCOMES) {
        if (outcome.callback == callback) {
            Log::Write(outcome.level,
                       fmt::format("InstallReferrerClient.InstallReferrerResponse.{}", outcome.response));
        }
    }
    if (callback == CONNECTED) {
        m_Connected.Raise();
    }
}
