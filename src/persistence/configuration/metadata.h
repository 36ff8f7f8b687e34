#pragma once

#include <optional>
#include <string>

#include "core/metadata/version_number.h"
#include "core/values/loose_table.h"
#include "engine/base/event.h"

class ModuleMetadata;
class Object;

/// The version that a configuration file carries, and the module that a configuration class belongs to.
class Metadata {
public:
    static constexpr std::string_view KEY = "Metadata";

    struct Keys {
        static constexpr std::string_view SDK_VERSION = "SdkVersion";
        static constexpr std::string_view VERSION = "Version";
    };

    /// The previous and the current version. The first version that is loaded is not announced.
    Event<const VersionNumber&, const VersionNumber&> VersionChanged;

    const VersionNumber& Version() const { return m_Version; }
    void SetVersion(const VersionNumber& version);
    /// Takes the version from a configuration's values, if they have one.
    void Load(const LooseTable& values);

    // For tools that write configuration files. They throw for an object that is not a DynamicConfiguration.
    static TablePtr CreateHashtable(const Object& configuration);
    static std::optional<std::string> GetModuleName(const Object& configuration);
    static const ModuleMetadata* GetModuleMetadata(const Object& configuration);
    static std::optional<VersionNumber> GetSdkVersion(const Object& configuration);
    static std::optional<VersionNumber> GetModuleVersion(const Object& configuration);

private:
    VersionNumber m_Version;
};
