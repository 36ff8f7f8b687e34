/*
 * Turns the text or XML element of a field into lists, enum values, references and assets. Items
 * splits a source into smaller ones that share its context, which is held by pointer and must
 * outlive them. References and assets are looked up through that context: its object, its scope
 * and its library. Text that names nothing suitable throws std::invalid_argument, whereas Report
 * only logs a reason with the file and line.
 */
#include "engine/scene/field_source.h"

#include "engine/assets/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "engine/base/xml_element.h"

namespace {

SceneObject* FindByName(const std::vector<SceneObject*>& scope, std::string_view name) {
    for (SceneObject* root : scope) {
        // A root is tried before its own descendants, and the roots in scope order, so among
        // objects of the same name the first one met wins.
        if (SceneObject* found = root->Name() == name ? root : root->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* FindRoot(const std::vector<SceneObject*>& scope, std::string_view name) {
    const auto root = std::ranges::find(scope, name, &SceneObject::Name);
    return root != scope.end() ? *root : nullptr;
}

} // namespace

FieldSource::FieldSource(std::string_view text, const ReadContext* context, int line)
    : m_Text(text), m_Context(context), m_Line(line) {}

FieldSource::FieldSource(const XmlElement& element, const ReadContext* context)
    : m_Text(Strings::Trim(element.text)), m_Element(&element), m_Context(context), m_Line(element.line) {}

std::vector<FieldSource> FieldSource::Items(char separator) const {
    std::vector<FieldSource> items;
    if (m_Element != nullptr) {
        for (const XmlElement& child : m_Element->children) {
            items.emplace_back(child, m_Context);
        }
    }
    // A semicolon anywhere in the text replaces the separator asked for, so that items may contain
    // that one: with a comma asked for, "1,2; 3,4" gives "1,2" and "3,4".
    if (Strings::Contains(m_Text, ";")) {
        separator = ';';
    }
    for (std::string_view rest = Strings::Trim(m_Text); !rest.empty();) {
        const size_t end = std::min(rest.find(separator), rest.size());
        items.emplace_back(Strings::Trim(rest.substr(0, end)), m_Context, m_Line);
        // Steps over the separator too, but never past the end. "a,,b" keeps its empty middle
        // item, while "a," gives only "a".
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return items;
}

int FieldSource::ReadEnum(const EnumTable& table) const {
    if (const std::optional<int> value = table.ValueOf(m_Text)) {
        return *value;
    }
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : table.Entries()) {
        names.emplace_back(entry.name);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is none of {}", m_Text, Strings::Join(names, ", ")));
}

Referable* FieldSource::ReadReference(bool (*isTarget)(Referable*), const std::type_info& type) const {
    if (m_Text.empty()) {
        return nullptr;
    }
    const size_t colon = m_Text.find(':');
    const std::string_view className = colon != std::string_view::npos ? m_Text.substr(colon + 1) : "";
    SceneObject* object = FindObject(m_Text.substr(0, colon));
    if (object == nullptr) {
        throw std::invalid_argument(fmt::format("there is no object \"{}\"", m_Text));
    }
    // The object and then its transform are tried without regard to the class name, which only
    // chooses among components: "Door:Lock" finds the object Door, then its first fitting
    // component of class Lock.
    if (isTarget(object)) {
        return object;
    }
    if (isTarget(&object->GetTransform())) {
        return &object->GetTransform();
    }
    for (Component* component : object->GetComponents()) {
        if (isTarget(component) && (className.empty() || component->ClassName() == className)) {
            return component;
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" has no {}", m_Text, TypeName(type)));
}

std::shared_ptr<Asset> FieldSource::ReadAsset(const AssetKind& kind) const {
    std::shared_ptr<Asset> asset;
    if (!m_Text.empty()) {
        asset = Library().Load(m_Text, kind);
        asset = asset ? asset : Assets::Library().Load(m_Text, kind);
    } else if (m_Element != nullptr) {
        asset = AssetLibrary::ReadInline(*this);
    } else {
        return nullptr;
    }
    // Covers inline assets as well as loaded ones, so null is returned only for empty text without
    // an element.
    if (!asset || !kind.matches(*asset)) {
        throw std::invalid_argument(fmt::format("there is no {} \"{}\"", TypeName(kind.type), m_Text));
    }
    return asset;
}

void FieldSource::Report(std::string_view reason) const {
    Log::Error("{}", ContentError(m_Context != nullptr ? m_Context->file : "", m_Line, reason).what());
}

SceneObject* FieldSource::FindObject(std::string_view path) const {
    if (path.starts_with('@')) {
        SceneObject* root = Library().LoadTemplate(path.substr(1));
        return root != nullptr ? root : Assets::LoadTemplate(path.substr(1));
    }
    if (m_Context == nullptr || m_Context->object == nullptr) {
        return nullptr;
    }
    if (!path.starts_with('#') && !path.starts_with('/')) {
        return m_Context->object->FindChild(path);
    }
    const std::vector<SceneObject*>& scope = *m_Context->scope;
    // Outside a scene a leading slash means the first root of the scope; in a scene the first name
    // after it chooses the root.
    if (path.starts_with('/') && !m_Context->isScene) {
        return scope.front()->FindChild(path);
    }
    // The search starts at 1 to pass the leading sign. "#Door/Handle" splits into "Door" and
    // "/Handle"; without a further slash the rest is empty.
    const size_t slash = std::min(path.find('/', 1), path.size());
    const std::string_view first = path.substr(1, slash - 1);
    SceneObject* start = path.starts_with('#') ? FindByName(scope, first) : FindRoot(scope, first);
    return start != nullptr ? start->FindChild(path.substr(slash)) : nullptr;
}

AssetLibrary& FieldSource::Library() const {
    return m_Context != nullptr && m_Context->library != nullptr ? *m_Context->library : Assets::Library();
}

// An original without an entry gives null, and asking adds nothing to the map.
Referable* CopyMap::Find(const Referable* original) const {
    const auto copy = m_Copies.find(original);
    return copy != m_Copies.end() ? copy->second : nullptr;
}
