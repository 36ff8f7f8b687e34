/*
 * Builds a tree of events from XML, lets nodes change places and takes the tree apart. Each list
 * owns its nodes, while a node merely refers back to its parent; Add and Remove keep the two sides
 * in step. Reading works downwards, adding each child before filling it in. Disposal raises
 * Disposing on the nodes and then frees the children.
 */
#include "core/scripts/event_tree_node.h"

#include "core/text/invariant.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/xml_element.h"

#include <algorithm>

namespace {

// Searches depth first in document order and returns the first match. The element itself is not
// tested.
const XmlElement* FindInSubtree(const XmlElement& element, std::string_view tag) {
    for (const XmlElement& child : element.children) {
        if (const XmlElement* found = child.tag == tag ? &child : FindInSubtree(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

std::string TextOf(const XmlElement& event, std::string_view tag) {
    const XmlElement* found = FindInSubtree(event, tag);
    return found ? found->text : std::string();
}

bool IsYes(std::string_view text) {
    return Strings::EqualsIgnoringCase(text, "true") || Strings::EqualsIgnoringCase(text, "yes");
}

// Keeps document order, since arguments are matched to a method's parameters by position: an Int
// of 5 and a String of "hi" give a list of two. Tags of other types add nothing, which shortens
// the list.
void ReadParameters(const XmlElement& element, LooseList& parameters) {
    for (const XmlElement& parameter : element.children) {
        const std::string type = Strings::ToLower(parameter.tag);
        if (type == "int") {
            parameters.emplace_back(Invariant::ParseInt(parameter.text));
        } else if (type == "float") {
            parameters.emplace_back(Invariant::ParseFloat(parameter.text));
        } else if (type == "bool") {
            parameters.emplace_back(IsYes(parameter.text));
        } else if (type == "string") {
            parameters.emplace_back(parameter.text);
        }
    }
}

} // namespace

// Callers count on null for an index such as -1 or Count(): it ends the sibling search and the
// removal loop in DisposeChildren.
EventTreeNode* EventTreeNodeList::At(int index) const {
    return index >= 0 && index < Count() ? m_Nodes[index].get() : nullptr;
}

int EventTreeNodeList::IndexOf(const EventTreeNode& node) const {
    const auto found = std::ranges::find(m_Nodes, &node, &std::unique_ptr<EventTreeNode>::get);
    return found == m_Nodes.end() ? -1 : static_cast<int>(found - m_Nodes.begin());
}

std::string EventTreeNodeList::ToString() const {
    return fmt::format("Count={}", Count());
}

EventTreeNode& EventTreeNodeList::Add(std::unique_ptr<EventTreeNode> node) {
    node->m_Parent = m_Parent;
    // The nodes live on the heap, so this reference stays valid when the vector grows.
    return *m_Nodes.emplace_back(std::move(node));
}

// Hands ownership to the caller; a caller that drops the result destroys the node.
std::unique_ptr<EventTreeNode> EventTreeNodeList::Remove(const EventTreeNode& node) {
    const int index = IndexOf(node);
    if (index < 0) {
        return nullptr;
    }
    std::unique_ptr<EventTreeNode> removed = std::move(m_Nodes[index]);
    m_Nodes.erase(m_Nodes.begin() + index);
    removed->m_Parent = nullptr;
    return removed;
}

void EventTreeNode::Read(const XmlElement* element) {
    // Cleared even when the element is refused. Children are not cleared, so reading twice into
    // one node appends to them.
    m_Parameters.clear();
    if (!element || element->tag != "Event") {
        Log::Write(eLogLevel::Error, element ? "Node is not an Event!" : "Node is null!");
        return;
    }
    m_ComponentName = TextOf(*element, "Component");
    m_FunctionName = TextOf(*element, "Function");
    m_IsBlocking = IsYes(TextOf(*element, "Blocking"));
    if (const XmlElement* parameters = element->FindChild("Parameters")) {
        ReadParameters(*parameters, m_Parameters);
    }
    if (const XmlElement* childNodes = element->FindChild("ChildNodes")) {
        for (const XmlElement& child : childNodes->children) {
            // A child that is not an Event is logged but keeps its place in the list as a node
            // that was not filled in.
            m_Children.Add(std::make_unique<EventTreeNode>()).Read(&child);
        }
    }
}

void EventTreeNode::SetParent(EventTreeNode& parent) {
    if (!m_Parent) {
        throw std::logic_error("A root is owned by whoever made it, and cannot move itself.");
    }
    // Starts at the new parent itself, so a node cannot become its own parent either. This has to
    // come before the move, or a branch could end up owning itself, cut off from the root.
    for (const EventTreeNode* ancestor = &parent; ancestor; ancestor = ancestor->Parent()) {
        if (ancestor == this) {
            throw std::invalid_argument("A node cannot go below itself.");
        }
    }
    // A node already under this parent keeps its place.
    if (m_Parent != &parent) {
        parent.m_Children.Add(m_Parent->m_Children.Remove(*this));
    }
}

EventTreeNode& EventTreeNode::Root() {
    return m_Parent ? m_Parent->Root() : *this;
}

int EventTreeNode::Depth() const {
    return m_Parent ? m_Parent->Depth() + 1 : 0;
}

EventTreeNode* EventTreeNode::Sibling(int offset) const {
    // For the first child, an offset of -1 gives index -1, hence null.
    return m_Parent ? m_Parent->m_Children.At(m_Parent->m_Children.IndexOf(*this) + offset) : nullptr;
}

std::string EventTreeNode::ToString() const {
    return fmt::format("[{}.{}] Depth={}, Children={}{}", m_ComponentName, m_FunctionName, Depth(), m_Children.Count(),
                       m_Parent ? "" : " (Root)");
}

void EventTreeNode::Dispose() {
    if (m_IsDisposed) {
        throw std::logic_error("This EventTreeNode has been disposed.");
    }
    // Handlers of Disposing find no parameters. Bottom up, the children are already freed when
    // this node's handlers run; top down, they are still there.
    m_Parameters.clear();
    if (DisposeTraversalDirection == TreeTraversalDirection::BottomUp) {
        DisposeChildren();
        Disposing.Raise(*this);
    } else {
        Disposing.Raise(*this);
        DisposeChildren();
    }
    m_Parent = nullptr;
    m_IsDisposed = true;
}

void EventTreeNode::DisposeChildren() {
    // The count is read again on each pass, as a handler may change the list. Children already
    // disposed are skipped, because a second Dispose throws.
    for (int index = 0; index < m_Children.Count(); ++index) {
        if (EventTreeNode* child = m_Children.At(index); !child->IsDisposed()) {
            child->Dispose();
        }
    }
    // Nodes are freed after all have been disposed, so a handler can still reach the siblings.
    while (const EventTreeNode* last = m_Children.At(m_Children.Count() - 1)) {
        m_Children.Remove(*last);
    }
}
