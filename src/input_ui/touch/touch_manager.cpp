/*
 * Turns the frame's touches into calls on the registered handlers. A new finger is cast through
 * the cameras, and the handlers found are asked in sorted order. One that accepts gets the finger
 * in its m_ClaimedTouches and joins m_ActiveTouchHandlers. From then on these claims, not the
 * finger's position, decide who hears of it. Callbacks may change the lists at any moment, so
 * delivery works on copies and checks the state again before each call.
 */
#include "input_ui/touch/touch_manager.h"

#include "core/logging/deorvik.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace {

constexpr std::string_view LOG_TAG = "TOUCHMANAGER";
constexpr std::string_view IGNORED_LAYER = "Ignore Raycast";

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (!Contains(list, item)) {
        list.push_back(item);
    }
}

} // namespace

void TouchManager::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.Add("m_Cameras", m_Cameras);
    fields.Add("m_MaxTouchesCount", m_MaxTouchesCount);
}

void TouchManager::Initialize() {
    SingletonComponent::Initialize();
    Owner().KeepAcrossLoads();
    if (Camera* mainCamera = Camera::Main(); mainCamera != nullptr && m_Cameras.empty()) {
        AddCamera(*mainCamera);
    }
}

void TouchManager::Clear() {
    SingletonComponent::Clear();
    m_TouchHandlers.clear();
    m_OwnerObjectTouchHandlerMap.clear();
    m_ActiveTouchHandlers.clear();
    m_ActiveTouchHandlersToRemove.clear();
}

// The handler must already be owned by a shared_ptr, since shared_from_this needs one. A handler
// without an owner is ignored silently.
void TouchManager::AddTouchHandler(TouchHandler& handler) {
    const HandlerPtr added = handler.shared_from_this();
    SceneObject* owner = handler.Owner();
    if (owner == nullptr) {
        return;
    }
    if (Contains(m_TouchHandlers, added) || HandlerOf(owner)) {
        Deorvik::LogWarningFormat(LOG_TAG, "Not adding the touch handler of {} since it was already registered!",
                                  owner->Name());
        return;
    }
    m_TouchHandlers.push_back(added);
    m_OwnerObjectTouchHandlerMap[owner] = added;
    // A handler that returns before its pending removal is carried out must leave this list, or
    // DropRemovedHandlers would still take it out of the active ones.
    std::erase(m_ActiveTouchHandlersToRemove, added);
}

void TouchManager::RemoveTouchHandler(TouchHandler& handler) {
    const HandlerPtr removed = handler.shared_from_this();
    if (std::erase(m_TouchHandlers, removed) > 0) {
        // Searched by handler rather than by owner, so the entry goes even if the handler can no
        // longer name its owner.
        std::erase_if(m_OwnerObjectTouchHandlerMap, [&](const auto& entry) { return entry.second == removed; });
    }
    // A handler that holds a finger stays active until DropRemovedHandlers runs at the end of
    // UpdateTouchInput.
    if (Contains(m_ActiveTouchHandlers, removed)) {
        AddOnce(m_ActiveTouchHandlersToRemove, removed);
    }
    std::erase(m_AllowedTouchHandlers, removed);
}

void TouchManager::AddCamera(Camera& camera) {
    AddOnce(m_Cameras, Ref<Camera>(camera));
}

bool TouchManager::HasCamera(const Camera& camera) const {
    return std::ranges::any_of(m_Cameras, [&](const Ref<Camera>& known) { return known.Get() == &camera; });
}

// Entries whose camera no longer exists are swept out on the same pass.
void TouchManager::RemoveCamera(const Camera& camera) {
    std::erase_if(m_Cameras, [&](const Ref<Camera>& known) { return !known || known.Get() == &camera; });
}

void TouchManager::SetIsHandlingTouches(bool isHandling) {
    if (m_IsHandlingTouches && !isHandling) {
        // Cleared before the cancelling, so callbacks already see dispatch as off, and one that
        // switches it off again does not start a second round.
        m_IsHandlingTouches = false;
        CancelAllTouches();
    } else {
        m_IsHandlingTouches = isHandling;
    }
}

void TouchManager::CancelAllTouches() {
    // Iterates over a copy, because a cancelled handler may register or remove handlers and so
    // invalidate iterators into m_TouchHandlers.
    for (const HandlerPtr& handler : HandlerList(m_TouchHandlers)) {
        Guarded("Cancelling a touch", [&] { handler->CancelAllTouches(); });
    }
}

void TouchManager::AddToAllowableTouches(TouchHandler& handler) {
    AddOnce(m_AllowedTouchHandlers, handler.shared_from_this());
}

void TouchManager::AddToAllowableTouches(const std::vector<TouchHandler*>& handlers) {
    for (TouchHandler* handler : handlers) {
        AddToAllowableTouches(*handler);
    }
}

void TouchManager::RemoveFromAllowableTouches(TouchHandler& handler) {
    std::erase(m_AllowedTouchHandlers, handler.shared_from_this());
}

void TouchManager::RemoveFromAllowableTouches(const std::vector<TouchHandler*>& handlers) {
    for (TouchHandler* handler : handlers) {
        RemoveFromAllowableTouches(*handler);
    }
}

// The record outlives the touch: it stays until the same finger id begins or moves again. An id
// without a record gives an empty list.
std::vector<sTouchHit> TouchManager::GetRaycastHitsList(int fingerId) const {
    const auto found = m_PreviousTouchHits.find(fingerId);
    return found != m_PreviousTouchHits.end() ? found->second : std::vector<sTouchHit>();
}

std::vector<sTouchHit> TouchManager::GetTouchHits(const TouchEvent& event) const {
    std::vector<sTouchHit> hits;
    for (const Ref<Camera>& camera : m_Cameras) {
        if (camera && camera->Owner().IsActiveInHierarchy()) {
            CollectHits(*camera, event, hits);
        }
    }
    // Stable, so hits equal in priority and distance keep the order of the cameras and of the
    // physics results.
    std::stable_sort(hits.begin(), hits.end());
    return hits;
}

void TouchManager::CollectHits(const Camera& camera, const TouchEvent& event, std::vector<sTouchHit>& hits) const {
    const auto add = [&](const Collider& collider, float distance) {
        // Only a handler registered for the collider's own object counts; parents are not
        // searched. An object with two colliders under the finger can therefore appear twice.
        if (const HandlerPtr handler = HandlerOf(&collider.Owner())) {
            hits.push_back({collider.GetTransform(), distance, event.fingerId, handler->GetPriority()});
        }
    };

    // A camera that renders to a target is served by the simulated ray alone, without the 2D
    // overlap test below.
    if (camera.Target()) {
        for (const RayHit& hit : SimulateRenderTextureRaycastAll(camera, event.position)) {
            add(*hit.collider, hit.distance);
        }
        return;
    }
    for (const RayHit& hit : Physics::RaycastAll(camera.ScreenRay(event.position), camera.CullingMask())) {
        add(*hit.collider, hit.distance);
    }
    const Vector2 point = camera.ScreenToWorld(event.position);
    for (const Collider2D* collider : Physics::OverlapPoint(point, camera.CullingMask())) {
        // An overlap has no ray length, so the depth along z stands in for it. A camera at z -10
        // and a collider at z 2 give 12, which is then sorted among the ray distances.
        add(*collider, collider->GetTransform().Position().z - camera.GetTransform().Position().z);
    }
}

std::vector<RayHit> TouchManager::SimulateRenderTextureRaycastAll(const Camera& camera, Vector2 screenPosition) {
    const Vector2 screen = Screen::Size();
    // The view is twice the orthographic size high. With size 5 and a screen 1000 pixels high a
    // pixel is 0.01 units, so a finger 250 pixels right of the centre starts its ray 2.5 units
    // along the camera's local x.
    const float unitsPerPixel = 2.0f * camera.OrthographicSize() / screen.y;
    const Vector2 local = (screenPosition - screen * 0.5f) * unitsPerPixel;
    const Transform& eye = camera.GetTransform();
    const std::optional<int> ignoredLayer = Layers::Find(IGNORED_LAYER);
    return Physics::RaycastAll({eye.PointToWorld(WithZ(local, 0.0f)), eye.Forward()},
                               ignoredLayer ? ~LayerMask::Only(*ignoredLayer) : LayerMask::Everything());
}

void TouchManager::OnUpdate() {
    if (m_IsHandlingTouches) {
        UpdateTouchInput();
    }
}

void TouchManager::UpdateTouchInput(const TouchModifier& modifier) {
    const std::vector<Touch> touches = Input::Touches();
    const int count = std::min(static_cast<int>(touches.size()), m_MaxTouchesCount);
    // Touches past the limit are left out: of seven with a limit of five, the first five are
    // handled. The flag is read again for each touch because a handler may switch dispatch off
    // midway.
    for (int i = 0; i < count && m_IsHandlingTouches; ++i) {
        const TouchEvent event = TouchToTouchEvent(touches[i]);
        HandleTouchEvent(modifier ? modifier(event) : event);
    }
    // Has to follow the loop, so that handlers removed during it still get the remaining events of
    // their fingers.
    DropRemovedHandlers();
}

TouchEvent TouchManager::TouchToTouchEvent(const Touch& touch) const {
    TouchEvent event{touch.id, touch.position, touch.deltaPosition, touch.deltaTime, touch.tapCount, touch.phase};
    // A press outside all cameras is turned into a cancel, so it is offered to nobody. Only the
    // start is tested; a held finger may leave the camera area and still be followed.
    if (touch.phase == eTouchPhase::Began && !IsTouchWithinCameraBounds(touch.position)) {
        event.phase = eTouchPhase::Canceled;
    }
    return event;
}

bool TouchManager::IsTouchWithinCameraBounds(Vector2 position) const {
    return std::ranges::any_of(
        m_Cameras, [&](const Ref<Camera>& camera) { return camera && camera->PixelRect().Contains(position); });
}

void TouchManager::HandleTouchEvent(const TouchEvent& event) {
    switch (event.phase) {
    case eTouchPhase::Began:
        OnTouchBegan.RaiseGuarded(event);
        OfferFinger(event);
        break;
    case eTouchPhase::Moved:
        OnTouchMoved.RaiseGuarded(event);
        DeliverMove(event);
        break;
    case eTouchPhase::Ended:
        OnTouchEnded.RaiseGuarded(event);
        DeliverEnd(event);
        break;
    // A cancel ends the claims like a lift does, but raises none of the public events.
    case eTouchPhase::Canceled:
        DeliverEnd(event);
        break;
    case eTouchPhase::Stationary:
        break;
    }
}

// The sorter is never given an empty list. What it returns is what gets offered, so it can leave
// hits out as well as reorder them.
std::vector<sTouchHit> TouchManager::SortTouchHitsToBeProcessed(std::vector<sTouchHit> hits) {
    return m_Sorter && !hits.empty() ? m_Sorter->SortTouchHitsToBeProcessed(std::move(hits)) : hits;
}

void TouchManager::OfferFinger(const TouchEvent& event) {
    const std::vector<sTouchHit> hits = GetTouchHits(event);
    // Stored before any handler is asked, so GetRaycastHitsList is current inside TouchBegan. It
    // keeps the order from before the sorter.
    m_PreviousTouchHits[event.fingerId] = hits;

    for (const sTouchHit& hit : SortTouchHitsToBeProcessed(hits)) {
        // Looked up anew for each hit, since an earlier handler may have removed this one or
        // destroyed its object.
        const HandlerPtr handler = HandlerOf(hit.HitObject());
        // TouchBegan comes last, so a handler is asked only if all other conditions hold. Holds
        // keeps one that has already accepted from being asked again through a second collider or
        // camera.
        if (!m_IsHandlingTouches || !handler || !IsAllowed(handler) || handler->Holds(event.fingerId) ||
            !handler->TouchBegan(event)) {
            continue;
        }
        handler->m_ClaimedTouches[event.fingerId] = event;
        AddOnce(m_ActiveTouchHandlers, handler);
        if (!m_IsHandlingTouches) {
            // The press itself switched dispatch off, so the end of this finger will not be read.
            handler->CancelAllTouches();
        }
        if (handler->m_swallowsTouches) {
            return;
        }
    }
}

void TouchManager::DeliverMove(const TouchEvent& event) {
    for (const HandlerPtr& handler : HoldersOf(event.fingerId)) {
        // Tested again because a handler called earlier in this loop may have ended the claim. The
        // hits are also refreshed for each holder, since the one before may have moved objects.
        if (handler->Holds(event.fingerId)) {
            m_PreviousTouchHits[event.fingerId] = GetTouchHits(event);
            Guarded("Moving a touch", [&] { handler->TouchMoved(event); });
        }
    }
}

void TouchManager::DeliverEnd(const TouchEvent& event) {
    const HandlerList holders = HoldersOf(event.fingerId);
    // All holders are marked before the first callback, so code run by one finds the finger marked
    // as ending on the others too.
    for (const HandlerPtr& handler : holders) {
        handler->m_EndingFingerId = event.fingerId;
    }
    const auto deliver = event.phase == eTouchPhase::Ended ? &TouchHandler::TouchEnded : &TouchHandler::TouchCanceled;
    for (const HandlerPtr& handler : holders) {
        if (handler->Holds(event.fingerId)) {
            Guarded("Ending a touch", [&] { (*handler.*deliver)(event); });
        }
        // The clean-up is done even if the claim was lost before delivery. A handler holding
        // fingers 0 and 1 stays active when 0 ends and leaves the list when 1 does.
        handler->m_EndingFingerId.reset();
        handler->m_ClaimedTouches.erase(event.fingerId);
        if (handler->m_ClaimedTouches.empty()) {
            std::erase(m_ActiveTouchHandlers, handler);
        }
    }
}

void TouchManager::DropRemovedHandlers() {
    for (const HandlerPtr& handler : m_ActiveTouchHandlersToRemove) {
        std::erase(m_ActiveTouchHandlers, handler);
        handler->ForgetTouches();
    }
    m_ActiveTouchHandlersToRemove.clear();
}

TouchManager::HandlerPtr TouchManager::HandlerOf(SceneObject* object) const {
    const auto found = m_OwnerObjectTouchHandlerMap.find(object);
    return found != m_OwnerObjectTouchHandlerMap.end() ? found->second : nullptr;
}

// Returns a copy, latest activated handler first, so callbacks may alter m_ActiveTouchHandlers
// during delivery.
TouchManager::HandlerList TouchManager::HoldersOf(int fingerId) const {
    HandlerList holders;
    std::copy_if(m_ActiveTouchHandlers.rbegin(), m_ActiveTouchHandlers.rend(), std::back_inserter(holders),
                 [&](const HandlerPtr& handler) { return handler->Holds(fingerId); });
    return holders;
}

// An empty list means no restriction, so taking out the last allowed handler opens new touches to
// all. Fingers already held are not checked against it.
bool TouchManager::IsAllowed(const HandlerPtr& handler) const {
    return m_AllowedTouchHandlers.empty() || Contains(m_AllowedTouchHandlers, handler);
}
