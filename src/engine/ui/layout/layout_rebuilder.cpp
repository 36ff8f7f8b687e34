/*
 * Collects layout requests during a frame and serves them together in the layout phase. A changed
 * rectangle is first traced up to its outermost enclosing layout, so several changes inside one
 * layout cost one rebuild. PerformUpdate rebuilds those roots first and only then calls the
 * registered elements, which therefore see the new sizes. A rebuild measures from the leaves up
 * and places from the root down, once for each axis.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace {

// Accepts null as not running, so callers can pass the result of a failed lookup or cast directly.
bool IsRunning(const Component* component) {
    return component && component->IsActiveAndEnabled();
}

// The cast goes sideways from the interface to the Component side of the same object, because the
// enabled state is kept there. Whatever is not a component is left out.
template <class T>
std::vector<T*> RunningOn(const SceneObject& object) {
    std::vector<T*> running;
    for (T* found : object.GetComponents<T>()) {
        if (IsRunning(dynamic_cast<const Component*>(found))) {
            running.push_back(found);
        }
    }
    return running;
}

// Unlike a group's own child list, this one keeps children that a layout ignores, so the layouts
// inside them are still processed.
std::vector<SceneObject*> RectChildrenOf(const SceneObject& object) {
    std::vector<SceneObject*> children;
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveInHierarchy() && child->GetComponent<RectTransform>()) {
            children.push_back(child);
        }
    }
    return children;
}

// Children go first, because a group adds up the sizes its children report.
void CalculateInputs(SceneObject& object, int axis) {
    for (SceneObject* child : RectChildrenOf(object)) {
        CalculateInputs(*child, axis);
    }
    for (ILayoutElement* element : RunningOn<ILayoutElement>(object)) {
        if (axis == 0) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

// The reverse order of CalculateInputs: an object's controllers run before its children's, since a
// nested group divides up the size its parent has just given it.
void SetLayouts(SceneObject& object, int axis) {
    std::vector<ILayoutController*> controllers = RunningOn<ILayoutController>(object);
    // Controllers that size their own object go first, so that a group beside them places its
    // children within the new size. The stable partition keeps the order otherwise.
    std::ranges::stable_partition(controllers, [](const ILayoutController* c) { return c->IsSelfController(); });
    for (ILayoutController* controller : controllers) {
        if (axis == 0) {
            controller->SetLayoutHorizontal();
        } else {
            controller->SetLayoutVertical();
        }
    }
    for (SceneObject* child : RectChildrenOf(object)) {
        SetLayouts(*child, axis);
    }
}

} // namespace

namespace LayoutRebuilder {

// The x axis is completed for the whole tree before y is measured, because heights can depend on
// final widths, as a grid's row count does.
void ForceRebuildLayoutImmediate(RectTransform& rect) {
    SceneObject& root = rect.Owner();
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

// Climbs as long as the parent has a running LayoutGroup and stops at the first that has none. For
// a row inside a column inside a plain panel the result is the column.
RectTransform& LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    for (RectTransform* parent = rect.ParentRect(); parent; parent = parent->ParentRect()) {
        const auto* group = parent->GetComponent<LayoutGroup>();
        if (!IsRunning(group)) {
            break;
        }
        root = parent;
    }
    return *root;
}

} // namespace LayoutRebuilder

CanvasUpdateRegistry& CanvasUpdateRegistry::Instance() {
    return PerApp<CanvasUpdateRegistry>::Get();
}

CanvasUpdateRegistry::CanvasUpdateRegistry() {
    FramePhase(eFramePhase::LAYOUT).Add(this, &CanvasUpdateRegistry::PerformUpdate);
}

void CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement& element) {
    auto* component = dynamic_cast<Component*>(&element);
    if (!component) {
        throw std::invalid_argument("Only a component can be laid out by the canvas update");
    }
    auto& queue = Instance().m_LayoutQueue;
    if (std::ranges::none_of(queue, [&element](const Registration& r) { return r.element == &element; })) {
        // The Ref is stored beside the raw interface pointer so that PerformUpdate can test it
        // before using that pointer.
        queue.push_back({Ref<Component>(component), &element});
    }
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement& element) {
    // Uses Find rather than Instance: without a registry there is nothing to remove.
    if (auto* registry = PerApp<CanvasUpdateRegistry>::Find()) {
        std::erase_if(registry->m_LayoutQueue, [&element](const Registration& r) { return r.element == &element; });
    }
}

bool CanvasUpdateRegistry::IsRegisteredForLayoutRebuild(const ICanvasElement& element) {
    const auto* registry = PerApp<CanvasUpdateRegistry>::Find();
    return registry && std::ranges::any_of(registry->m_LayoutQueue,
                                           [&element](const Registration& r) { return r.element == &element; });
}

void CanvasUpdateRegistry::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform& root = LayoutRebuilder::LayoutRoot(rect);
    auto& dirty = Instance().m_DirtyLayouts;
    // Duplicates are checked on the root, so two changed children of one group leave a single
    // entry.
    if (std::ranges::none_of(dirty, [&root](const Ref<RectTransform>& r) { return r.Get() == &root; })) {
        dirty.emplace_back(&root);
    }
}

void CanvasUpdateRegistry::PerformUpdate() {
    if (m_DirtyLayouts.empty() && m_LayoutQueue.empty()) {
        return;
    }
    // What the callbacks register now waits for the next frame.
    const std::vector<Ref<RectTransform>> dirty = std::exchange(m_DirtyLayouts, {});
    const std::vector<Registration> queue = std::exchange(m_LayoutQueue, {});
    for (const Ref<RectTransform>& rect : dirty) {
        // A root that has gone or is inactive by now is dropped, not kept for a later frame.
        if (rect && rect->Owner().IsActiveInHierarchy()) {
            Guarded("In a layout", [&rect] { LayoutRebuilder::ForceRebuildLayoutImmediate(*rect); });
        }
    }
    // The stages form the outer loop, so the whole queue goes through one stage before any element
    // enters the next. The component is tested before each call, because an earlier callback may
    // have destroyed it.
    for (const eCanvasUpdate stage : {eCanvasUpdate::PRELAYOUT, eCanvasUpdate::LAYOUT, eCanvasUpdate::POST_LAYOUT}) {
        for (const Registration& registration : queue) {
            if (registration.component) {
                Guarded("In a layout", [&registration, stage] { registration.element->Rebuild(stage); });
            }
        }
    }
    for (const Registration& registration : queue) {
        if (registration.component) {
            Guarded("In a layout", [&registration] { registration.element->LayoutComplete(); });
        }
    }
}
