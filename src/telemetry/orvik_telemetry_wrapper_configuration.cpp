#include "telemetry/orvik_telemetry_wrapper_configuration.h"

#include "telemetry/services/telemetry_service_manager.h"
#include "telemetry/text_list.h"

void OrvikTelemetryWrapperConfiguration::LoadFromJsonFile(const JSONFile& file) {
    m_IsConsoleEnabled = file.GetBoolValue("ShowConsoleWindow");
    m_IsServiceDebuggingEnabled = file.GetBoolValue("EnableServiceDebug");
    m_IsServiceLoggingEnabled = file.GetBoolValue("EnableServiceLogging");
    m_IsSearchAdAttributesEnabled = file.GetBoolValue("EnableSearchAdsAttributes");
    m_AppNameLocalizationKey = file.GetStringValue("AppTitleLocalizationKey", Defaults::APP_NAME_LOCALIZATION_KEY);
    m_EmailRecipient = file.GetStringValue("EmailRecipient");
    m_TimerCutoff = file.GetIntValue("TimerCutoff", Defaults::TIMER_CUTOFF);

    m_ListOfServices = ReadTextList(file.Values(), "ListOfServices");
    TelemetryServiceManager::UpdateActiveServices(m_ListOfServices, !file.ContainsKey("ListOfServices"));
    if (file.ContainsKey("ModulesUserProperties")) {
        m_FurtherModules = ReadTextList(file.Values(), "ModulesUserProperties");
    }
}

std::vector<std::string> OrvikTelemetryWrapperConfiguration::ModulesUserProperties() const {
    std::vector<std::string> modules = m_FurtherModules;
    modules.insert(modules.begin(), std::begin(Defaults::MODULES_USER_PROPERTIES),
                   std::end(Defaults::MODULES_USER_PROPERTIES));
    return modules;
}
