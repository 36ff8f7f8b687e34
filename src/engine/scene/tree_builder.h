#pragma once

#include "engine/base/xml_element.h"
#include "engine/scene/component.h"
#include "engine/scene/field_source.h"
#include "engine/scene/work_budget.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

/// Makes inert object trees, from content or as copies. It first builds the whole tree and only then reads the
/// fields, so that a reference may point anywhere in it. A fault is logged, and costs only the element that has it.
class TreeBuilder {
public:
    using Trees = std::vector<std::unique_ptr<SceneObject>>;
    class SceneReader;

    static std::optional<Trees> ReadScene(AssetLibrary& library, std::string_view path);
    /// The tree is put in place before its fields are read, so that templates may refer to one another.
    static void ReadTemplate(AssetLibrary& library, std::string_view path, std::unique_ptr<SceneObject>& place);
    /// Under the parent, or at the top of the active scene. No hook runs.
    static SceneObject& PlaceCopy(const SceneObject& original, SceneObject* parent);

private:
    /// One use of one file.
    struct Document {
        std::string file;
        std::shared_ptr<const XmlElement> root;
        std::vector<SceneObject*> scope;
        int depth = 0;
    };

    struct Reading {
        const XmlElement* element;
        const Document* document;
    };

    explicit TreeBuilder(AssetLibrary& library) : m_Library(library) {}

    Document& Open(std::string_view path, const XmlElement* user, int depth);
    void ApplyTemplate(SceneObject& object, std::string_view path, const XmlElement* user, int depth);
    void Apply(SceneObject& object, const XmlElement& element, const Document& document);
    /// All of the element but its child objects. Gives how many children the object had before.
    size_t ApplyOwn(SceneObject& object, const XmlElement& element, const Document& document);
    void ApplyAttribute(SceneObject& object, const XmlElement::Attribute& attribute);
    static SceneObject& ChildFor(SceneObject& parent, const XmlElement& element, size_t inheritedCount);
    Component& ComponentFor(SceneObject& object, const XmlElement& element, size_t inheritedCount);
    /// The object's own fields, not its children's.
    void FinishOwn(SceneObject& object);
    void ReadFields(Component& component);
    static std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CopyMap& map);
    static void CopyFields(const SceneObject& original, SceneObject& copy, const CopyMap& map);

    AssetLibrary& m_Library;
    std::deque<Document> m_Documents;
    std::unordered_map<const Component*, std::vector<Reading>> m_Readings;
    std::unordered_set<const SceneObject*> m_HasOwnLayer;
    bool m_HasRunAway = false;
};

/// A scene or a template read a few objects at a time, in the order that reading it at once would take, so that a
/// large one need not hold a frame for long. What it has read stays inert until the trees are taken.
class TreeBuilder::SceneReader {
public:
    /// Reads a scene.
    SceneReader(AssetLibrary& library, std::string_view path);
    /// Reads a template into `place`, which gets the tree before its fields are read, as `ReadTemplate` does.
    SceneReader(AssetLibrary& library, std::string_view path, std::unique_ptr<SceneObject>& place);

    /// Reads on, an object at least, while the budget lasts. True once all has been read.
    bool ReadWithin(WorkBudget budget);
    /// Once all has been read: the trees, or nothing when the file could not be read.
    std::optional<Trees> TakeTrees();

private:
    struct Pending {
        /// Null at the top of the scene.
        SceneObject* parent = nullptr;
        const XmlElement* element = nullptr;
        size_t inheritedCount = 0;
    };

    [[nodiscard]] bool IsDone() const { return m_ToApply.empty() && m_IsFinishing && m_ToFinish.empty(); }
    void Step();
    void ApplyNext();
    void PushChildren(SceneObject* parent, const XmlElement& element, size_t inheritedCount);

    TreeBuilder m_Builder;
    Document* m_Document = nullptr;
    std::vector<Pending> m_ToApply;
    std::vector<SceneObject*> m_ToFinish;
    Trees m_Roots;
    std::unique_ptr<SceneObject>* m_Place = nullptr;
    bool m_IsFinishing = false;
    bool m_WasRead = false;
};
