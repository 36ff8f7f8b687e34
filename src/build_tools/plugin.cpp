/*
 * Turns a plug-in's XML descriptor into flat lists of records for the Android export. Load parses
 * the file and picks the platform sections; ReadChildren then walks down each one and offers every
 * accepted element to three readers, for the manifest, the build script and the project's files.
 * The readers see an element through Entry, which turns attributes into record fields and throws
 * with file and line when a needed one is missing. Records are only ever appended, so a second
 * Load on the same object adds everything again, or throws at the first repeated key.
 */
#include "build_tools/plugin.h"

#include "core/text/invariant.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace Orvik::Builds::Android::Plugins {

namespace {

// Goes parent before children, so matches come out in document order. A match does not end the
// descent: elements nested inside it are found too.
void CollectNamed(const XmlElement& element, std::string_view tag, std::vector<const XmlElement*>& found) {
    if (element.tag == tag) {
        found.push_back(&element);
    }
    for (const XmlElement& child : element.children) {
        CollectNamed(child, tag, found);
    }
}

// The pointers lead into the tree under root, root itself included, and hold only while that tree
// lives unchanged.
std::vector<const XmlElement*> FindAll(const XmlElement& root, std::string_view tag) {
    std::vector<const XmlElement*> found;
    CollectNamed(root, tag, found);
    return found;
}

// An element's own text comes first, then that of its children in order, at any depth.
std::string InnerText(const XmlElement& element) {
    std::string text = element.text;
    for (const XmlElement& child : element.children) {
        text += InnerText(child);
    }
    return text;
}

CompileFileDependency SplitArchiveName(const std::filesystem::path& name) {
    // The dot is cut off: "maps.aar" gives "maps" and "aar". An empty extension is passed on as it
    // is, since substr(1) on an empty string throws.
    const std::string extension = name.extension();
    return {name.stem(), extension.empty() ? extension : extension.substr(1)};
}

} // namespace

/// An element of the descriptor, which names its file and line when something is wrong with it.
class Plugin::Entry {
public:
    // Keeps a reference to the element, so an Entry must not outlive the parsed tree.
    Entry(const XmlElement& element, std::string file) : m_Element(element), m_File(std::move(file)) {}

    bool Is(std::string_view tag) const { return m_Element.tag == tag; }

    // A present but empty attribute gives an empty string, not nullopt, so a caller's value_or
    // default applies only to an absent one.
    std::optional<std::string> Optional(std::string_view name) const {
        const std::string* value = m_Element.FindAttribute(name);
        return value != nullptr ? std::optional(*value) : std::nullopt;
    }

    std::string operator[](std::string_view name) const {
        const std::string* value = m_Element.FindAttribute(name);
        if (value == nullptr) {
            throw ContentError(m_File, m_Element.line, fmt::format("<{}> needs \"{}\"", m_Element.tag, name));
        }
        return *value;
    }

    template <class Value>
    void AddTo(OrderedMap<std::string, Value>& table, std::string_view keyName, Value value) const {
        const std::string key = (*this)[keyName];
        // A second value for a key stops the load instead of replacing the first.
        if (!table.emplace(key, std::move(value)).second) {
            throw ContentError(m_File, m_Element.line, fmt::format("the {} \"{}\" is repeated", keyName, key));
        }
    }

    std::optional<TextTable> OtherAttributes() const {
        TextTable others;
        for (const auto& [name, value] : m_Element.attributes) {
            if (name != "name") {
                others[name] = value;
            }
        }
        return others.empty() ? std::nullopt : std::optional(others);
    }

    // The value attribute wins, even when empty; without it the text inside the element is taken.
    MetaData AsMetaData() const { return {(*this)["name"], Optional("value").value_or(InnerText(m_Element))}; }

    ManifestPermission AsPermission() const {
        return {(*this)["name"], Optional("label"), Optional("protectionLevel"), Optional("node"),
                Optional("maxSdkVersion")};
    }

    Receiver AsReceiver() const {
        Receiver receiver{(*this)["name"]};
        // An absent priority stays at NO_PRIORITY, while one that is no number becomes 0, which
        // Receiver's ordering puts first rather than last.
        if (const auto priority = Optional("priority")) {
            receiver.Priority = Invariant::TryParseInt(*priority).value_or(0);
        }
        for (const XmlElement& child : m_Element.children) {
            // Only direct children count, and the predicate is not asked about them. An action
            // repeated within one receiver throws.
            if (const Entry filter(child, m_File); filter.Is("intent-filter")) {
                filter.AddTo(receiver.IntentFilterActions, "action-name", filter.Optional("action-permission"));
            }
        }
        return receiver;
    }

private:
    const XmlElement& m_Element;
    std::string m_File;
};

Plugin::Plugin(std::filesystem::path file, NodePredicate predicate)
    : m_PluginFile(std::move(file)), m_NodePredicate(std::move(predicate)) {}

void Plugin::Load() {
    const XmlElement document = XmlElement::Parse(Files::ReadText(m_PluginFile), m_PluginFile.string());
    const std::vector<const XmlElement*> plugins = FindAll(document, "plugin");
    // The emptiness test must come first, as front() needs an element. Only the first plugin
    // element is asked about; if it is rejected, nothing is read.
    if (plugins.empty() || !IsSatisfied(*plugins.front())) {
        return;
    }
    for (const XmlElement* platform : FindAll(document, "platform")) {
        if (const std::string name = platform->AttributeOr("name"); name == PLATFORM || name == ALTERNATE_PLATFORM) {
            ReadChildren(*platform);
        }
    }
}

void Plugin::ReadChildren(const XmlElement& parent) {
    for (const XmlElement& element : parent.children) {
        // A rejected element loses only its own record: its children are still visited below and
        // tested one by one.
        if (IsSatisfied(element)) {
            const Entry entry(element, m_PluginFile);
            // A receiver's filters are left out here because AsReceiver gathers them into the
            // receiver's record. The others are copied whole, since the parsed document ends with
            // Load.
            if (entry.Is("intent-filter") && parent.tag != "receiver") {
                m_IntentFilters.push_back(element);
            }
            // The three readers look for different tags, so at most one of them takes an element;
            // an unknown tag is passed over.
            ReadManifestEntry(entry);
            ReadBuildScriptEntry(entry);
            ReadFileEntry(entry);
        }
        ReadChildren(element);
    }
}

void Plugin::ReadManifestEntry(const Entry& entry) {
    if (entry.Is("activity")) {
        m_Activities.push_back({entry["name"], entry.OtherAttributes()});
    } else if (entry.Is("service")) {
        m_Services.push_back({entry["name"], entry.OtherAttributes()});
    } else if (entry.Is("provider")) {
        m_Providers.push_back({entry["authorities"], entry["name"]});
    } else if (entry.Is("receiver")) {
        m_Receivers.push_back(entry.AsReceiver());
    } else if (entry.Is("meta_data")) {
        m_MetaDatas.push_back(entry.AsMetaData());
    } else if (entry.Is("permission")) {
        m_ManifestPermissions.push_back(entry.AsPermission());
    } else if (entry.Is("custom-permission")) {
        m_CustomManifestPermissions.push_back(entry.AsPermission());
    } else if (entry.Is("feature")) {
        m_Features.push_back({entry["name"], entry["required"]});
    } else if (entry.Is("target_sdk_version")) {
        // Text that is no number becomes 0 and does not stop the load.
        m_TargetSdkVersions.push_back({Strings::ToInt(entry["value"]).value_or(0)});
    } else if (entry.Is("append_to_manifest")) {
        ReadAppend(entry);
    }
}

void Plugin::ReadBuildScriptEntry(const Entry& entry) {
    if (entry.Is("mavenurl")) {
        m_ManifestRepositories.push_back({entry["name"]});
    } else if (entry.Is("dependence")) {
        m_ManifestDependencies.push_back(
            {entry["name"], entry["version"], entry.Optional("configuration").value_or("api")});
    } else if (entry.Is("compile_file")) {
        m_CompileFileDependencies.push_back(SplitArchiveName(entry["name"]));
    } else if (entry.Is("library")) {
        m_Libraries.push_back(ReadLibrary(entry));
    } else if (entry.Is("property")) {
        entry.AddTo(m_Properties, "key", entry["value"]);
    }
}

void Plugin::ReadFileEntry(const Entry& entry) {
    if (entry.Is("copy_file")) {
        m_FileCopies.push_back({entry["file"], entry["sourceFolder"], entry["targetFolder"]});
    } else if (entry.Is("move_file")) {
        m_FileMoves.push_back({entry["file"], entry["sourceFolder"], entry["targetFolder"]});
    } else if (entry.Is("remove_file")) {
        m_FileRemoves.push_back({entry["file"], entry["targetFolder"]});
    } else if (entry.Is("file_inserts")) {
        m_FileInserts.push_back(
            {entry["file"], entry["key"], entry["value"], entry.Optional("targetFolder").value_or("")});
    } else if (entry.Is("replace_text")) {
        m_ReplaceTexts.push_back({entry["file"], entry["oldValue"], entry["newValue"]});
    } else if (entry.Is("insert_into_player_activity")) {
        entry.AddTo(m_InsertsIntoPlayerActivity, "insertTag", entry["source"]);
    }
}

void Plugin::ReadAppend(const Entry& entry) {
    const std::filesystem::path source = PlatformFolder() / entry["source"];
    // A missing file is logged and skipped so that the rest still loads, whereas a missing source
    // attribute throws.
    if (!Files::Exists(source)) {
        Log::Error("Couldn't append the following file to the Android manifest: {}", source.string());
        return;
    }
    if (std::string text = Files::ReadText(source); !text.empty()) {
        m_AppendsToManifest.push_back(std::move(text));
    }
}

Library Plugin::ReadLibrary(const Entry& entry) const {
    const std::string name = entry["name"];
    // Case is ignored and ".zip" may stand anywhere in the name: "maps" becomes "maps.zip", while
    // "Maps.ZIP" is kept as written.
    const std::string archive = Strings::Contains(Strings::ToLower(name), ".zip") ? name : name + ".zip";
    return {PlatformFolder() / entry["sourceFolder"] / ".library" / archive, entry.Optional("jarPath")};
}

std::filesystem::path Plugin::PlatformFolder() const {
    // Sections for GooglePlay use the Android folder too.
    return m_PluginFile.parent_path() / PLATFORM;
}

} // namespace Orvik::Builds::Android::Plugins
