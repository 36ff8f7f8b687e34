#include "engine/scene/tree_builder.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_variables.h"
#include "engine/scene/type_registry.h"

namespace {

constexpr int DEEPEST_TEMPLATE_USE = 16;

/// Logs what the step throws, with the file and line unless it has them already.
template <class F>
bool Attempt(std::string_view file, int line, const F& step) {
    try {
        step();
        return true;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    } catch (const std::exception& error) {
        Log::Error("{}", ContentError(file, line, error.what()).what());
    }
    return false;
}

Vector3 ParseScale(std::string_view text) {
    switch (std::ranges::count(text, ',')) {
    case 0:
        return {Vector2(Parsed<float>(text)), 1};
    case 1:
        return {Parsed<Vector2>(text), 1};
    default:
        return Parsed<Vector3>(text);
    }
}

Vector3 ParseAngles(std::string_view text) {
    return text.find(',') == std::string_view::npos ? Vector3(0, 0, Parsed<float>(text)) : Parsed<Vector3>(text);
}

} // namespace

std::optional<std::vector<std::unique_ptr<SceneObject>>> TreeBuilder::ReadScene(AssetLibrary& library,
                                                                                std::string_view path) {
    TreeBuilder builder(library);
    std::vector<std::unique_ptr<SceneObject>> roots;
    const bool wasRead = Attempt(std::string(path) + ".xml", 1, [&] {
        Document& document = builder.Open(path, nullptr, 0);
        if (document.root->tag != "scene") {
            throw std::invalid_argument("a scene's root is <scene>");
        }
        for (const XmlElement& element : document.root->children) {
            Attempt(document.file, element.line, [&] {
                if (element.tag != "object") {
                    throw std::invalid_argument("a scene holds only <object>s");
                }
                document.scope.push_back(roots.emplace_back(new SceneObject("")).get());
                builder.Apply(*roots.back(), element, document);
            });
        }
    });
    for (const auto& root : roots) {
        builder.Finish(*root);
    }
    return wasRead ? std::optional(std::move(roots)) : std::nullopt;
}

void TreeBuilder::ReadTemplate(AssetLibrary& library, std::string_view path, std::unique_ptr<SceneObject>& place) {
    TreeBuilder builder(library);
    std::unique_ptr<SceneObject> root(new SceneObject(""));
    if (Attempt(std::string(path) + ".xml", 1, [&] { builder.ApplyTemplate(*root, path, nullptr, 0); })) {
        place = std::move(root);
        builder.Finish(*place);
    }
}

TreeBuilder::Document& TreeBuilder::Open(std::string_view path, const XmlElement* user, int depth) {
    Document document{.file = std::string(path) + ".xml", .root = m_Library.LoadXml(path), .depth = depth};
    if (!document.root) {
        document.root = &m_Library != &Assets::Library() ? Assets::Library().LoadXml(path) : nullptr;
    }
    if (!document.root) {
        throw std::invalid_argument(fmt::format("\"{}\" is missing or cannot be read", path));
    }
    if (TemplateVariables::AreDefinedIn(*document.root) ||
        (user != nullptr && TemplateVariables::AreDefinedIn(*user))) {
        document.root =
            std::make_shared<XmlElement>(TemplateVariables::Substitute(*document.root, user, document.file));
    }
    return m_Documents.emplace_back(std::move(document));
}

void TreeBuilder::ApplyTemplate(SceneObject& object, std::string_view path, const XmlElement* user, int depth) {
    const bool containsItself = depth > DEEPEST_TEMPLATE_USE;
    if (containsItself || m_HasRunAway) {
        m_HasRunAway = true;
        throw std::invalid_argument(fmt::format("the template \"{}\" contains itself", path));
    }
    Document& document = Open(path, user, depth);
    if (document.root->tag != "object") {
        throw std::invalid_argument(fmt::format("\"{}\" is no template: its root is not <object>", path));
    }
    document.scope = {&object};
    Apply(object, *document.root, document);
    if (document.root->FindAttribute("name") == nullptr) {
        object.m_Name = path.substr(path.rfind('/') + 1);
    }
}

void TreeBuilder::Apply(SceneObject& object, const XmlElement& element, const Document& document) {
    if (const std::string* path = element.FindAttribute("template")) {
        ApplyTemplate(object, *path, &element, document.depth + 1);
    }
    for (const XmlElement::Attribute& attribute : element.attributes) {
        Attempt(document.file, element.line, [&] { ApplyAttribute(object, attribute); });
    }
    const size_t inheritedChildren = object.m_Children.size();
    const size_t inheritedComponents = object.m_Components.size();
    for (const XmlElement& child : element.children) {
        Attempt(document.file, child.line, [&] {
            if (child.tag == "object" || child.tag == "override") {
                Apply(ChildFor(object, child, inheritedChildren), child, document);
            } else {
                Component& component = ComponentFor(object, child, inheritedComponents);
                m_Readings[&component].push_back({&child, &document});
            }
        });
    }
}

void TreeBuilder::ApplyAttribute(SceneObject& object, const XmlElement::Attribute& attribute) {
    const auto& [name, value] = attribute;
    if (name == "name") {
        object.m_Name = value;
    } else if (name == "position") {
        object.m_Transform.SetLocalPosition(Parsed<Vector3>(value));
    } else if (name == "rotation") {
        object.m_Transform.SetLocalEulerAngles(ParseAngles(value));
    } else if (name == "scale") {
        object.m_Transform.SetLocalScale(ParseScale(value));
    } else if (name == "active") {
        object.m_IsActiveSelf = Parsed<bool>(value);
    } else if (name == "tag") {
        object.m_Tag = value;
    } else if (name == "layer") {
        object.m_Layer = Layers::Named(value);
        m_HasOwnLayer.insert(&object);
    } else if (name != "template" && name != "path" && name != "abstract" &&
               !TemplateVariables::IsDefinition(attribute)) {
        throw std::invalid_argument(fmt::format("an object has no attribute \"{}\"", name));
    }
}

SceneObject& TreeBuilder::ChildFor(SceneObject& parent, const XmlElement& element, size_t inheritedCount) {
    if (element.tag == "override") {
        SceneObject* overridden = parent.FindChild(element.AttributeOr("path"));
        if (overridden == nullptr) {
            throw std::invalid_argument(fmt::format("there is no \"{}\" to override", element.AttributeOr("path")));
        }
        return *overridden;
    }
    const std::string* name = element.FindAttribute("name");
    for (size_t i = 0; name != nullptr && element.FindAttribute("template") == nullptr && i < inheritedCount; ++i) {
        if (parent.m_Children[i]->m_Name == *name) {
            return *parent.m_Children[i];
        }
    }
    SceneObject& child = *parent.m_Children.emplace_back(new SceneObject(""));
    child.m_Parent = &parent;
    return child;
}

Component& TreeBuilder::ComponentFor(SceneObject& object, const XmlElement& element, size_t inheritedCount) {
    const TypeRegistry& types = TypeRegistry::Current();
    const std::string* replaced = element.FindAttribute("replaces");
    const auto inherited = std::span(object.m_Components).first(inheritedCount);
    const std::type_info* type =
        inherited.empty() ? nullptr : types.Find(replaced != nullptr ? *replaced : element.tag);
    const auto existing = std::ranges::find_if(inherited, [&](const std::unique_ptr<Component>& candidate) {
        const Component& component = *candidate;
        return type != nullptr && typeid(component) == *type;
    });
    if (existing != inherited.end() && replaced == nullptr) {
        return **existing;
    }
    std::unique_ptr<Component> component = types.Create<Component>(element.tag);
    if (!component) {
        throw std::invalid_argument(fmt::format("there is no component <{}>", element.tag));
    }
    component->m_Owner = &object;
    if (replaced == nullptr) {
        return *object.m_Components.emplace_back(std::move(component));
    }
    if (existing == inherited.end()) {
        throw std::invalid_argument(fmt::format("the template has no {} to replace", *replaced));
    }
    m_Readings[component.get()] = std::move(m_Readings.extract(existing->get()).mapped());
    *existing = std::move(component);
    return **existing;
}

void TreeBuilder::Finish(SceneObject& object) {
    if (object.m_Parent != nullptr && !m_HasOwnLayer.contains(&object)) {
        object.m_Layer = object.m_Parent->m_Layer;
    }
    for (const auto& component : object.m_Components) {
        ReadFields(*component);
    }
    for (const auto& child : object.m_Children) {
        Finish(*child);
    }
}

void TreeBuilder::ReadFields(Component& component) {
    const Fields fields = Fields::Of(component);
    const std::vector<Reading>& readings = m_Readings.at(&component);
    for (const Reading& reading : readings) {
        const Document& document = *reading.document;
        const bool isScene = document.root->tag == "scene";
        const ReadContext context{document.file, &m_Library, component.m_Owner, &document.scope, isScene};
        const FieldSource source(*reading.element, &context);
        fields.Read(source);
        if (&reading == &readings.back()) {
            fields.CheckRequired(source);
            Attempt(document.file, reading.element->line, [&] { component.CheckFields(); });
        }
    }
}

SceneObject& TreeBuilder::PlaceCopy(const SceneObject& original, SceneObject* parent) {
    CopyMap map;
    std::unique_ptr<SceneObject> copy = CopyStructure(original, map);
    CopyFields(original, *copy, map);
    copy->m_Name += "(Clone)";
    return SceneObject::Place(std::move(copy), parent, Scenes::Active());
}

std::unique_ptr<SceneObject> TreeBuilder::CopyStructure(const SceneObject& original, CopyMap& map) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original.m_Name));
    copy->m_Tag = original.m_Tag;
    copy->m_Layer = original.m_Layer;
    copy->m_IsActiveSelf = original.m_IsActiveSelf;
    copy->m_Transform.CopyLocalPose(original.m_Transform);
    map.Add(original, *copy);
    map.Add(original.m_Transform, copy->m_Transform);
    for (const auto& component : original.m_Components) {
        Component& twin = *copy->m_Components.emplace_back(component->m_Kind.make());
        twin.m_Owner = copy.get();
        twin.m_IsEnabled = component->m_IsEnabled;
        map.Add(*component, twin);
    }
    for (const auto& child : original.m_Children) {
        copy->m_Children.emplace_back(CopyStructure(*child, map))->m_Parent = copy.get();
    }
    return copy;
}

void TreeBuilder::CopyFields(const SceneObject& original, SceneObject& copy, const CopyMap& map) {
    for (size_t i = 0; i < copy.m_Components.size(); ++i) {
        Fields::Of(*copy.m_Components[i]).CopyFrom(Fields::Of(*original.m_Components[i]), map);
    }
    for (size_t i = 0; i < copy.m_Children.size(); ++i) {
        CopyFields(*original.m_Children[i], *copy.m_Children[i], map);
    }
}
