/*
 * Brings a configuration's values in from a local copy or the data server and puts them in force.
 * Load reads a stored file or goes through AskDataServer, whose answer arrives in
 * OnDataServerResponse. Both routes end in Reload, which lets Preprocess change the copy, compares
 * it with the one in force and raises Updated only for a difference. While enabled, the object
 * also asks again when the data server client announces that it is initialized.
 */
#include "persistence/configuration/dynamic_configuration.h"

#include "core/logging/deorvik.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "native/device/device.h"
#include "persistence/configuration/json_file_extensions.h"
#include "persistence/data_server/data_server_client.h"
#include "telemetry/orvik_telemetry.h"

namespace {

constexpr std::string_view DEBUG_TAG = "DynamicConfiguration";

} // namespace

std::string_view DynamicConfiguration::LocationMap(eLocation location) {
    switch (location) {
    case eLocation::Local:
        return Locations::LOCAL;
    case eLocation::DataServer:
        return Locations::DATA_SERVER_CLIENT;
    case eLocation::Swrve:
        return Locations::SWRVE;
    case eLocation::SwrveAndDataServer:
        return Locations::SWRVE_AND_DSC;
    case eLocation::ABTest:
        return Locations::AB_TEST;
    case eLocation::None:
        break;
    }
    return {};
}

std::string DynamicConfiguration::LocationPropertyName(std::string_view key) {
    // For example, "ActiveItems" gives "CONFIG_ACTIVEITEMS".
    return fmt::format("CONFIG_{0}", Strings::ToUpper(key));
}

void DynamicConfiguration::OnEnable() {
    DataServerClient::OnDataServerInitialized().Add(this, &DynamicConfiguration::AskDataServer);
    m_Metadata.VersionChanged.Add(this, &DynamicConfiguration::OnVersionChanged);
}

void DynamicConfiguration::OnDisable() {
    DataServerClient::OnDataServerInitialized().Remove(this, &DynamicConfiguration::AskDataServer);
    m_Metadata.VersionChanged.Remove(this, &DynamicConfiguration::OnVersionChanged);
}

void DynamicConfiguration::Load() {
    Load(Key());
}

void DynamicConfiguration::Load(const std::string& key) {
    if (!IsCacheEnabled()) {
        DataServerClient::DeleteFromCache(key);
    }
    // The stored file is read directly only while there is no client; once one exists, or when no
    // local path is found, the request goes through AskDataServer.
    const bool canWaitForClient = IsCacheEnabled() && DataServerClient::IsInstanceNull();
    const std::string localPath = canWaitForClient ? DataServerClient::GetLocalFilePath(key) : "";
    if (localPath.empty()) {
        AskDataServer();
        return;
    }
    JSONFile file;
    file.Initialize(localPath);
    Reload(file);
}

void DynamicConfiguration::Reload(const JSONFile& file) {
    if (file.Values()->empty()) {
        return;
    }
    // Runs before the comparison, so that both copies compared have been preprocessed.
    Preprocess(file);
    // Reported before the comparison, since the source may change while the values stay equal.
    ReportLocation();
    if (m_Configuration && JSONFileExtensions::IsEqualByValue(*m_Configuration, file)) {
        return;
    }
    m_Configuration = file;
    m_Metadata.Load(*file.Values());
    LoadFromJsonFile(file);

    Deorvik::LogFormat(DEBUG_TAG, "Updated configuration: \"{0}\".", Key());
    if (Device::IsInternal()) {
        WriteDebugFile();
    }
    InvokeUpdatedEvent(*this);
}

void DynamicConfiguration::LoadFromJsonString(std::string_view json) {
    JSONFile file;
    file.SetFileKey(Key());
    file.ParseFromString(json);
    Reload(file);
}

std::string DynamicConfiguration::Location() const {
    return EnumName(m_Location);
}

void DynamicConfiguration::SetLocation(eLocation location) {
    // The two sources combine only when one directly follows the other: Swrve then DataServer
    // gives SwrveAndDataServer, while Local then DataServer gives DataServer.
    const bool isBoth = (location == eLocation::DataServer && m_Location == eLocation::Swrve) ||
                        (location == eLocation::Swrve && m_Location == eLocation::DataServer);
    m_Location = isBoth ? eLocation::SwrveAndDataServer : location;
}

void DynamicConfiguration::OnDataServerResponse(DataServerRequest& request) {
    m_DidReceiveServerResponse = true;
    m_IsGdprComplianceRequired = request.IsGdprComplianceRequired();
    if (request.DidError()) {
        OnServerResponseError(request);
        return;
    }
    // Set before loading because Reload reports the location; ServerResponseReceived comes last,
    // so its listeners see the new values.
    SetLocation(eLocation::DataServer);
    LoadFromJsonString(request.Data());
    ServerResponseReceived.Raise(*this);
}

void DynamicConfiguration::AskDataServer() {
    m_IsGdprComplianceRequired = DataServerClient::IsGdprComplianceRequired(Key());
    const JSONFile file =
        DataServerClient::GetJSONFileForKey(Key(), {this, &DynamicConfiguration::OnDataServerResponse});
    // Without a cache the returned file is ignored and only the server's answer is applied.
    if (IsCacheEnabled()) {
        Reload(file);
    }
}

void DynamicConfiguration::ReportLocation() {
    // The exchange stores the new location and returns the old one, so the property is set once
    // per change; starting from None, a first report of Local is sent.
    if (std::exchange(m_PreviousLocation, m_Location) != m_Location) {
        OrvikTelemetry::SetUserProperty(LocationPropertyName(Key()), std::string(LocationMap(m_Location)));
    }
}

void DynamicConfiguration::WriteDebugFile() const {
    Guarded("Writing a configuration's debug file",
            [this] { JSONFileExtensions::WriteFile(*m_Configuration, DataServerClient::GetDebugFilePath(Key())); });
}

void DynamicConfiguration::NameAndLoad(std::string_view resourcePath, std::string_view typeName) {
    if (resourcePath.empty()) {
        SetName(std::string(typeName));
    } else {
        // Keeps what follows the last slash: "Configs/Lantern" becomes "Lantern", and a path
        // without a slash is used whole.
        const size_t slash = resourcePath.rfind('/');
        SetName(std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1)));
    }
    Load();
}
