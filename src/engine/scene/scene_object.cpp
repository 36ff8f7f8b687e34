/*
 * Builds and changes the tree of scene objects and answers searches over it. A placed object is
 * owned by one list, its parent's children or its scene's roots: Siblings finds that list, Detach
 * takes the object out and Place appends it to a new one. Place runs no hooks, so creating,
 * copying and reparenting finish their changes first and then call Lifecycle::RefreshActivity. The
 * scene pointer is set on top objects alone, and a tree whose top has none is a template.
 * Component searches share one walk, VisitComponents.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/tree_builder.h"

#include <stdexcept>

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object =
        Place(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent, Scenes::Active());
    // Until this call the object is in the tree but not active, since m_IsActiveInHierarchy starts
    // out false.
    Lifecycle::Current().RefreshActivity({&object});
    return object;
}

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)), m_Transform(*this) {}

// Defined here because the header only declares Component, and destroying m_Components needs the
// full type.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return m_Parent != nullptr ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT) {
        throw std::out_of_range("There is no layer " + std::to_string(layer));
    }
    m_Layer = layer;
}

// A bad layer throws at the object itself, which comes first in the subtree, so no layer has
// changed by then.
void SceneObject::SetLayerRecursively(int layer) {
    for (SceneObject* object : Subtree()) {
        object->SetLayer(layer);
    }
}

void SceneObject::SetActive(bool isActive) {
    // The flag is stored before the refresh, and setting the value it already has does nothing.
    if (std::exchange(m_IsActiveSelf, isActive) != isActive) {
        Lifecycle::Current().RefreshActivity({this});
    }
}

Scene* SceneObject::GetScene() const {
    return m_Parent != nullptr ? m_Parent->GetScene() : m_Scene;
}

SceneObject& SceneObject::Root() {
    return m_Parent != nullptr ? m_Parent->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent != nullptr && m_Parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // A top object given no parent counts as unchanged, so it stays in its own scene even when
    // another one is active.
    if (parent == m_Parent || m_IsDying || !IsAlive()) {
        return;
    }
    // Templates stay out of live trees, and a parent from within this object's own tree would make
    // a cycle. IsWithin is true for the object itself, so that is refused too.
    if (GetScene() == nullptr || (parent != nullptr && (parent->GetScene() == nullptr || parent->IsWithin(*this)))) {
        throw std::logic_error(Path() + " cannot be moved under " + (parent != nullptr ? parent->Path() : "a scene"));
    }
    // Read before the move, because the world pose depends on the old parent.
    const Vector3 position = m_Transform.Position();
    const Quaternion rotation = m_Transform.Rotation();
    const Vector3 scale = m_Transform.WorldScale();
    Scene& kept = SceneStack::Current().Kept();
    Scene& scene = GetScene() == &kept ? kept : Scenes::Active();
    Place(Detach(), parent, scene);
    if (keepWorldPose) {
        m_Transform.SetPosition(position);
        m_Transform.SetRotation(rotation);
        const Vector3 outer = parent != nullptr ? parent->m_Transform.WorldScale() : Vector3(1);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the division has no usable result, so mix picks the present local
        // scale there.
        m_Transform.SetLocalScale(glm::mix(scale / outer, m_Transform.LocalScale(), glm::equal(outer, Vector3())));
    }
    Lifecycle::Current().RefreshActivity({this});
}

void SceneObject::KeepAcrossLoads() {
    Scene& kept = SceneStack::Current().Kept();
    if (GetScene() != nullptr && GetScene() != &kept) {
        // The topmost ancestor moves and the rest follows, since the objects below find their
        // scene through it. It stays a top object, so its activity needs no refresh.
        Place(Root().Detach(), nullptr, kept);
    }
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children(m_Children.size());
    std::ranges::transform(m_Children, children.begin(), &std::unique_ptr<SceneObject>::get);
    return children;
}

std::vector<SceneObject*> SceneObject::Subtree() {
    std::vector<SceneObject*> objects;
    std::vector<SceneObject*> pending{this};
    while (!pending.empty()) {
        objects.push_back(pending.back());
        pending.pop_back();
        const auto& children = objects.back()->m_Children;
        // Children are pushed last to first, so the first is popped next. For A with children B
        // and C, and D under B, the result is A, B, D, C.
        std::transform(children.rbegin(), children.rend(), std::back_inserter(pending),
                       [](const auto& child) { return child.get(); });
    }
    return objects;
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    if (siblings == nullptr) {
        return 0;
    }
    return static_cast<int>(std::ranges::find(*siblings, this, &std::unique_ptr<SceneObject>::get) - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // The list is looked up before the object leaves it, and the index is clamped to the size
    // without the object. Of three siblings, index 5 becomes 2, which is the last place.
    if (auto* siblings = Siblings()) {
        std::unique_ptr<SceneObject> self = Detach();
        siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), std::move(self));
    }
}

// Takes one name off the path and lets the object it leads to resolve the rest. "../Lid" goes to
// the parent and then looks for "Lid"; an empty part, as in "Body/", stays where it is. The first
// child of a name is the one followed, with no second try at a namesake. Going above the top gives
// null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    SceneObject* next = nullptr;
    if (name.empty() || name == ".") {
        next = &m_Transform.Owner();
    } else if (name == "..") {
        next = m_Parent;
    } else if (const auto child = std::ranges::find(m_Children, name, &SceneObject::m_Name);
               child != m_Children.end()) {
        next = child->get();
    }
    return next != nullptr && slash != std::string_view::npos ? next->FindChild(path.substr(slash + 1)) : next;
}

// Checks a child's own name, then everything below it, before the next child. The object itself is
// not considered.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (SceneObject* found = child->m_Name == name ? child.get() : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component || !IsAlive()) {
        throw std::logic_error(Path() +
                               (component ? " is destroyed and takes no component" : " was given no component"));
    }
    component->m_Owner = this;
    // The reference is to the component and not to its place in the list, so it stays good if the
    // list grows later.
    Component& added = *m_Components.emplace_back(std::move(component));
    Lifecycle::Current().Welcome(added);
    return added;
}

bool SceneObject::SendMessage(std::string_view method, std::string_view argument) {
    bool wasReceived = false;
    // Walks a copy of the list, because a called method may add components. One that an earlier
    // call destroyed is skipped, and a receiver does not stop the others from being called.
    for (Component* component : GetComponents()) {
        wasReceived |= component->IsAlive() && component->CallMethod(method, argument);
    }
    return wasReceived;
}

Component& SceneObject::CounterpartOf(const Component& original, const SceneObject& copy) const {
    // Creation hooks may have changed the copy's list, so go by class and not by place.
    const auto isSameClass = [&](const Component* other) { return typeid(*other) == typeid(original); };
    const std::vector<Component*> own = GetComponents();
    // Counts the components of the same class before the original. For the second of two, this is
    // 1: the first match in the copy brings it to 0 and the next one is returned.
    auto earlier = std::count_if(own.begin(), std::ranges::find(own, &original), isSameClass);
    for (Component* component : copy.GetComponents()) {
        if (isSameClass(component) && earlier-- == 0) {
            return *component;
        }
    }
    throw std::logic_error("The copy of " + Path() + " destroyed its " + original.ClassName());
}

// Visits the object's own components even when it is inactive, then goes on down or up until the
// visitor returns true. It walks the lists themselves, so a visitor must not add or remove
// components or children.
template <class Visitor>
bool SceneObject::VisitComponents(eSearch search, bool includeInactive, const Visitor& visit) const {
    if (std::ranges::any_of(m_Components, [&](const auto& component) { return visit(component.get()); })) {
        return true;
    }
    if (search == eSearch::DOWN) {
        return std::ranges::any_of(m_Children, [&](const auto& child) {
            // Objects of a template are never active in the hierarchy, so there the child's own
            // flag decides. In a scene, an inactive object's children do not count either.
            const bool counts = includeInactive || (child->m_IsActiveSelf && (m_IsActiveInHierarchy || !GetScene()));
            return counts && child->VisitComponents(search, includeInactive, visit);
        });
    }
    const SceneObject* above = search == eSearch::UP ? m_Parent : nullptr;
    // Skips inactive ancestors up to the nearest active one. In a template nothing is skipped.
    while (above != nullptr && !includeInactive && !above->m_IsActiveInHierarchy && GetScene() != nullptr) {
        above = above->m_Parent;
    }
    return above != nullptr && above->VisitComponents(search, includeInactive, visit);
}

Component* SceneObject::FindComponent(ComponentTest test, eSearch search, bool includeInactive) const {
    Component* found = nullptr;
    VisitComponents(search, includeInactive, [&](Component* component) {
        found = test(component) ? component : nullptr;
        return found != nullptr;
    });
    return found;
}

bool SceneObject::AnyComponentInChildren(const std::function<bool(Component*)>& test, bool includeInactive) const {
    return VisitComponents(eSearch::DOWN, includeInactive, test);
}

std::vector<Component*> SceneObject::CollectComponents(eSearch search, bool includeInactive) const {
    std::vector<Component*> components;
    // Returning false keeps the walk going to its end.
    VisitComponents(search, includeInactive, [&](Component* component) {
        components.push_back(component);
        return false;
    });
    return components;
}

std::vector<std::unique_ptr<SceneObject>>* SceneObject::Siblings() const {
    if (m_Parent != nullptr) {
        return &m_Parent->m_Children;
    }
    return m_Scene != nullptr ? &m_Scene->m_Roots : nullptr;
}

// Needs an object that is in a list, so callers rule out the top of a template first. The parent
// and scene pointers are left as they were until Place sets them.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = *Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

SceneObject& SceneObject::Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene) {
    if (parent != nullptr && !parent->IsAlive()) {
        throw std::logic_error(object->m_Name + " cannot be put under the destroyed " + parent->m_Name);
    }
    // Both pointers must be set before Siblings is called, as it picks the new list by them.
    object->m_Parent = parent;
    object->m_Scene = parent != nullptr ? nullptr : &scene;
    object->m_Transform.Invalidate();
    auto& siblings = *object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void SceneObject::MarkTreeDestroyed() {
    for (SceneObject* object : Subtree()) {
        object->m_IsActiveInHierarchy = false;
        object->MarkDestroyed();
        // The transform is a member and not one of the components, so it is marked along with its
        // object.
        object->m_Transform.MarkDestroyed();
    }
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = TreeBuilder::PlaceCopy(original, parent);
    Lifecycle::Current().RefreshActivity({&copy});
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                         SceneObject* parent) {
    SceneObject& copy = TreeBuilder::PlaceCopy(original, parent);
    // The pose is set before the refresh, so that creation hooks already find the copy in its
    // final place.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    Lifecycle::Current().RefreshActivity({&copy});
    return copy;
}

void Destroy(SceneObject* object) {
    Lifecycle::Current().DestroyAtFrameEnd(object);
}

void DestroyAfter(SceneObject* object, float seconds) {
    Lifecycle::Current().DestroyAtFrameEnd(object, seconds);
}

void DestroyNow(SceneObject* object) {
    if (object != nullptr) {
        Lifecycle::Current().DestroyNow({object});
    }
}
