#pragma once

#include "engine/base/xml_element.h"
#include "engine/scene/component.h"
#include "engine/scene/field_source.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

/// Makes inert object trees, from content or as copies. It first builds the whole tree and only then reads the
/// fields, so that a reference may point anywhere in it. A fault is logged, and costs only the element that has it.
class TreeBuilder {
public:
    static std::optional<std::vector<std::unique_ptr<SceneObject>>> ReadScene(AssetLibrary& library,
                                                                              std::string_view path);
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
    void ApplyAttribute(SceneObject& object, const XmlElement::Attribute& attribute);
    static SceneObject& ChildFor(SceneObject& parent, const XmlElement& element, size_t inheritedCount);
    Component& ComponentFor(SceneObject& object, const XmlElement& element, size_t inheritedCount);
    void Finish(SceneObject& object);
    void ReadFields(Component& component);
    static std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CopyMap& map);
    static void CopyFields(const SceneObject& original, SceneObject& copy, const CopyMap& map);

    AssetLibrary& m_Library;
    std::deque<Document> m_Documents;
    std::unordered_map<const Component*, std::vector<Reading>> m_Readings;
    std::unordered_set<const SceneObject*> m_HasOwnLayer;
    bool m_HasRunAway = false;
};
