#pragma once

#include <optional>
#include <string>

#include "core/json/json_file.h"
#include "engine/assets/assets.h"
#include "engine/base/event.h"
#include "engine/base/type_name.h"
#include "persistence/configuration/metadata.h"

class DataServerRequest;

/// One module's tunable values. They ship as "Configs/" + key, and the data server may replace them while the game
/// runs.
///
///     m_Configuration = DynamicConfiguration::Create<LanternConfiguration>();
///     m_Configuration->Updated.Add(this, &Lantern::OnConfigurationUpdated);
///     m_Configuration->Load();
class DynamicConfiguration : public Asset {
public:
    enum class eLocation { None = 0, Local = 1, DataServer = 2, Swrve = 4, SwrveAndDataServer = 6, ABTest = 8 };

    /// The locations as telemetry spells them.
    struct Locations {
        static constexpr std::string_view LOCAL = "local";
        static constexpr std::string_view DATA_SERVER_CLIENT = "dataServer";
        static constexpr std::string_view SWRVE = "swrveOnly";
        static constexpr std::string_view SWRVE_AND_DSC = "dataServerAndSwrve";
        static constexpr std::string_view AB_TEST = "abTest";
    };

    /// The copy in force has changed.
    Event<DynamicConfiguration&> Updated;
    /// The server answered without an error, whether or not anything changed.
    Event<DynamicConfiguration&> ServerResponseReceived;

    template <std::derived_from<DynamicConfiguration> T>
    static std::shared_ptr<T> Create() {
        return Assets::Create<T>();
    }
    /// The asset at the path, or a fresh one named after its type; named after its file, and loaded from its best
    /// copy either way.
    template <std::derived_from<DynamicConfiguration> T>
    static std::shared_ptr<T> LoadAsset(std::string_view resourcePath) {
        std::shared_ptr<T> configuration = Assets::Load<T>(resourcePath);
        const bool isMissing = configuration == nullptr;
        if (isMissing) {
            configuration = Assets::Create<T>();
        }
        configuration->NameAndLoad(isMissing ? std::string_view() : resourcePath, ShortTypeName<T>());
        return configuration;
    }

    static std::string_view LocationMap(eLocation location);
    /// The telemetry user property that tells where a key's values came from.
    static std::string LocationPropertyName(std::string_view key);

    virtual std::string Key() const = 0;
    /// When false no stored copy is ever applied, not even the shipped one: the defaults hold until the server answers.
    virtual bool IsCacheEnabled() const { return true; }

    virtual void Load();
    virtual void Load(const std::string& key);
    /// Offers a copy; an empty one, or one equal to the copy in force, changes nothing.
    virtual void Reload(const JSONFile& file);
    void LoadFromJsonString(std::string_view json);
    /// Reads the subclass's values. It may run more than once for one copy.
    virtual void LoadFromJsonFile(const JSONFile& file) = 0;

    virtual void OnFieldsModified() { InvokeUpdatedEvent(*this); }
    void InvokeUpdatedEvent(DynamicConfiguration& configuration) const { Updated.Raise(configuration); }

    /// Also after an error.
    bool DidReceiveServerResponse() const { return m_DidReceiveServerResponse; }
    bool IsGdprComplianceRequired() const { return m_IsGdprComplianceRequired; }
    std::string Location() const;
    void SetLocation(eLocation location);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnVersionChanged(const VersionNumber& previous, const VersionNumber& current) {}
    /// Runs on every offered copy before it is compared, and may change its values.
    virtual void Preprocess(const JSONFile& file) {}
    virtual void OnServerResponseError(const DataServerRequest& request) {}
    virtual void OnDataServerResponse(DataServerRequest& request);

    /// The copy in force.
    std::optional<JSONFile> m_Configuration;

private:
    void NameAndLoad(std::string_view resourcePath, std::string_view typeName);
    void AskDataServer();
    void ReportLocation();
    void WriteDebugFile() const;

    eLocation m_Location = eLocation::Local;
    eLocation m_PreviousLocation = eLocation::None;
    Metadata m_Metadata;
    bool m_DidReceiveServerResponse = false;
    bool m_IsGdprComplianceRequired = true;
};

/// A component that is handed its configuration by its owner.
template <class T>
class IConfigurable {
public:
    virtual ~IConfigurable() = default;

    virtual void SetConfiguration(std::shared_ptr<T> configuration) = 0;
};
