/*
 * Turns touches and key presses into calls on the pointer and selection handlers of the scene's
 * objects. On each update the current event system works through the touches first and the keys
 * second. A touch that begins is raycast to a graphic, and the objects that take its press and its
 * drag are searched for from there upwards. They are kept in that finger's entry in m_Pointers,
 * which later moves and the release work from. Handlers may change the scene or disable the system
 * at any of these calls, so handlers are looked up again between them.
 */
#include "engine/ui/event_system.h"

#include "engine/base/per_app.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_canvas.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <utility>

namespace {

// Kept in order of enabling, so the back is the current one. When it is disabled, the one enabled
// before it becomes current again.
struct RunningEventSystems {
    std::vector<EventSystem*> list;
};

// Tests the point in the graphic's own space, so that its rotation and scale count. A graphic with
// no canvas above it is seen through the main camera, and without a camera nothing is hit.
bool HitsGraphic(const Graphic& graphic, Vector2 screenPosition) {
    const UICanvas* canvas = graphic.Owner().GetComponentInParent<UICanvas>();
    const Camera* camera = canvas ? canvas->EventCamera() : Camera::Main();
    if (!camera) {
        return false;
    }
    const Vector3 world = camera->ScreenToWorld(screenPosition);
    // The clip area is compared with the world point, so this comes before the change to local
    // space. No value means that nothing clips the graphic.
    if (const std::optional<Rect> clip = RectMask2D::ClipAreaAt(graphic.Owner());
        clip && !clip->Contains(Vector2(world))) {
        return false;
    }
    // With a local rectangle from -50 to 50 and the graphic unrotated and unscaled at x = 200, a
    // world x of 240 becomes 40 and hits, while 260 becomes 60 and misses. The edges themselves
    // count as inside.
    const Vector4 local = glm::inverse(graphic.GetTransform().LocalToWorld()) * Vector4(world.x, world.y, 0.0f, 1.0f);
    const Rect rect = graphic.LocalRect();
    return local.x >= rect.x && local.x <= rect.x + rect.width && local.y >= rect.y && local.y <= rect.y + rect.height;
}

// Returns the first enabled handler that passes the test, nearest object first. `handlerObject`,
// when given, is written on both outcomes: the object that holds the handler, or null when there
// is none.
template <class Test>
IPointerHandler* FindUpwards(SceneObject* object, SceneObject** handlerObject, Test test) {
    for (SceneObject* at = object; at; at = at->Parent()) {
        for (IPointerHandler* handler : at->GetComponents<IPointerHandler>()) {
            // The handler interface says nothing about being enabled, so that is asked of the
            // component behind it. A handler that is not a component is passed over.
            const auto* component = dynamic_cast<const Component*>(handler);
            if (component && component->IsActiveAndEnabled() && test(*handler)) {
                if (handlerObject) {
                    *handlerObject = at;
                }
                return handler;
            }
        }
    }
    if (handlerObject) {
        *handlerObject = nullptr;
    }
    return nullptr;
}

// Starts at the object but goes on to its ancestors, so an event for an object whose handler has
// been disabled goes to the next enabled one above.
IPointerHandler* HandlerOn(SceneObject* object) {
    return object ? FindUpwards(object, nullptr, [](const IPointerHandler&) { return true; }) : nullptr;
}

} // namespace

namespace EventHandlers {

IPointerHandler* FindPointerHandler(SceneObject* object, SceneObject** handlerObject) {
    return FindUpwards(object, handlerObject, [](const IPointerHandler&) { return true; });
}

// Handlers that refuse drags are passed over, so a drag can go to an object further up than the
// one that takes the press.
IPointerHandler* FindDragHandler(SceneObject* object, SceneObject** handlerObject) {
    return FindUpwards(object, handlerObject, [](const IPointerHandler& handler) { return handler.TakesDrag(); });
}

} // namespace EventHandlers

EventSystem* EventSystem::Current() {
    const auto& list = PerApp<RunningEventSystems>::Get().list;
    return list.empty() ? nullptr : list.back();
}

void EventSystem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("pixelDragThreshold", m_PixelDragThreshold);
    fields.Add("firstSelected", m_FirstSelected);
}

void EventSystem::OnEnable() {
    PerApp<RunningEventSystems>::Get().list.push_back(this);
}

void EventSystem::OnDisable() {
    // Done before the releases below, so that handlers called from them no longer find this system
    // through Current().
    std::erase(PerApp<RunningEventSystems>::Get().list, this);
    // Fingers still down end here without a click, and the elements under them are left.
    for (auto& [id, data] : std::exchange(m_Pointers, {})) {
        // The exchange has emptied m_Pointers before the first call, so the loop walks its own map
        // whatever the handlers do.
        Release(data, true);
    }
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    if (m_Selected.Get() == object) {
        return;
    }
    // The new selection is stored before anyone is told, so a handler that reads SelectedObject()
    // already sees it, and one that selects the same object again returns at once.
    SceneObject* previous = m_Selected.Get();
    m_Selected = object;
    if (previous) {
        for (ISelectHandler* handler : previous->GetComponents<ISelectHandler>()) {
            handler->OnDeselect();
        }
    }
    // An OnDeselect handler may have selected something else. In that case this object is no
    // longer the selection and must not be told that it is.
    if (object && m_Selected.Get() == object) {
        for (ISelectHandler* handler : object->GetComponents<ISelectHandler>()) {
            handler->OnSelect();
        }
    }
}

Graphic* EventSystem::Raycast(Vector2 screenPosition) const {
    const Scene* scene = Owner().GetScene();
    if (!scene) {
        return nullptr;
    }
    // Nearer is lower z; at equal depth what comes later in the tree is drawn over.
    Graphic* best = nullptr;
    float bestZ = 0.0f;
    for (const SceneObject* root : scene->Roots()) {
        for (Graphic* graphic : root->GetComponentsInChildren<Graphic>()) {
            // The hit test inverts a matrix, so it comes last and runs just for graphics that pass
            // the other checks.
            if (!graphic->IsActiveAndEnabled() || !graphic->IsRaycastTarget() ||
                !CanvasGroup::AllowsRaycasts(graphic->Owner()) || !HitsGraphic(*graphic, screenPosition)) {
                continue;
            }
            const float z = graphic->GetTransform().Position().z;
            // With depths 5, 3 and 3 in tree order, the third graphic wins: 3 beats 5, and the
            // equal 3 then replaces the earlier one.
            if (!best || z <= bestZ) {
                best = graphic;
                bestZ = z;
            }
        }
    }
    return best;
}

void EventSystem::OnUpdate() {
    if (Current() != this) {
        return;
    }
    ProcessTouches();
    ProcessKeys();
}

void EventSystem::ProcessTouches() {
    // Handlers may close the screen and so disable this event system: each finger is worked on as a copy.
    for (const Touch& touch : Input::Touches()) {
        if (!IsActiveAndEnabled()) {
            return;
        }
        if (touch.phase == eTouchPhase::Began) {
            PointerEventData data;
            data.pointerId = touch.id;
            data.position = touch.position;
            data.pressPosition = touch.position;
            Press(data);
            // Stored after Press so that the entry holds the targets found there. A system
            // disabled by a handler during Press adds no entry, since disabling clears the map.
            if (IsActiveAndEnabled()) {
                m_Pointers[touch.id] = data;
            }
            continue;
        }
        // A finger that went down while another system was current, or before this one was
        // disabled, has no entry and is ignored until it is pressed anew.
        const auto found = m_Pointers.find(touch.id);
        if (found == m_Pointers.end()) {
            continue;
        }
        PointerEventData data = found->second;
        // Must come before the position is overwritten: from (100, 50) to (104, 47) the delta is
        // (4, -3).
        data.delta = touch.position - data.position;
        data.position = touch.position;
        if (touch.IsOver()) {
            // Erased first, so that a handler which disables the system during Release does not
            // have the same finger released a second time by OnDisable.
            m_Pointers.erase(found);
            Release(data, touch.phase == eTouchPhase::Canceled);
        } else if (touch.phase == eTouchPhase::Moved) {
            Move(data);
            // Move may have run a handler that cleared the map, which leaves `found` invalid, so
            // the entry is searched for again.
            if (const auto still = m_Pointers.find(touch.id); still != m_Pointers.end()) {
                still->second = data;
            }
        }
    }
}

// The old object hears the exit while pointerEnter still names it, and the new one hears the enter
// once it is stored. A null `handlerObject` gives the exit alone.
void EventSystem::UpdateEnter(PointerEventData& data, SceneObject* handlerObject) {
    if (data.pointerEnter.Get() == handlerObject) {
        return;
    }
    if (IPointerHandler* old = HandlerOn(data.pointerEnter.Get())) {
        old->OnPointerExit(data);
    }
    data.pointerEnter = handlerObject;
    if (IPointerHandler* entered = HandlerOn(handlerObject)) {
        entered->OnPointerEnter(data);
    }
}

void EventSystem::Press(PointerEventData& data) {
    Graphic* hit = Raycast(data.position);
    SceneObject* handlerObject = nullptr;
    IPointerHandler* handler = hit ? EventHandlers::FindPointerHandler(&hit->Owner(), &handlerObject) : nullptr;
    UpdateEnter(data, handlerObject);
    SceneObject* dragObject = nullptr;
    if (hit) {
        (void)EventHandlers::FindDragHandler(&hit->Owner(), &dragObject);
    }
    // The two may differ: a button inside a scroll view takes the press while the scroll view
    // takes the drag.
    data.pointerDrag = dragObject;
    data.pointerPress = handlerObject;
    data.isEligibleForClick = true;
    // A press on nothing, or on an object other than the selected one, clears the selection.
    // Selecting the pressed object is left to its handlers.
    if (!handlerObject || (m_Selected && m_Selected.Get() != handlerObject)) {
        SetSelectedGameObject(nullptr);
    }
    if (handler) {
        handler->OnPointerDown(data);
    }
}

void EventSystem::Move(PointerEventData& data) {
    Graphic* hit = Raycast(data.position);
    SceneObject* handlerObject = nullptr;
    if (hit) {
        (void)EventHandlers::FindPointerHandler(&hit->Owner(), &handlerObject);
    }
    UpdateEnter(data, handlerObject);

    // Without a drag target a move just updates what the finger is over, and the press can still
    // end in a click.
    IPointerHandler* dragger = HandlerOn(data.pointerDrag.Get());
    if (!dragger) {
        return;
    }
    // Measured from where the finger went down, not from the last move, so slow movement adds up.
    // At a threshold of 10, a finger now 6 across and 8 up from there is at length 10 and starts
    // the drag.
    if (!data.isDragging &&
        glm::length(data.position - data.pressPosition) >= static_cast<float>(m_PixelDragThreshold)) {
        data.isDragging = true;
        // The check above accepts any pointer handler; the start of a drag needs one that takes
        // drags.
        dragger = EventHandlers::FindDragHandler(data.pointerDrag.Get());
        if (!dragger) {
            return;
        }
        dragger->OnBeginDrag(data);
        // The drag is the scroll view's: the press under it ends without a click.
        if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
            if (IPointerHandler* pressed = HandlerOn(data.pointerPress.Get())) {
                pressed->OnPointerUp(data);
            }
            // Cleared so that Release does not send this object a second OnPointerUp.
            data.pointerPress = nullptr;
        }
        // Applies also when one object takes both press and drag, so that dragging it does not
        // click it.
        data.isEligibleForClick = false;
    }
    // The move that crosses the threshold sends OnBeginDrag and then OnDrag. The handler is looked
    // up anew, as OnBeginDrag may have disabled it.
    if (data.isDragging) {
        if (IPointerHandler* draggedOn = EventHandlers::FindDragHandler(data.pointerDrag.Get())) {
            draggedOn->OnDrag(data);
        }
    }
}

// The order is up, click, end of drag, exit. A cancelled finger gets the same calls except the
// click.
void EventSystem::Release(PointerEventData& data, bool isCanceled) {
    SceneObject* pressed = data.pointerPress.Get();
    if (IPointerHandler* handler = HandlerOn(pressed)) {
        handler->OnPointerUp(data);
        // A click needs the finger to be over the object it pressed, as found by its last raycast;
        // the release makes none of its own.
        if (!isCanceled && data.isEligibleForClick && data.pointerEnter.Get() == pressed) {
            if (IPointerHandler* stillThere = HandlerOn(data.pointerPress.Get())) {
                stillThere->OnPointerClick(data);
            }
        }
    }
    if (data.isDragging) {
        if (IPointerHandler* dragger = EventHandlers::FindDragHandler(data.pointerDrag.Get())) {
            dragger->OnEndDrag(data);
        }
    }
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.isDragging = false;
    UpdateEnter(data, nullptr);
}

void EventSystem::ProcessKeys() {
    static constexpr std::pair<eKey, eMoveDirection> MOVES[] = {{eKey::Left, eMoveDirection::LEFT},
                                                                {eKey::Up, eMoveDirection::UP},
                                                                {eKey::Right, eMoveDirection::RIGHT},
                                                                {eKey::Down, eMoveDirection::DOWN}};
    // Several arrows pressed in one frame are applied in table order, each from the selection the
    // one before it left.
    for (const auto& [key, direction] : MOVES) {
        if (Input::WasPressed(key)) {
            Navigate(direction);
        }
    }
    // Comes after the arrows, so a confirm in the same frame goes to the newly selected object.
    if (Input::WasPressed(eKey::Submit)) {
        if (SceneObject* selected = m_Selected.Get()) {
            for (ISelectHandler* handler : selected->GetComponents<ISelectHandler>()) {
                handler->OnSubmit();
            }
        }
    }
}

// With nothing active selected, an arrow key of whatever direction selects the first object and
// moves no further.
void EventSystem::Navigate(eMoveDirection direction) {
    SceneObject* selected = m_Selected.Get();
    if (!selected || !selected->IsActiveInHierarchy()) {
        SetSelectedGameObject(m_FirstSelected.Get());
        return;
    }
    if (const Selectable* from = selected->GetComponent<Selectable>()) {
        if (Selectable* to = from->FindSelectable(direction)) {
            SetSelectedGameObject(&to->Owner());
        }
    }
}
