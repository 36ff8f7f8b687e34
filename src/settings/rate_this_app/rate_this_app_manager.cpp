/*
 * Decides when to ask for a rating and passes the request to the store platform. At start the
 * manager loads its configuration and builds the platform from it; after that each finished game
 * loop raises a session count in memory and a lifetime count in the save data, and the limits are
 * checked against both. A yes in the dialog comes back to the manager, which opens the product
 * page and saves that the app is rated. The configuration is also kept per app, so that the static
 * prompt can read it.
 */
#include "settings/rate_this_app/rate_this_app_manager.h"

#include "core/extensions/hashtable_extensions.h"
#include "engine/platform/app_info.h"
#include "engine/platform/plugins.h"
#include "native/device/orvik_internet_reachability.h"
#include "native/utilities/utils.h"
#include "persistence/save/save_manager.h"
#include "settings/rate_this_app/rate_this_app_dialog.h"
#include "telemetry/orvik_telemetry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace OrvikStudios::RateThisApp::Configurations {

void RateThisAppConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    // An empty file changes nothing. In any other file a missing scalar key gets its default, even
    // if an earlier load had set it: a file with only MinLoopsLifetime 10 gives 2 loops a session,
    // 1 prompt and ShowToFree false, which keeps the popup off. A missing address table leaves the
    // earlier addresses in place.
    if (!values || values->empty()) {
        return;
    }
    using HashtableExtensions::GetValue;
    if (const TablePtr urls = values->Get(Keys::URL).Table()) {
        m_Url.Load(urls);
    }
    m_UseAgeGate = GetValue<bool>(values, Keys::USE_AGE_GATE, false);
    m_ShowToFree = GetValue<bool>(values, Keys::SHOW_TO_FREE, false);
    m_MinLoopsSession = GetValue<int>(values, Keys::MIN_LOOPS_SESSION, 2);
    m_MinLoopsLifetime = GetValue<int>(values, Keys::MIN_LOOPS_LIFETIME, 6);
    m_MaxPerSession = GetValue<int>(values, Keys::MAX_PER_SESSION, 1);
    m_AppStoreLookupUrl = GetValue<std::string>(values, Keys::APP_STORE_LOOKUP_URL, std::string());
}

std::string RateThisAppConfiguration::Url() const {
    std::string url = m_Url.Url();
    // Both marks are cut in turn, so "page/{0}?x=1" first becomes "page/{0}" and then "page/". A
    // mark at position 0 is left alone, as cutting there would empty the address.
    for (const char cut : {'?', '{'}) {
        const size_t found = url.find(cut);
        if (found != std::string::npos && found > 0) {
            url = url.substr(0, found);
        }
    }
    return url;
}

} // namespace OrvikStudios::RateThisApp::Configurations

namespace Orvik::RateThisApp::Distribution {

using Parameters = std::vector<std::pair<std::string, std::string>>;

namespace {

struct PlatformState {
    std::shared_ptr<AppDistributionPlatform::Configuration> configuration;
};

} // namespace

std::unique_ptr<AppDistributionPlatform> AppDistributionPlatform::Create(std::shared_ptr<Configuration> config) {
    if (!config) {
        throw std::invalid_argument("config");
    }
    // Stored before the platform is built, for ShowPrompt, which is static and has no platform to
    // ask. The address is read once here, so a later load of the configuration doesn't change the
    // page address of a platform already made.
    ClassConfiguration() = config;
    return std::make_unique<GooglePlay>(config->Url());
}

std::shared_ptr<AppDistributionPlatform::Configuration>& AppDistributionPlatform::ClassConfiguration() {
    return PerApp<PlatformState>::Get().configuration;
}

void AppDistributionPlatform::ShowPrompt() {
    OrvikStudios::RateThisApp::RateThisAppDialogBuilder dialog;
    const std::shared_ptr<Configuration>& configuration = ClassConfiguration();
    // Without a configuration the gate is off, although the builder's own default is on.
    dialog.SetUseAgeGate(configuration && configuration->UseAgeGate());
    dialog.Show();
}

std::optional<std::string> AppDistributionPlatform::ToQueryString(const Parameters* parameters) {
    if (!parameters) {
        return std::nullopt;
    }
    if (parameters->empty()) {
        return std::string();
    }
    std::string query = "?";
    for (const auto& [key, value] : *parameters) {
        query.append(key).append("=").append(value).append("&");
    }
    // Each pair ends in "&", so the last one is dropped: {a,1},{b,2} gives "?a=1&b=2". The list
    // isn't empty at this point, so it is not the "?" that goes.
    query.pop_back();
    return query;
}

void AppDistributionPlatform::OpenPage(const std::string& base, const Parameters& parameters) {
    // No store address ships with the game: without one configured there is no page to open.
    if (base.empty()) {
        return;
    }
    Utils::OpenUrl(base + ToQueryString(&parameters).value_or(""));
}

void GooglePlay::OpenProductPage(const std::string& appIdentifier, Parameters parameters) {
    parameters.emplace_back("id", appIdentifier);
    OpenPage(BaseProductPageUri(), parameters);
}

void GooglePlay::TriggerRating() {
    // The rating is left to the Java plugin; the game's own dialog and its age gate aren't used on
    // this path, and neither is the saved rated flag set here.
    PluginClass(PLUGIN_CLASS).Call(TRY_RATE);
}

} // namespace Orvik::RateThisApp::Distribution

namespace OrvikStudios::RateThisApp {

namespace {

struct ClassState {
    std::function<bool()> hasCompletedInitialCondition = [] { return true; };
};

} // namespace

std::function<bool()>& RateThisAppManager::HasCompletedInitialCondition() {
    return PerApp<ClassState>::Get().hasCompletedInitialCondition;
}

void RateThisAppManager::Initialize() {
    SingletonComponent::Initialize();
    m_Config = DynamicConfiguration::Create<Configurations::RateThisAppConfiguration>();
    // Loaded before the platform is created, because Create reads the page address from it
    // straight away.
    m_Config->Load();
    m_Platform = Orvik::RateThisApp::Distribution::AppDistributionPlatform::Create(m_Config);
}

bool RateThisAppManager::TriggerPopup() {
    // The loop is counted before the check, so the current one helps to reach the limits. With the
    // defaults, 5 saved loops and 1 this session become 6 and 2, which is enough. Loops are
    // counted even when no prompt may be shown.
    ++m_GameLoopsCompletedThisSession;
    SetGameLoopsCompletedLifetime(GameLoopsCompletedLifetime() + 1);
    if (!ShouldShowRateThisApp()) {
        return false;
    }
    if (m_Platform) {
        m_Platform->TriggerRating();
    }
    // Counted even without a platform. With a maximum of 1 this stops further popups until the
    // session count starts again.
    ++m_TriggersThisSession;
    return true;
}

bool RateThisAppManager::ShouldShowRateThisApp() const {
    const bool isOnline =
        !OrvikInternetReachability::IsInstanceNull() && OrvikInternetReachability::Instance().IsInternetReachable();
    const std::function<bool()>& condition = HasCompletedInitialCondition();
    // An empty function counts as a condition that is met. It is called before the other results
    // are combined, so it runs even when offline.
    const bool hasCompleted = !condition || condition();
    // False without a configuration, which alone stops the prompt; the zero limits below therefore
    // can't let one through.
    const bool isForThisAudience = m_Config && m_Config->ShowToFree();
    const int minLifetime = m_Config ? m_Config->MinLoopsLifetime() : 0;
    const int minSession = m_Config ? m_Config->MinLoopsSession() : 0;
    const int maxPerSession = m_Config ? m_Config->MaxPerSession() : 0;
    // The minimums are inclusive and the maximum is exclusive, so a maximum of 0 turns the popup
    // off. The saved values are read only if the tests before them pass.
    return isOnline && hasCompleted && isForThisAudience && GameLoopsCompletedLifetime() >= minLifetime &&
           m_GameLoopsCompletedThisSession >= minSession && m_TriggersThisSession < maxPerSession && !IsAppRated();
}

void RateThisAppManager::HandleRateItPressed() {
    OpenRateThisAppUrl();
    // Set as soon as the page was requested, whether or not it opened, so TriggerPopup won't ask
    // again.
    SetIsAppRated(true);
    OrvikTelemetry::LogEvent(LOG_TAG);
}

void RateThisAppManager::OpenRateThisAppUrl() {
    if (m_Platform) {
        m_Platform->OpenProductPage(AppInfo::IDENTIFIER, {});
    }
}

// Asks at once, without the checks or a loop count, but it still uses up one of the session's
// prompts: with a maximum of 1, TriggerPopup then stays quiet.
void RateThisAppManager::TriggerRateThisApp() {
    if (m_Platform) {
        m_Platform->TriggerRating();
    }
    ++m_TriggersThisSession;
}

int RateThisAppManager::GameLoopsCompletedLifetime() const {
    // Zero until a first loop has been saved.
    return SaveManager::Instance().Load(LOOPS_COMPLETE_KEY, 0);
}

void RateThisAppManager::SetGameLoopsCompletedLifetime(int count) {
    SaveManager::Instance().Save(LOOPS_COMPLETE_KEY, count, true);
}

bool RateThisAppManager::IsAppRated() const {
    return SaveManager::Instance().Load(IS_APP_RATED_KEY, false);
}

void RateThisAppManager::SetIsAppRated(bool isRated) {
    SaveManager::Instance().Save(IS_APP_RATED_KEY, isRated);
}

std::string RateThisAppManager::ToString() const {
    return fmt::format("[RateThisAppManager:\nGameLoopsCompletedLifetime={0}\nGameLoopsCompletedThisSession={1}\n"
                       "TriggersThisSession={2}]",
                       GameLoopsCompletedLifetime(), m_GameLoopsCompletedThisSession, m_TriggersThisSession);
}

} // namespace OrvikStudios::RateThisApp
