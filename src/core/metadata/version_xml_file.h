#pragma once

#include "engine/base/xml_element.h"

#include <filesystem>
#include <optional>

/// A module's "version.xml". A missing attribute reads as nothing, and is not created by writing it.
class VersionXmlFile {
public:
    /// Throws when the file is missing, or its root is not a "module" element.
    static VersionXmlFile Load(const std::filesystem::path& filePath);

    std::optional<std::string> Name() const { return Read("name"); }
    void SetName(std::string_view name) { Write("name", name); }
    std::optional<std::string> Version() const { return Read("version"); }
    void SetVersion(std::string_view version) { Write("version", version); }
    std::optional<std::string> SdkVersion() const { return Read("sdk_version"); }
    void SetSdkVersion(std::string_view version) { Write("sdk_version", version); }

private:
    std::optional<std::string> Read(std::string_view name) const;
    void Write(std::string_view name, std::string_view value);

    XmlElement m_ModuleNode;
};
