#pragma once

#include "core/metadata/module_metadata.h"
#include "core/singletons/scriptable_singleton.h"

#include <filesystem>

/// The framework modules that the game contains, with their versions.
class ProjectMetadata : public ScriptableSingleton<ProjectMetadata> {
public:
    static constexpr std::string_view RESOURCE_PATH = "Metadata/ProjectMetadata";

    void Describe(Fields& fields) override;

    const std::vector<ModuleMetadata>& ModulesMetadata() const { return m_ModulesMetadata; }
    /// Letter case does not count. Null when there is no such module; throws for an empty name.
    const ModuleMetadata* GetModuleMetadata(std::string_view name) const;

    /// For build tools: takes the list from the "version.xml" files under "ExternalModules" in that folder.
    void UpdateProjectMetadataInfo(const std::filesystem::path& dataFolder);

private:
    std::vector<ModuleMetadata> m_ModulesMetadata;
};
