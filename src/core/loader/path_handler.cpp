/*
 * Keeps a loader's entries in an XML file. ResourcePath names the file for both directions, and
 * GeneratePath adds the folder and extension that writing needs, so LoadPaths looks for what
 * SavePaths wrote as long as the object's name and UniqueID stay the same. Errors caught on the
 * way come back as text.
 */
#include "core/loader/path_handler.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/xml_writer.h"
#include "engine/platform/files.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

namespace ResourceAssetLoader {
namespace {

constexpr const char* ENTRY_TAG = "sAssetKeyValuePair";

std::vector<sAssetKeyValuePair> ReadEntries(const XmlElement& root) {
    const XmlElement* paths = root.tag == "PathCollection" ? root.FindChild("Paths") : nullptr;
    if (!paths) {
        throw std::invalid_argument("A list file is a <PathCollection> with <Paths>.");
    }
    std::vector<sAssetKeyValuePair> entries;
    for (const XmlElement& entry : paths->children) {
        if (entry.tag == ENTRY_TAG) {
            entries.push_back(
                {entry.AttributeOr("Key"), entry.AttributeOr("AssetPath"), entry.AttributeOr("AssetPrefixPath")});
        }
    }
    return entries;
}

XmlElement ToElement(const sAssetKeyValuePair& entry) {
    // The file's name for PrefixAssetPath is AssetPrefixPath. The attribute names here and in
    // ReadEntries must stay the same, or saved values are no longer read back.
    XmlElement element{
        .tag = ENTRY_TAG,
        .attributes = {{"Key", entry.key}, {"AssetPath", entry.AssetPath}, {"AssetPrefixPath", entry.PrefixAssetPath}}};
    // Empty values are left out of the file, which is why ReadEntries asks for each attribute with
    // AttributeOr.
    std::erase_if(element.attributes, [](const XmlElement::Attribute& attribute) { return attribute.value.empty(); });
    return element;
}

} // namespace

void PathHandler::Describe(Fields& fields) {
    fields.Add("AssetPathList", AssetPathList);
    fields.Add("UniqueID", UniqueID);
}

PathHandler::Failure PathHandler::LoadPaths(const SceneObject& owner) {
    const auto file = Assets::Load<TextAsset>(ResourcePath(owner));
    if (!file) {
        return "There is no list file at " + ResourcePath(owner);
    }
    try {
        // ReadEntries finishes before the assignment, so a throw leaves the old list whole.
        AssetPathList = ReadEntries(file->ParseXml());
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

PathHandler::Failure PathHandler::SavePaths(const SceneObject& owner) {
    try {
        const std::string path = GeneratePath(owner);
        Files::Write(path, ToXml());
        // Reached only after a successful write, so a failed one deletes nothing and keeps the
        // earlier path remembered. If Menu_7.xml was written and the object is then renamed to
        // Shop, the next save writes Shop_7.xml and deletes Menu_7.xml. A handler's first save has
        // no earlier path and deletes nothing.
        if (const std::string earlier = std::exchange(m_CurrentPath, path); !earlier.empty() && earlier != path) {
            Files::Delete(earlier);
        }
        return std::nullopt;
    } catch (const FileError& error) {
        return error.what();
    }
}

std::string PathHandler::GeneratePath(const SceneObject& owner) const {
    return "Assets/Resources/" + ResourcePath(owner) + ".xml";
}

std::string PathHandler::ResourcePath(const SceneObject& owner) const {
    return fmt::format("XML/ResourceAssetLoader/{}_{}", owner.Name(), UniqueID);
}

std::string PathHandler::ToXml() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<PathCollection>\r\n\t <Paths>\r\n";
    for (const sAssetKeyValuePair& entry : AssetPathList) {
        xml += "\t \t " + ToXmlText(ToElement(entry)) + "\r\n";
    }
    const XmlElement id{.tag = "UniqueID", .text = UniqueID};
    return xml + "\t </Paths>\r\n\t " + ToXmlText(id) + "\r\n</PathCollection>";
}

} // namespace ResourceAssetLoader
