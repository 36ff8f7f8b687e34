/*
 * Declares the record of one module: its name, its own version and, when it wraps one, the version
 * of an SDK. The accessors hand out references into the record, so they last no longer than it
 * does.
 */
#pragma once

#include "core/metadata/serializable_version.h"

#include <optional>

class Fields;

class ModuleMetadata {
public:
    ModuleMetadata() = default;
    ModuleMetadata(std::string name, SerializableVersion version, std::optional<SerializableVersion> sdkVersion = {});

    void Describe(Fields& fields);

    const std::string& Name() const { return m_Name; }
    const SerializableVersion& Version() const { return m_Version; }
    /// Of the outside SDK that the module wraps, if any.
    const std::optional<SerializableVersion>& SdkVersion() const { return m_SdkVersion; }

private:
    std::string m_Name;
    SerializableVersion m_Version;
    std::optional<SerializableVersion> m_SdkVersion;
};
