#pragma once

#include "engine/base/ref.h"
#include "engine/scene/transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Scene;

/// A node of the scene tree; it owns its components and children. The objects of a template are inert: they belong to
/// no scene, are never active, and no hook of theirs is called. The templates here are defined in component.h.
class SceneObject final : public Referable {
public:
    /// A new, active object under the parent, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the top of its scene down, joined by "/".
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    [[nodiscard]] int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    [[nodiscard]] Transform& GetTransform() const { return m_Transform; }

    [[nodiscard]] bool IsActiveSelf() const { return m_IsActiveSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Null for a template.
    [[nodiscard]] Scene* GetScene() const;
    [[nodiscard]] SceneObject* Parent() const { return m_Parent; }
    [[nodiscard]] SceneObject& Root();
    /// True for the object itself too.
    [[nodiscard]] bool IsWithin(const SceneObject& ancestor) const;
    /// With no parent it goes to the top of the active scene, or stays among the kept objects.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// Moves the object's whole tree to where no scene load destroys it.
    void KeepAcrossLoads();

    [[nodiscard]] int ChildCount() const { return static_cast<int>(m_Children.size()); }
    [[nodiscard]] SceneObject& Child(int index) const { return *m_Children.at(index); }
    /// A copy of the list, so that the walk may change the tree.
    [[nodiscard]] std::vector<SceneObject*> Children() const;
    /// The object itself and all below it, depth first.
    [[nodiscard]] std::vector<SceneObject*> Subtree();
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// By a path of names such as "Body/Arm" or "../Lid", active or not.
    [[nodiscard]] SceneObject* FindChild(std::string_view path) const;
    /// The first of that name at any depth, active or not.
    [[nodiscard]] SceneObject* FindDescendant(std::string_view name) const;

    template <class T>
    T& AddComponent();
    /// For one that the TypeRegistry made.
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing != nullptr ? *existing : AddComponent<T>();
    }

    // T may be an interface. Searches go depth first, and always start with the object itself.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    template <class T = Component>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        return OfType<T>(CollectComponents(eSearch::SELF, true));
    }

    template <class T = Component>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return OfType<T>(CollectComponents(eSearch::DOWN, includeInactive));
    }

    /// Whether a component of this object or of its children passes the test, searched in the same order as
    /// `GetComponentsInChildren` but without gathering them: it stops at the first that passes.
    [[nodiscard]] bool AnyComponentInChildren(const std::function<bool(Component*)>& test,
                                              bool includeInactive = false) const;

    template <class T = Component>
    [[nodiscard]] std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        return OfType<T>(CollectComponents(eSearch::UP, includeInactive));
    }

    /// Calls the described method on each component that has it. False when none has.
    bool SendMessage(std::string_view method, std::string_view argument = {});

    /// The component of a copy of this object that stands for one of this object's.
    [[nodiscard]] Component& CounterpartOf(const Component& original, const SceneObject& copy) const;

    template <class T>
    static std::vector<T*> OfType(const std::vector<Component*>& components) {
        std::vector<T*> matches;
        for (Component* component : components) {
            if (auto* match = dynamic_cast<T*>(component)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

private:
    friend class Lifecycle;
    friend class SceneStack;
    friend class Transform;
    friend class TreeBuilder;

    enum class eSearch { SELF, DOWN, UP };
    using ComponentTest = bool (*)(Component*);

    template <class T>
    static bool IsA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }

    explicit SceneObject(std::string name);
    [[nodiscard]] Component* FindComponent(ComponentTest test, eSearch search, bool includeInactive) const;
    [[nodiscard]] std::vector<Component*> CollectComponents(eSearch search, bool includeInactive) const;
    template <class Visitor>
    bool VisitComponents(eSearch search, bool includeInactive, const Visitor& visit) const;
    [[nodiscard]] std::vector<std::unique_ptr<SceneObject>>* Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    /// Under the parent, or with none at the top of the scene. No hook runs.
    static SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene);
    void MarkTreeDestroyed();

    std::string m_Name;
    std::string m_Tag;
    mutable Transform m_Transform;
    SceneObject* m_Parent = nullptr;
    /// Set on the objects at the top only.
    Scene* m_Scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsDying = false;
};

/// A live copy of a template or a live object, named + "(Clone)", with the original's local pose. Only described
/// fields are copied; references into the original point into the copy.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation = {},
                         SceneObject* parent = nullptr);

/// At the end of the frame. Null, and what is already destroyed, are passed over.
void Destroy(SceneObject* object);
void DestroyAfter(SceneObject* object, float seconds);
/// The hooks run within the call; the memory stays until the frame is over.
void DestroyNow(SceneObject* object);
