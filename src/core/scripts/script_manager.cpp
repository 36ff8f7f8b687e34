/*
 * Loads an event script and walks through it, calling the registered listener that each event
 * names. The Move methods pick a node and hand it to MoveTo, which runs events until one blocks or
 * none follows. All of them share m_Current, the place in the script, and LoadNextEvent resumes
 * from there after a blocking event.
 */
#include "core/scripts/script_manager.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"

ScriptManager::~ScriptManager() {
    // Disposing runs handlers that may throw, and an exception that leaves a destructor ends the
    // program.
    Guarded("Disposing the event script", [this] { DisposeTree(); });
}

void ScriptManager::LoadEventScript() {
    DisposeTree();
    // The new root exists even when the asset is missing; it then stays an empty event.
    m_Root = std::make_unique<EventTreeNode>();
    m_Current = m_Root.get();
    if (const auto script = Assets::Load<TextAsset>(m_EventScript)) {
        m_Root->Read(script->ParseXml().FindChild("Event"));
    }
}

void ScriptManager::RegisterListener(const std::string& listenerKey, INamedMethods* listenerObj) {
    m_Listeners[listenerKey] = listenerObj;
}

void ScriptManager::UnregisterListener(const std::string& listenerKey) {
    m_Listeners.erase(listenerKey);
}

bool ScriptManager::MoveTo(EventTreeNode* node) {
    EventTreeNode* next = node;
    while (next) {
        m_Current = next;
        // With root A and children B (blocking) and C, MoveToRoot calls A and B and stops;
        // LoadNextEvent then calls C. The search starts from m_Current, so a listener that changes
        // it changes where the walk goes on.
        next = CallListener() ? nullptr : FindNextEvent();
    }
    // The node may be freed by now, so its pointer is merely compared.
    return node != nullptr;
}

bool ScriptManager::MoveToRoot() {
    return MoveTo(m_Root.get());
}

bool ScriptManager::MoveDownAt(int childIndex) {
    return MoveTo(GetChildNodeFromEventNode(childIndex, m_Current));
}

bool ScriptManager::MoveDownAtRandomInChildren() {
    return m_Current && MoveDownAt(Random::Range(0, m_Current->Children().Count()));
}

bool ScriptManager::MoveUp() {
    // The parent's listener is called again, and unless it blocks, the walk goes back down to the
    // first child.
    return m_Current && MoveTo(m_Current->Parent());
}

bool ScriptManager::MoveToNext() {
    return m_Current && MoveTo(m_Current->Sibling(1));
}

bool ScriptManager::MoveToPrevious() {
    return m_Current && MoveTo(m_Current->Sibling(-1));
}

bool ScriptManager::MoveToNextLateral() {
    return m_Current && MoveTo(ClimbToNextSibling());
}

void ScriptManager::LoadNextEvent() {
    MoveTo(FindNextEvent());
}

bool ScriptManager::HasNextLateral() const {
    return m_Current && m_Current->Sibling(1);
}

EventTreeNode* ScriptManager::GetChildNodeFromEventNode(int childIndex, EventTreeNode* node) {
    return node ? node->Children().At(childIndex) : nullptr;
}

void ScriptManager::DisposeTree() {
    // Moved out first, so m_Root is already null while the Disposing handlers run.
    if (const std::unique_ptr<EventTreeNode> root = std::move(m_Root); root && !root->IsDisposed()) {
        root->Dispose();
    }
}

bool ScriptManager::CallListener() {
    const auto listener = m_Listeners.find(m_Current->m_ComponentName);
    if (listener == m_Listeners.end() || !listener->second) {
        return false;
    }
    // The table must outlive the call, since the method found points into it.
    const MethodTable methods = listener->second->Methods();
    const MethodTable::Method* method = methods.Find(m_Current->m_FunctionName);
    if (!method) {
        throw std::invalid_argument("The listener has no such function: " + m_Current->ToString());
    }
    // The listener may load another script, which frees this event.
    const bool isBlocking = m_Current->m_IsBlocking;
    method->call(LooseList(m_Current->m_Parameters));
    return isBlocking;
}

EventTreeNode* ScriptManager::ClimbToNextSibling() {
    // Moves m_Current itself, so when nothing follows, it is left at the root.
    while (!HasNextLateral() && m_Current->Parent()) {
        m_Current = m_Current->Parent();
    }
    return m_Current->Sibling(1);
}

EventTreeNode* ScriptManager::FindNextEvent() {
    if (!m_Current) {
        return nullptr;
    }
    EventTreeNode* firstChild = m_Current->Children().At(0);
    return firstChild ? firstChild : ClimbToNextSibling();
}
