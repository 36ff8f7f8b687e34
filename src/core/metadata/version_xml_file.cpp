/*
 * Loads a module's version file into an element tree, and reads and changes the attributes of its
 * root. The root tag is checked once at loading, so the accessors need not test it again.
 */
#include "core/metadata/version_xml_file.h"

#include "engine/platform/files.h"

VersionXmlFile VersionXmlFile::Load(const std::filesystem::path& filePath) {
    VersionXmlFile file;
    file.m_ModuleNode = XmlElement::Parse(Files::ReadText(filePath), filePath.string());
    if (file.m_ModuleNode.tag != "module") {
        throw ContentError(filePath.string(), file.m_ModuleNode.line, "the root element must be <module>");
    }
    return file;
}

std::optional<std::string> VersionXmlFile::Read(std::string_view name) const {
    const std::string* value = m_ModuleNode.FindAttribute(name);
    return value ? std::optional(*value) : std::nullopt;
}

// Changes the loaded tree in memory. When no attribute has the name, nothing matches and the value
// is dropped.
void VersionXmlFile::Write(std::string_view name, std::string_view value) {
    for (XmlElement::Attribute& attribute : m_ModuleNode.attributes) {
        if (attribute.name == name) {
            attribute.value = value;
        }
    }
}
