/*
 * Holds a module's name and versions, moved in by the constructor or filled through the described
 * fields, of which the name alone is marked as required.
 */
#include "core/metadata/module_metadata.h"

#include "engine/scene/fields.h"

ModuleMetadata::ModuleMetadata(std::string name, SerializableVersion version,
                               std::optional<SerializableVersion> sdkVersion)
    : m_Name(std::move(name)), m_Version(std::move(version)), m_SdkVersion(std::move(sdkVersion)) {}

void ModuleMetadata::Describe(Fields& fields) {
    fields.Add("m_Name", m_Name, Required);
    fields.Add("m_Version", m_Version);
    fields.Add("m_SdkVersion", m_SdkVersion);
}
