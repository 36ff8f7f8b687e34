#pragma once

#include "core/scripts/event_tree_node.h"
#include "core/scripts/named_methods.h"
#include "core/singletons/singleton.h"

#include <map>

/// Walks an event script. Moving to an event calls its listener, then goes on depth first until a blocking event or
/// the end. An event whose listener is not registered is passed over.
class ScriptManager : public Singleton<ScriptManager> {
public:
    ~ScriptManager() override;

    /// Replaces the earlier script with the one at `m_EventScript`, and runs nothing.
    void LoadEventScript();

    void RegisterListener(const std::string& listenerKey, INamedMethods* listenerObj);
    void UnregisterListener(const std::string& listenerKey);

    // Each tells whether it moved.
    bool MoveTo(EventTreeNode* node);
    bool MoveToRoot();
    bool MoveDown() { return MoveDownAt(0); }
    bool MoveDownAt(int childIndex);
    bool MoveDownAtRandomInChildren();
    bool MoveUp();
    bool MoveToNext();
    bool MoveToPrevious();
    /// To the next sibling of the nearest ancestor that has one, starting with the current event.
    bool MoveToNextLateral();
    /// Goes on after the current event.
    void LoadNextEvent();

    bool HasNextLateral() const;
    EventTreeNode* getCurrentEventNode() const { return m_Current; }
    /// Restores a bookmark, and runs nothing.
    void SetCurrentEventNode(EventTreeNode* node) { m_Current = node; }
    static EventTreeNode* GetChildNodeFromEventNode(int childIndex, EventTreeNode* node);

    /// A resource path.
    std::string m_EventScript;

private:
    void DisposeTree();
    /// Whether the script waits at the current event.
    bool CallListener();
    EventTreeNode* ClimbToNextSibling();
    EventTreeNode* FindNextEvent();

    std::unique_ptr<EventTreeNode> m_Root;
    Ref<EventTreeNode> m_Current;
    std::map<std::string, Ref<INamedMethods>> m_Listeners;
};
