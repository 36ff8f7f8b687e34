#include "persistence/cloud/cloud_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "core/startup/framework_settings.h"
#include "persistence/cloud/cloud_settings.h"

namespace {

constexpr float DEFAULT_BATCH_SECONDS = 30.0f;
constexpr int DEFAULT_BATCH_LIMIT = 5;

} // namespace

void CloudConfiguration::OnEnable() {
    FilterableConfiguration::OnEnable();
    ReadValues({});
}

void CloudConfiguration::LoadFromJsonFile(const JSONFile& file) {
    if (!file.Values()->empty()) {
        ReadValues(*file.Values());
    }
}

void CloudConfiguration::ReadValues(const LooseTable& values) {
    using HashtableExtensions::GetValue;
    m_Enabled = GetValue<bool>(values, "Enabled", false);
    m_DistributeNewIDs = GetValue<bool>(values, "DistributeNewIDs", false);
    m_BatchTime = GetValue<float>(values, "BatchTime", DEFAULT_BATCH_SECONDS);
    m_BatchLimit = GetValue<int>(values, "BatchLimit", DEFAULT_BATCH_LIMIT);
    m_TargetUrl = GetValue<std::string>(values, "Url", FrameworkSettings::GetOrDefault<CloudSettings>()->LoginUrl());
    m_AccountTable = GetValue<std::string>(values, "AccountTable", "OrvikAccountIDs");
}
