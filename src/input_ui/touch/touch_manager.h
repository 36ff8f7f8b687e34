#pragma once

#include "core/singletons/singleton_component.h"
#include "input_ui/touch/touch_hit.h"

#include <unordered_map>

class Camera;
struct RayHit;

/// Offers each new finger to the objects under it, by priority and then by distance, until one that swallows touches
/// accepts. The rest of the touch goes only to those that accepted.
class TouchManager : public SingletonComponent<TouchManager> {
public:
    using TouchModifier = Delegate<TouchEvent(const TouchEvent&)>;

    /// Raised before any handler hears of the event.
    Event<const TouchEvent&> OnTouchBegan;
    Event<const TouchEvent&> OnTouchMoved;
    Event<const TouchEvent&> OnTouchEnded;

    /// The mouse needs no path of its own: the engine reports its left button as a finger.
    static bool IsEditorOrDesktop() { return false; }
    static bool IsUsingEditorRemote() { return false; }
    static bool IsAppleTV() { return false; }

    void Describe(Fields& fields) override;
    void Clear() override;

    /// An object has at most one handler; a second is refused with a warning.
    void AddTouchHandler(TouchHandler& handler);
    /// It still gets this frame's events of the fingers it holds.
    void RemoveTouchHandler(TouchHandler& handler);

    void AddCamera(Camera& camera);
    [[nodiscard]] bool HasCamera(const Camera& camera) const;
    void RemoveCamera(const Camera& camera);

    [[nodiscard]] bool IsHandlingTouches() const { return m_IsHandlingTouches; }
    /// Switching it off cancels every held finger.
    void SetIsHandlingTouches(bool isHandling);
    void CancelAllTouches();
    [[nodiscard]] int MaxTouchesCount() const { return m_MaxTouchesCount; }
    void SetMaxTouchesCount(int count) { m_MaxTouchesCount = count; }
    [[nodiscard]] ITouchManagerSorter* TouchManagerSorter() const { return m_Sorter; }
    void SetTouchManagerSorter(const Ref<ITouchManagerSorter>& sorter) { m_Sorter = sorter; }

    /// While any handler is allowed by name, no other takes a new finger.
    void AddToAllowableTouches(TouchHandler& handler);
    void AddToAllowableTouches(const std::vector<TouchHandler*>& handlers);
    void RemoveFromAllowableTouches(TouchHandler& handler);
    void RemoveFromAllowableTouches(const std::vector<TouchHandler*>& handlers);
    void ClearAllowableTouches() { m_AllowedTouchHandlers.clear(); }

    /// What lay under the finger when it began, or last moved while held.
    [[nodiscard]] std::vector<sTouchHit> GetRaycastHitsList(int fingerId) const;
    [[nodiscard]] std::vector<sTouchHit> GetTouchHits(const TouchEvent& event) const;
    /// For a camera whose texture is shown over the whole screen.
    static std::vector<RayHit> SimulateRenderTextureRaycastAll(const Camera& camera, Vector2 screenPosition);

    void UpdateTouchInput(const TouchModifier& modifier = {});
    void HandleTouchEvent(const TouchEvent& event);

protected:
    void Initialize() override;
    void OnUpdate() override;
    std::vector<sTouchHit> SortTouchHitsToBeProcessed(std::vector<sTouchHit> hits);

private:
    using HandlerPtr = std::shared_ptr<TouchHandler>;
    using HandlerList = std::vector<HandlerPtr>;

    [[nodiscard]] TouchEvent TouchToTouchEvent(const Touch& touch) const;
    [[nodiscard]] bool IsTouchWithinCameraBounds(Vector2 position) const;
    [[nodiscard]] HandlerPtr HandlerOf(SceneObject* object) const;
    [[nodiscard]] HandlerList HoldersOf(int fingerId) const;
    [[nodiscard]] bool IsAllowed(const HandlerPtr& handler) const;
    void CollectHits(const Camera& camera, const TouchEvent& event, std::vector<sTouchHit>& hits) const;

    void OfferFinger(const TouchEvent& event);
    void DeliverMove(const TouchEvent& event);
    void DeliverEnd(const TouchEvent& event);
    void DropRemovedHandlers();

    HandlerList m_TouchHandlers;
    std::unordered_map<Ref<SceneObject>, HandlerPtr> m_OwnerObjectTouchHandlerMap;
    HandlerList m_ActiveTouchHandlers;
    HandlerList m_ActiveTouchHandlersToRemove;
    HandlerList m_AllowedTouchHandlers;
    std::map<int, std::vector<sTouchHit>> m_PreviousTouchHits;
    std::vector<Ref<Camera>> m_Cameras;
    bool m_IsHandlingTouches = true;
    int m_MaxTouchesCount = 5;
    Ref<ITouchManagerSorter> m_Sorter;
};
