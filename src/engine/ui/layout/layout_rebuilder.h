#pragma once

#include "engine/base/ref.h"

#include <vector>

class Component;
class RectTransform;
class SceneObject;

enum class eCanvasUpdate { PRELAYOUT, LAYOUT, POST_LAYOUT };

/// What the canvas update calls back once a frame, after the late update, for each registration.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;

    virtual void Rebuild(eCanvasUpdate stage) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

/// Lays out once a frame what was asked for: the layouts that changed, then each registered element, stage by
/// stage, then tells every registered element that the layout is complete. A registration is served once.
class CanvasUpdateRegistry : public Referable {
public:
    static CanvasUpdateRegistry& Instance();

    CanvasUpdateRegistry();

    /// The element must be a component; a second registration before the update counts once.
    static void RegisterCanvasElementForLayoutRebuild(ICanvasElement& element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement& element);
    [[nodiscard]] static bool IsRegisteredForLayoutRebuild(const ICanvasElement& element);
    /// Marks the outermost layout around the rectangle for the next update.
    static void MarkLayoutForRebuild(RectTransform& rect);

    void PerformUpdate();

private:
    struct Registration {
        Ref<Component> component;
        ICanvasElement* element = nullptr;
    };

    std::vector<Registration> m_LayoutQueue;
    std::vector<Ref<RectTransform>> m_DirtyLayouts;
};

namespace LayoutRebuilder {

/// Lays out everything below the rectangle at once: sizes along x, then along y. It raises no events.
void ForceRebuildLayoutImmediate(RectTransform& rect);
/// The outermost rectangle upwards that a layout group places, or the rectangle itself.
[[nodiscard]] RectTransform& LayoutRoot(RectTransform& rect);

} // namespace LayoutRebuilder
