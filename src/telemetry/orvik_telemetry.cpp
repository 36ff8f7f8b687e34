/*
 * Receives telemetry events and passes them to the services that are present. LogEvent notes the
 * name, repairs it and lets Deliver log the event or leave it in a service's own queue; while an
 * awaited service is missing, the event is also kept here, and OnServiceAdded replays it. Beside
 * this runs a stack of contexts, which log their own events when they are ended. The state is
 * shared through one Hub, and the replay works only after Initialize has attached its handler.
 */
#include "telemetry/orvik_telemetry.h"

#include "core/json/orvik_json.h"
#include "core/logging/deorvik.h"
#include "core/singletons/core_services.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "localization/i_localization_service.h"
#include "native/device/orvik_internet_reachability.h"
#include "telemetry/orvik_telemetry_wrapper_configuration.h"
#include "telemetry/referrer/google_play_telemetry.h"
#include "telemetry/services/telemetry_service_manager.h"

#include <algorithm>
#include <set>

namespace OrvikTelemetry {

namespace {

constexpr std::string_view EVENTS_FILE = "TelemetryEvents.json";

/// Loading a configuration logs telemetry itself, so all that is made lazily is stored before it is loaded.
struct Hub {
    std::shared_ptr<OrvikTelemetryWrapperConfiguration> m_Configuration;
    std::unique_ptr<GooglePlayTelemetry> m_GooglePlay;
    std::vector<std::shared_ptr<TelemetryContext>> m_ContextStack;
    /// Events are queued for as long as one of these is missing.
    std::set<std::string> m_UninitializedServices = {"Analytics"};
    std::vector<sQueuedEvent> m_QueuedEvents;
    // The names are the keys, gathered across runs through the events file; the set below covers
    // the present run.
    TablePtr m_TelemetryEventNames = MakeTable();
    std::set<std::string> m_TelemetryEventCurrentSession;
    Event<const std::string&, const std::string&> m_EventLogged;
    bool m_Initialized = false;
};

Hub& State() {
    return PerApp<Hub>::Get();
}

// Stores the name as the caller gave it, before any repair, and rewrites the whole file on each
// call. Nothing happens while name collection is switched off.
void CollectEventName(std::string_view eventName) {
    if (!Configuration().IsEventNameCollectionEnabled()) {
        return;
    }
    State().m_TelemetryEventCurrentSession.emplace(eventName);
    State().m_TelemetryEventNames->Set(eventName, true);
    Files::Write(GetTelemetryEventsFilePath(), OrvikJson::jsonEncode(State().m_TelemetryEventNames, true).value());
}

void LoadEventNames() {
    if (const auto file = GetTelemetryEventsFilePath(); Files::Exists(file)) {
        State().m_TelemetryEventNames = OrvikJsonExtensions::hashtableFromJson(Files::ReadText(file));
    }
}

// An empty segment between two dots gets a placeholder: "Shop..Open" becomes "Shop.UNKNOWN.Open".
// Names without two dots in a row pass unchanged.
std::string RepairName(std::string_view eventName) {
    if (!Strings::Contains(eventName, "..")) {
        return std::string(eventName);
    }
    std::vector<std::string> segments = Strings::Split(eventName, '.');
    std::ranges::replace(segments, std::string(), std::string("UNKNOWN"));
    return Strings::Join(segments, ".");
}

// The filter is asked only when the event would be logged now. A refused event is dropped, while a
// queued one has not been checked yet.
void Deliver(TelemetryService& service, const sQueuedEvent& event, bool shouldWait) {
    if (!service.IsEnabled() || shouldWait) {
        service.QueueEvent(event.m_EventName, event.m_Parameters);
    } else if (service.CanLogEvent(event.m_EventName)) {
        service.LogEvent(event.m_EventName, event.m_Parameters);
    }
}

void OnServiceAdded(TelemetryService& service) {
    Hub& hub = State();
    // Erasing doubles as the test: a service that is not awaited, or no longer, gives 0 and gets
    // no replay.
    if (hub.m_UninitializedServices.erase(service.Name()) == 0) {
        return;
    }
    const auto isIt = [&](const auto& active) { return active.get() == &service; };
    if (std::ranges::any_of(TelemetryServiceManager::ListOfServices(), isIt)) {
        // Runs over a copy, because delivering may log further events, and an append to the queue
        // would invalidate the iteration.
        for (const sQueuedEvent& event : std::vector(hub.m_QueuedEvents)) {
            Deliver(service, event, false);
        }
    }
    if (hub.m_UninitializedServices.empty()) {
        hub.m_QueuedEvents = {};
    }
}

// Properties such as LANGUAGE depend on the locale, so they are outdated until the services are
// updated.
void OnLocaleUpdated(const Locale&) {
    UpdateUserProperties();
}

} // namespace

void Initialize() {
    if (std::exchange(State().m_Initialized, true)) {
        return;
    }
    Configuration();
    if (auto* localization = CoreServices::Get<ILocalizationService>()) {
        localization->LocaleUpdated.Add(OnLocaleUpdated);
    }
    TelemetryServiceManager::ServiceAdded().Add(OnServiceAdded);
    LoadEventNames();
    State().m_GooglePlay = std::make_unique<GooglePlayTelemetry>();
    State().m_GooglePlay->LogInstallReferrerDetails();
}

OrvikTelemetryWrapperConfiguration& Configuration() {
    auto& configuration = State().m_Configuration;
    if (!configuration) {
        // Stored before Load, which logs events and so comes back here; the nested call then finds
        // this object instead of making another.
        configuration = DynamicConfiguration::Create<OrvikTelemetryWrapperConfiguration>();
        configuration->Load();
    }
    return *configuration;
}

// Unlike Configuration, this neither creates nor loads anything, so it gives null until the
// configuration has been made.
OrvikTelemetryWrapperConfiguration* FindConfiguration() {
    const Hub* hub = PerApp<Hub>::Find();
    return hub ? hub->m_Configuration.get() : nullptr;
}

void LogEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    CollectEventName(eventName);
    const sQueuedEvent event{RepairName(eventName), parameters};
    for (const auto& service : TelemetryServiceManager::ListOfServices()) {
        // Online, a service that has not sent its start-up events is about to hear from the data server.
        const bool shouldWait =
            service->CanQueueEvents() && OrvikInternetReachability::Instance().IsInternetReachable();
        Deliver(*service, event, shouldWait);
    }
    // Kept for the service still awaited. OnServiceAdded replays it to that one alone, not to the
    // services served above.
    if (!State().m_UninitializedServices.empty()) {
        State().m_QueuedEvents.push_back(event);
    }
    // Listeners hear the repaired name, even when no service took the event. The second argument
    // tells them which kind of call it was.
    State().m_EventLogged.Raise(event.m_EventName, "LogEvent");
}

void LogEvent(const TelemetryEvent& telemetryEvent) {
    LogEvent(telemetryEvent.EventName(), telemetryEvent.GetParameters());
}

// Takes the parameters by value, so TYPE goes into a copy and the caller's own set stays as it
// was.
void LogDebug(std::string_view typeName, TelemetryParameters parameters) {
    parameters.emplace("TYPE", typeName);
    LogEvent("DEBUG", parameters);
}

// The name goes out as given, without the repair in LogEvent, and the event is not added to the
// queue kept here.
void StartTimedEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    CollectEventName(eventName);
    TelemetryServiceManager::StartTimedEvent(std::string(eventName), parameters);
    State().m_EventLogged.Raise(std::string(eventName), "StartTimedEvent");
}

void EndTimedEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    CollectEventName(eventName);
    TelemetryServiceManager::EndTimedEvent(std::string(eventName), parameters);
    State().m_EventLogged.Raise(std::string(eventName), "EndTimedEvent");
}

Event<const std::string&, const std::string&>& EventLogged() {
    return State().m_EventLogged;
}

void StartContext(std::shared_ptr<TelemetryContext> telemetryContext) {
    // Refusing null here means that a null from GetCurrentContext can only stand for an empty
    // stack.
    if (!telemetryContext) {
        throw std::invalid_argument("telemetryContext");
    }
    State().m_ContextStack.push_back(std::move(telemetryContext));
}

void EndContext() {
    if (!HasContext()) {
        return;
    }
    // An event may open another view, whose context then lies on top.
    const std::shared_ptr<TelemetryContext> context = GetCurrentContext();
    // The context is still on the stack while it logs, so GetFullContext includes its name.
    context->LogEvents();
    auto& stack = State().m_ContextStack;
    // Searches from the top for this very context: if logging put C on top of A and B, ending B
    // leaves A and C. If the stack was cleared meanwhile, nothing is removed.
    if (const auto entry = std::find(stack.rbegin(), stack.rend(), context); entry != stack.rend()) {
        // The base of a reverse iterator lies one element past the one found, hence the step back.
        stack.erase(std::prev(entry.base()));
    }
}

// Drops the contexts without letting them log their events, unlike EndContext.
void ClearContext() {
    State().m_ContextStack.clear();
}

bool HasContext() {
    return !State().m_ContextStack.empty();
}

std::shared_ptr<TelemetryContext> GetCurrentContext() {
    if (!HasContext()) {
        Deorvik::LogError("There is no context on the stack");
        return nullptr;
    }
    return State().m_ContextStack.back();
}

// Goes from the oldest context to the newest and puts a dot after each: Kitchen and Recipe give
// "Kitchen.Recipe.", so an event name can follow directly. An empty name after another one leaves
// two dots in a row, which RepairName fills.
std::string GetFullContext() {
    std::string names;
    for (const auto& context : State().m_ContextStack) {
        names += context->ContextName() + ".";
    }
    return names;
}

void SetUserProperty(std::string_view key, const UserPropertyValue& value) {
    TelemetryServiceManager::SetUserProperty(key, value);
}

void SetUserProperty(std::string_view key, const UserPropertyFunction& value) {
    TelemetryServiceManager::SetUserProperty(key, value);
}

void SetUserProperties(const LooseTable& properties) {
    TelemetryServiceManager::SetUserProperties(properties);
}

void UpdateUserProperties() {
    TelemetryServiceManager::UpdateUserProperties();
}

void AddUserProperty(std::string_view key, const TelemetryParameters& parameters) {
    TelemetryServiceManager::AddUserProperty(std::string(key), parameters);
}

void AppendUserProperty(std::string_view key, const TelemetryParameters& parameters) {
    TelemetryServiceManager::AppendUserProperty(std::string(key), parameters);
}

std::filesystem::path GetTelemetryEventsFilePath() {
    return Folders::PersistentData() / EVENTS_FILE;
}

// Counts different names, not events: with collection on and no names from earlier runs, A logged
// twice and B once give 2.
int GetTotalEventCounts() {
    return static_cast<int>(State().m_TelemetryEventNames->size());
}

// Starts at 0 in each run, whatever the events file holds.
int GetTotalEventCurrentSession() {
    return static_cast<int>(State().m_TelemetryEventCurrentSession.size());
}

} // namespace OrvikTelemetry
