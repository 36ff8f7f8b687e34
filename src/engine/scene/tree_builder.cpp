/*
 * Turns XML into object trees in two passes, and copies existing trees in two passes as well. The
 * first pass makes objects and components, applies object attributes, and notes in m_Readings
 * which elements describe each component; the second goes from parents to children, settles layers
 * and reads the noted fields. SceneReader drives both passes from explicit stacks, so that it can
 * pause between objects, while templates used inside a file are applied by recursion in one go.
 * Opened documents stay in the builder until it is destroyed, because the notes point into them.
 */
#include "engine/scene/tree_builder.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_variables.h"
#include "engine/scene/type_registry.h"

#include <ranges>

namespace {

// The file that is read first has depth 0 and each template use adds 1, so depth 16 still passes
// and 17 counts as a template that contains itself.
constexpr int DEEPEST_TEMPLATE_USE = 16;

/// Logs what the step throws, with the file and line unless it has them already.
template <class F>
bool Attempt(std::string_view file, int line, const F& step) {
    // Nested calls each catch their own failures, so an inner fault is logged once and the outer
    // step carries on. The result is false only if the step itself threw.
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

bool IsObject(const XmlElement& element) {
    return element.tag == "object" || element.tag == "override";
}

Vector3 ParseScale(std::string_view text) {
    // The commas tell the forms apart: "2" gives (2, 2, 1), "2,3" gives (2, 3, 1), and more commas
    // are left to the Vector3 parser.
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

std::optional<TreeBuilder::Trees> TreeBuilder::ReadScene(AssetLibrary& library, std::string_view path) {
    SceneReader reader(library, path);
    reader.ReadWithin(WorkBudget::Unlimited());
    return reader.TakeTrees();
}

TreeBuilder::SceneReader::SceneReader(AssetLibrary& library, std::string_view path) : m_Builder(library) {
    m_WasRead = Attempt(std::string(path) + ".xml", 1, [&] {
        Document& document = m_Builder.Open(path, nullptr, 0);
        if (document.root->tag != "scene") {
            throw std::invalid_argument("a scene's root is <scene>");
        }
        m_Document = &document;
        // A null parent queues every child of the root, even one that is no object, so that
        // ApplyNext can report it.
        PushChildren(nullptr, *document.root, 0);
    });
}

TreeBuilder::SceneReader::SceneReader(AssetLibrary& library, std::string_view path, std::unique_ptr<SceneObject>& place)
    : m_Builder(library) {
    m_WasRead = Attempt(std::string(path) + ".xml", 1, [&] {
        Document& document = m_Builder.Open(path, nullptr, 0);
        if (document.root->tag != "object") {
            throw std::invalid_argument(fmt::format("\"{}\" is no template: its root is not <object>", path));
        }
        m_Document = &document;
        SceneObject& root = *m_Roots.emplace_back(new SceneObject(""));
        document.scope = {&root};
        const size_t inheritedChildren = m_Builder.ApplyOwn(root, *document.root, document);
        // A root without a name is called after the last part of its path: "props/crate" gives
        // "crate". Without a slash, rfind gives npos, and npos + 1 wraps to 0, which takes the
        // whole path.
        if (document.root->FindAttribute("name") == nullptr) {
            root.m_Name = path.substr(path.rfind('/') + 1);
        }
        PushChildren(&root, *document.root, inheritedChildren);
    });
    if (m_WasRead) {
        // Set only after success, so a template that cannot be read leaves the caller's place
        // untouched.
        m_Place = &place;
    } else {
        m_Roots.clear();
        m_ToApply.clear();
    }
}

bool TreeBuilder::SceneReader::ReadWithin(WorkBudget budget) {
    do {
        // Comes before the budget is looked at, so even a spent budget makes progress. Once all is
        // done, a further step does nothing.
        Step();
        budget.Spend();
    } while (!IsDone() && budget.HasTimeLeft());
    return IsDone();
}

std::optional<TreeBuilder::Trees> TreeBuilder::SceneReader::TakeTrees() {
    return m_WasRead ? std::optional(std::move(m_Roots)) : std::nullopt;
}

// Depth first, as the recursive reading of a template goes: each object is whole before its next sibling starts, and
// all the objects are made before any field is read, so that a reference may point anywhere in the scene.
void TreeBuilder::SceneReader::Step() {
    if (!m_ToApply.empty()) {
        ApplyNext();
        return;
    }
    if (!m_IsFinishing) {
        m_IsFinishing = true;
        // The stack is taken from its back, so roots A, B, C go in as C, B, A and A is finished
        // first. The raw pointers outlive the move below, which hands over ownership but leaves
        // the objects where they are.
        for (const auto& root : m_Roots | std::views::reverse) {
            m_ToFinish.push_back(root.get());
        }
        if (m_Place != nullptr) {
            *m_Place = std::move(m_Roots.front());
            m_Roots.clear();
        }
    }
    if (m_ToFinish.empty()) {
        return;
    }
    SceneObject& object = *m_ToFinish.back();
    m_ToFinish.pop_back();
    m_Builder.FinishOwn(object);
    // Children are queued only after their parent is finished, because FinishOwn takes an
    // inherited layer from the parent.
    for (const auto& child : object.m_Children | std::views::reverse) {
        m_ToFinish.push_back(child.get());
    }
}

void TreeBuilder::SceneReader::ApplyNext() {
    // Copied and popped before any work, since PushChildren grows the same vector. An element that
    // throws is thereby dropped, and its child objects are never queued.
    const Pending next = m_ToApply.back();
    m_ToApply.pop_back();
    Document& document = *m_Document;
    Attempt(document.file, next.element->line, [&] {
        SceneObject* object = nullptr;
        if (next.parent == nullptr) {
            if (next.element->tag != "object") {
                throw std::invalid_argument("a scene holds only <object>s");
            }
            object = m_Roots.emplace_back(new SceneObject("")).get();
            // Readings keep a pointer to this list, and no field is read until every root has been
            // added to it.
            document.scope.push_back(object);
        } else {
            object = &ChildFor(*next.parent, *next.element, next.inheritedCount);
        }
        PushChildren(object, *next.element, m_Builder.ApplyOwn(*object, *next.element, document));
    });
}

void TreeBuilder::SceneReader::PushChildren(SceneObject* parent, const XmlElement& element, size_t inheritedCount) {
    for (const XmlElement& child : element.children | std::views::reverse) {
        // Other elements below an object are components, which ApplyOwn has dealt with.
        if (parent == nullptr || IsObject(child)) {
            m_ToApply.push_back({parent, &child, inheritedCount});
        }
    }
}

void TreeBuilder::ReadTemplate(AssetLibrary& library, std::string_view path, std::unique_ptr<SceneObject>& place) {
    SceneReader(library, path, place).ReadWithin(WorkBudget::Unlimited());
}

TreeBuilder::Document& TreeBuilder::Open(std::string_view path, const XmlElement* user, int depth) {
    Document document{.file = std::string(path) + ".xml", .root = m_Library.LoadXml(path), .depth = depth};
    if (!document.root) {
        // The global library is the fallback, and is skipped when it is the one that was just
        // asked.
        document.root = &m_Library != &Assets::Library() ? Assets::Library().LoadXml(path) : nullptr;
    }
    if (!document.root) {
        throw std::invalid_argument(fmt::format("\"{}\" is missing or cannot be read", path));
    }
    if (TemplateVariables::AreDefinedIn(*document.root) ||
        (user != nullptr && TemplateVariables::AreDefinedIn(*user))) {
        // The substituted tree belongs to this one use. Without variables the document shares the
        // tree that the library returned.
        document.root =
            std::make_shared<XmlElement>(TemplateVariables::Substitute(*document.root, user, document.file));
    }
    // A deque keeps references to its elements valid when it grows at the end, which the returned
    // reference and the pointers in m_Readings need.
    return m_Documents.emplace_back(std::move(document));
}

void TreeBuilder::ApplyTemplate(SceneObject& object, std::string_view path, const XmlElement* user, int depth) {
    const bool containsItself = depth > DEEPEST_TEMPLATE_USE;
    if (containsItself || m_HasRunAway) {
        // Stays set, so every later template use in this builder fails at once. Otherwise a
        // template that uses itself twice would carry on with the siblings at each level, up to
        // 2^16 = 65536 uses at the deepest.
        m_HasRunAway = true;
        throw std::invalid_argument(fmt::format("the template \"{}\" contains itself", path));
    }
    Document& document = Open(path, user, depth);
    if (document.root->tag != "object") {
        throw std::invalid_argument(fmt::format("\"{}\" is no template: its root is not <object>", path));
    }
    document.scope = {&object};
    // Applies the whole template, child objects included, before ApplyOwn goes on to the user's
    // attributes. These therefore win, and so does a user's name over the one set below.
    Apply(object, *document.root, document);
    if (document.root->FindAttribute("name") == nullptr) {
        object.m_Name = path.substr(path.rfind('/') + 1);
    }
}

void TreeBuilder::Apply(SceneObject& object, const XmlElement& element, const Document& document) {
    const size_t inheritedChildren = ApplyOwn(object, element, document);
    for (const XmlElement& child : element.children) {
        if (IsObject(child)) {
            Attempt(document.file, child.line,
                    [&] { Apply(ChildFor(object, child, inheritedChildren), child, document); });
        }
    }
}

size_t TreeBuilder::ApplyOwn(SceneObject& object, const XmlElement& element, const Document& document) {
    // Must come first: what follows changes the objects and components that the template has made.
    if (const std::string* path = element.FindAttribute("template")) {
        ApplyTemplate(object, *path, &element, document.depth + 1);
    }
    for (const XmlElement::Attribute& attribute : element.attributes) {
        Attempt(document.file, element.line, [&] { ApplyAttribute(object, attribute); });
    }
    // Counted after the template and before this element adds anything, so only what was inherited
    // can be matched. Two equal component tags in an object without a template thus make two
    // components.
    const size_t inheritedChildren = object.m_Children.size();
    const size_t inheritedComponents = object.m_Components.size();
    for (const XmlElement& child : element.children) {
        if (!IsObject(child)) {
            Attempt(document.file, child.line, [&] {
                Component& component = ComponentFor(object, child, inheritedComponents);
                // The template's elements were noted earlier, so the user's element comes last and
                // is read over them.
                m_Readings[&component].push_back({&child, &document});
            });
        }
    }
    return inheritedChildren;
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
        // Marks the layer as explicit, or FinishOwn would replace it with the parent's.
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
    // An inherited child of the same name is extended rather than doubled, and the first match
    // wins. An element with its own template makes a new child, as does one that only shares its
    // name with a sibling from the same element.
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
    // Views the vector directly, so it must not be used after the emplace_back below, which may
    // move the storage.
    const auto inherited = std::span(object.m_Components).first(inheritedCount);
    const std::type_info* type =
        inherited.empty() ? nullptr : types.Find(replaced != nullptr ? *replaced : element.tag);
    const auto existing = std::ranges::find_if(inherited, [&](const std::unique_ptr<Component>& candidate) {
        const Component& component = *candidate;
        // Compares exact types: an inherited component of a derived class does not match its
        // base's name.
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
    // The replacement takes over the noted elements, so the template's fields are read into it
    // before the user's. The old key has to go before the old component is destroyed by the
    // assignment below, which also keeps its position in the list.
    m_Readings[component.get()] = std::move(m_Readings.extract(existing->get()).mapped());
    *existing = std::move(component);
    return **existing;
}

void TreeBuilder::FinishOwn(SceneObject& object) {
    if (object.m_Parent != nullptr && !m_HasOwnLayer.contains(&object)) {
        object.m_Layer = object.m_Parent->m_Layer;
    }
    for (const auto& component : object.m_Components) {
        ReadFields(*component);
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
        // Checked once, after the last element, because the values may be spread over a template
        // and its users.
        if (&reading == &readings.back()) {
            fields.CheckRequired(source);
            Attempt(document.file, reading.element->line, [&] { component.CheckFields(); });
        }
    }
}

SceneObject& TreeBuilder::PlaceCopy(const SceneObject& original, SceneObject* parent) {
    CopyMap map;
    std::unique_ptr<SceneObject> copy = CopyStructure(original, map);
    // Needs the finished map, since a field may refer to an object or component that is copied
    // later than its own.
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
        // Made in the original's order, because CopyFields pairs components and children by index
        // alone.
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
