#pragma once

#include "core/values/boxed.h"
#include "engine/base/event.h"

class EventTreeNode;
struct XmlElement;

enum class TreeTraversalDirection { TopDown, BottomUp };
enum class TreeTraversalType { DepthFirst, BreadthFirst };

/// The children of one node, which it owns.
class EventTreeNodeList {
public:
    explicit EventTreeNodeList(EventTreeNode& parent) : m_Parent(parent) {}

    EventTreeNode& Parent() const { return m_Parent; }
    int Count() const { return static_cast<int>(m_Nodes.size()); }
    /// Null outside the list.
    EventTreeNode* At(int index) const;
    /// -1 when it is not in the list.
    int IndexOf(const EventTreeNode& node) const;
    std::string ToString() const;

    EventTreeNode& Add(std::unique_ptr<EventTreeNode> node);
    /// Null when it is not in the list.
    std::unique_ptr<EventTreeNode> Remove(const EventTreeNode& node);

private:
    EventTreeNode& m_Parent;
    std::vector<std::unique_ptr<EventTreeNode>> m_Nodes;
};

/// One event of a script: a call to a listener, and the events below it.
class EventTreeNode : public Referable {
public:
    EventTreeNode() = default;
    EventTreeNode(const EventTreeNode&) = delete;
    EventTreeNode& operator=(const EventTreeNode&) = delete;

    /// Reads an <Event> element and all below it. Throws for a number that does not read.
    void Read(const XmlElement* element);

    EventTreeNode* Parent() const { return m_Parent; }
    /// Moves it to the end of another node's children. A root is given a parent with `Children().Add`.
    void SetParent(EventTreeNode& parent);
    EventTreeNodeList& Children() { return m_Children; }
    EventTreeNode& Root();
    int Depth() const;
    /// The sibling that many places on; null when there is none.
    EventTreeNode* Sibling(int offset) const;
    std::string ToString() const;

    bool IsDisposed() const { return m_IsDisposed; }
    /// Disposes the children too. Throws when it is already disposed.
    void Dispose();

    std::string m_ComponentName;
    std::string m_FunctionName;
    LooseList m_Parameters;
    bool m_IsBlocking = false;

    TreeTraversalDirection DisposeTraversalDirection = TreeTraversalDirection::BottomUp;
    TreeTraversalType DisposeTraversalType = TreeTraversalType::DepthFirst;
    Event<EventTreeNode&> Disposing;

private:
    friend class EventTreeNodeList;

    void DisposeChildren();

    Ref<EventTreeNode> m_Parent;
    EventTreeNodeList m_Children{*this};
    bool m_IsDisposed = false;
};
