/*
 * Keeps one A/B test configuration per app and renders it as JSON, plain or percent-encoded.
 * Initialize creates it; before that the content functions return empty text and the availability
 * check is false. Building the content also logs a telemetry event, so asking for it is more than
 * a read.
 */
#include "persistence/ab_test/ab_test.h"

#include "core/json/orvik_json.h"
#include "engine/base/per_app.h"
#include "engine/platform/encoding.h"
#include "persistence/ab_test/ab_test_configuration.h"
#include "telemetry/orvik_telemetry.h"

namespace ABTest {
namespace {

constexpr std::string_view DETAILS_SENT_TELEMETRY = "ABTest_DetailsSent";

struct Module {
    std::shared_ptr<ABTestConfiguration> configuration;
    bool isInitialized = false;
};

// The group's parameters are written last, so they would replace a detail of the same name.
void LogDetailsSent(const LooseTable& details, const ABTestUserGroup& group) {
    TelemetryParameters parameters;
    for (const auto& [name, value] : details) {
        parameters[name] = value.ToString();
    }
    parameters["UserGroupName"] = group.Name();
    parameters["UserGroupVariant"] = group.Variant();
    parameters["ConfigsAffected"] = group.JoinedConfigs();
    OrvikTelemetry::LogEvent(DETAILS_SENT_TELEMETRY, parameters);
}

} // namespace

void Initialize() {
    Module& module = PerApp<Module>::Get();
    // The pointer makes a second call return early, while isInitialized turns true only once Load
    // has returned.
    if (module.configuration) {
        return;
    }
    module.configuration = DynamicConfiguration::Create<ABTestConfiguration>();
    module.configuration->SetLocalValues();
    module.configuration->Load();
    module.isInitialized = true;
}

bool IsInitialized() {
    return PerApp<Module>::Get().isInitialized;
}

// The module keeps ownership; the result is null until Initialize has run.
ABTestConfiguration* Configuration() {
    return PerApp<Module>::Get().configuration.get();
}

std::string ParameterJsonContent(bool humanReadable, bool keysAlphabetical) {
    using Keys = ABTestConfiguration::Keys;
    const ABTestConfiguration* configuration = Configuration();
    if (configuration == nullptr) {
        return {};
    }
    const TablePtr details = MakeTable({{Keys::STORE_LOCATION, configuration->StoreLocation()},
                                        {Keys::LANGUAGE, configuration->Language()},
                                        {Keys::IS_USER_NEW, configuration->IsUserNew()},
                                        {Keys::IS_USER_ELIGIBLE, configuration->IsUserEligible()},
                                        {Keys::IS_INTERNAL, configuration->IsInternal()},
                                        {Keys::IS_USER_REINSTALL, configuration->IsUserReinstall()}});
    // Only the first group is used. An empty list gives a default group, so the logging below
    // needs no separate case.
    const ABTestUserGroup group =
        configuration->UserGroups().empty() ? ABTestUserGroup() : configuration->UserGroups()[0];
    // Logged before the groups join the table, so the event carries them as flat parameters and
    // not as a nested list.
    LogDetailsSent(*details, group);

    // An incomplete group becomes an empty list, so the key is set either way.
    details->Set(Keys::USER_GROUPS, group.IsComplete() ? MakeList({group.ToTable()}) : MakeList());
    return OrvikJson::jsonEncode(details, humanReadable, keysAlphabetical).value();
}

std::string ParameterURIContent(bool humanReadable, bool keysAlphabetical) {
    return Encoding::PercentEncode(ParameterJsonContent(humanReadable, keysAlphabetical));
}

// Before Initialize the value is dropped, not remembered for later.
void SetIsUserEligible(bool isEligible) {
    if (ABTestConfiguration* configuration = Configuration()) {
        configuration->SetIsUserEligible(isEligible);
    }
}

bool IsAbInformationAvailable() {
    return Configuration() != nullptr && Configuration()->IsAbInformationAvailable();
}

} // namespace ABTest
