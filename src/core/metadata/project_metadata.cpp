/*
 * Builds the list of modules from the version files below a data folder, and looks modules up in
 * it by name. An update replaces the whole list: each "version.xml" found is loaded and turned
 * into one entry. The lookup is a linear search that returns the first match.
 */
#include "core/metadata/project_metadata.h"

#include "core/metadata/version_xml_file.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/scene/fields.h"

namespace {

ModuleMetadata ReadModule(const VersionXmlFile& file) {
    const std::string sdkText = file.SdkVersion().value_or("");
    const bool wrapsSdk = !sdkText.empty();
    // The flag makes the parser skip the leading SDK part: with an SDK, "11.2.0_4.1.0" has the
    // release version "4.1.0", and without one "11.2.0".
    return {file.Name().value_or(""), SerializableVersion::Parse(file.Version().value_or(""), wrapsSdk),
            wrapsSdk ? std::optional(SerializableVersion::Parse(sdkText)) : std::nullopt};
}

} // namespace

void ProjectMetadata::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_ModulesMetadata", m_ModulesMetadata);
}

const ModuleMetadata* ProjectMetadata::GetModuleMetadata(std::string_view name) const {
    if (name.empty()) {
        throw std::invalid_argument("Parameter \"name\" is null or empty.");
    }
    for (const ModuleMetadata& metadata : m_ModulesMetadata) {
        if (Strings::EqualsIgnoringCase(metadata.Name(), name)) {
            // Points into the list, so the next update leaves it dangling.
            return &metadata;
        }
    }
    return nullptr;
}

void ProjectMetadata::UpdateProjectMetadataInfo(const std::filesystem::path& dataFolder) {
    // Cleared before the folder is checked, so a missing folder leaves an empty list and not the
    // old one.
    m_ModulesMetadata.clear();
    const Files::Path folder = dataFolder / "ExternalModules";
    if (!Files::FolderExists(folder)) {
        Log::Error("There is no modules folder at {}.", folder.string());
        return;
    }
    for (const Files::Path& file : Files::ListDeep(folder)) {
        if (file.filename() == "version.xml") {
            m_ModulesMetadata.push_back(ReadModule(VersionXmlFile::Load(file)));
        }
    }
}
