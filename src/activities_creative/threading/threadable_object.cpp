/*
 * Makes a bead that can be touched, dragged and dropped, and announces its state to observers. A
 * touch records its starting point, the first move beyond a threshold starts the drag, and later
 * moves place, turn and fade the bead before announcing DRAGGING. The end of the touch restores
 * the opacity and announces IDLE. The bead never picks a lace itself: ThreadController reacts to
 * the announcements and gives it the closest lace, which steers the rotation of the next move.
 */
#include "activities_creative/threading/threadable_object.h"

#include "activities_creative/threading/cubic_bezier_curve.h"
#include "activities_creative/threading/thread_path.h"
#include "activities_creative/threading/threading_lace.h"
#include "audio/audio_manager.h"
#include "core/values/loose_table.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/views/view.h"

#include <cmath>

void ThreadableObject::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_ItemId", m_ItemId);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_OnTouchBeganSFX", m_OnTouchBeganSFX);
    fields.Add("m_OnTouchEndedSFX", m_OnTouchEndedSFX);
    fields.Add("m_OnDragScaleMultiplier", m_OnDragScaleMultiplier);
    fields.Add("m_IsEnabled", m_IsEnabled);
    fields.Add("m_IsNewThreadableObject", m_IsNewThreadableObject);
    fields.Add("m_Speed", m_Speed);
}

void ThreadableObject::OnCreate() {
    Subject::OnCreate();
    CollectRenderers();
}

void ThreadableObject::OnStart() {
    Subject::OnStart();
    // Created here and not in OnCreate, so a SetIsEnabled call before the start just stores the
    // flag, which is passed on now.
    m_TouchComponent = std::make_unique<TouchableComponent>(*this, m_IsEnabled);
    m_TouchComponent->RegisterTouchComponent(m_TouchPriority);
    SetOpacity(DEFAULT_OPACITY);
}

void ThreadableObject::OnDestroy() {
    // The touch component holds a reference to this bead, so it goes before the base class is torn
    // down.
    UnregisterTouchableComponent();
    m_Sprites.clear();
    Subject::OnDestroy();
}

ThreadingLace* ThreadableObject::ClosestThreadingLace() const {
    return m_ClosestThreadingLace;
}

void ThreadableObject::SetClosestThreadingLace(ThreadingLace* lace) {
    m_ClosestThreadingLace = lace;
}

void ThreadableObject::SetIsEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    if (m_TouchComponent) {
        // A disabled bead stops swallowing touches, so the handler has to follow the flag at once.
        m_TouchComponent->getTouchHandler().m_swallowsTouches = isEnabled;
    }
}

BoxCollider* ThreadableObject::HitBox() const {
    return GetComponent<BoxCollider>();
}

::Bounds ThreadableObject::Bounds() const {
    const BoxCollider* box = HitBox();
    return box != nullptr ? box->WorldBounds() : ::Bounds{};
}

float ThreadableObject::Width() const {
    // Along its own axis: a bead turned on a curve is no wider than one lying flat.
    const BoxCollider* box = HitBox();
    if (box == nullptr) {
        return 0.0f;
    }
    // The absolute value covers mirrored beads: a box 2 wide at a scale of -0.5 is 1 wide.
    return std::abs(box->Size().x * GetTransform().WorldScale().x);
}

// Copies the enabled flag alone; everything else on the new bead is left as it is.
void ThreadableObject::Clone(ThreadableObject& newThreadableObject) {
    newThreadableObject.SetIsEnabled(m_IsEnabled);
}

void ThreadableObject::SetThreadableObjectColor(const Color& color) {
    if (auto* renderer = GetComponent<Renderer>()) {
        if (Material* material = renderer->OwnMaterial()) {
            material->SetMainColor(color);
        }
    }
}

void ThreadableObject::DisableTouchableComponent() {
    UnregisterTouchableComponent();
}

void ThreadableObject::UnregisterTouchableComponent() {
    // Dropping the pointer destroys the component. Code that uses it later checks for null first.
    m_TouchComponent = nullptr;
}

// Rebuilds the list from scratch, so children added or removed since the last call are accounted
// for.
void ThreadableObject::CollectRenderers() {
    m_Sprites.clear();
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(true)) {
        m_Sprites.emplace_back(renderer);
    }
}

Vector3 ThreadableObject::TouchWorldPoint(const TouchEvent& touch) const {
    Camera* camera = CameraManager::Instance().MainCamera();
    if (camera == nullptr) {
        // With no camera the touch position is used unconverted.
        return {touch.position, 0.0f};
    }
    Vector3 point = camera->ScreenToWorld(Vector3(touch.position, 0.0f));
    // Flattened to z = 0, so that drag distances are measured in the plane.
    point.z = 0.0f;
    return point;
}

bool ThreadableObject::OnTouchBegan(const TouchEvent& touch) {
    // A disabled bead still answers true, but records no starting point and plays no sound.
    if (!m_IsEnabled) {
        CollectRenderers();
        return true;
    }
    m_IsDragged = false;
    m_InitialTouchPosition = TouchWorldPoint(touch);
    if (!m_IsNewThreadableObject && m_OnTouchBeganSFX) {
        AudioManager::Instance().PlaySFX(m_OnTouchBeganSFX);
    }
    return true;
}

void ThreadableObject::OnTouchMoved(const TouchEvent& touch) {
    if (!m_IsEnabled) {
        return;
    }
    if (!m_IsDragged) {
        OnItemFirstDrag(touch);
    } else {
        OnItemDragged(touch);
    }
}

void ThreadableObject::OnItemFirstDrag(const TouchEvent& touch) {
    // Applied before the threshold test, so even a tiny move gives the bead its drag scale.
    GetTransform().SetLocalScale(Vector3(m_OnDragScaleMultiplier));
    if (glm::distance(TouchWorldPoint(touch), m_InitialTouchPosition) <= DRAG_DISTANCE_THRESHOLD) {
        return;
    }
    // Moves the bead under the current view, so it no longer hangs on the lace it came from.
    if (View* view = FlowManager::Instance().CurrentView()) {
        Owner().SetParent(&view->Owner());
    }
    // This move just starts the drag; the bead follows the finger from the next one.
    m_IsDragged = true;
}

void ThreadableObject::OnItemDragged(const TouchEvent& touch) {
    CollectRenderers();
    SetPosition(touch);
    SetRotation(touch);
    SetOpacity(OPACITY_ON_MOVE);
    // Comes last, because observers read the bead's position while handling the announcement.
    SetState(eThreadableObjectState::DRAGGING);
}

void ThreadableObject::SetPosition(const TouchEvent& touch) {
    const Vector3 finger = TouchWorldPoint(touch);
    GetTransform().SetPosition({finger.x, finger.y, DRAG_Z_DEPTH});
}

void ThreadableObject::SetRotation(const TouchEvent& touch) {
    if (!m_ClosestThreadingLace || m_ClosestThreadingLace->GetThreadPath() == nullptr ||
        m_ClosestThreadingLace->GetThreadPath()->Bezier() == nullptr) {
        return;
    }
    const Vector2 finger(TouchWorldPoint(touch));
    const Vector2 nearest = m_ClosestThreadingLace->GetThreadPath()->Bezier()->ClosestPointOnBezier(finger);
    const Vector2 up = nearest - finger;
    // With the finger exactly on the curve there is no direction to turn to, so the last angle
    // stays.
    if (glm::dot(up, up) <= 0.0f) {
        return;
    }
    // Points the bead's up axis at the curve: a nearest point straight above gives (0,1) and 0
    // degrees, one to the right gives (1,0) and -90.
    GetTransform().SetAngle(glm::degrees(std::atan2(-up.x, up.y)));
}

void ThreadableObject::OnTouchEnded(const TouchEvent& touch) {
    // A cancelled touch returns before anything is reset, so no IDLE is announced and no lace
    // takes the bead.
    if (m_TouchComponent && m_TouchComponent->State() == TouchableComponent::TouchableComponentState::TouchCancel) {
        return;
    }
    m_IsDragged = false;
    if (!m_IsNewThreadableObject && m_OnTouchEndedSFX) {
        AudioManager::Instance().PlaySFX(m_OnTouchEndedSFX);
    }
    SetOpacity(DEFAULT_OPACITY);
    // Must stay the last step: the announcement can lead ThreadController to destroy this bead.
    SetState(eThreadableObjectState::IDLE);
}

void ThreadableObject::SetState(eThreadableObjectState state) {
    // Stored before notifying, since ThreadController reads State() and not the value in the
    // table.
    m_CurrentState = state;
    NotifyObservers(MakeTable({{std::string(STATE_KEY), state}}));
}

// Lays the bead's x axis along the curve; a tangent of (1,1) gives 45 degrees.
void ThreadableObject::SetPerpendicularToTangent(Vector2 tangent) {
    // Turning x onto the tangent turns up onto (-t.y, t.x).
    GetTransform().SetAngle(glm::degrees(std::atan2(tangent.y, tangent.x)));
}

void ThreadableObject::SetOpacity(float opacity) {
    // A disabled bead keeps its present opacity, also at the start.
    if (!m_IsEnabled) {
        return;
    }
    for (const Ref<Renderer>& renderer : m_Sprites) {
        // Tested on the shared material first, so OwnMaterial is not requested for renderers
        // without a main color.
        if (!renderer || !renderer->SharedMaterial() ||
            !renderer->SharedMaterial()->HasProperty(Material::MAIN_COLOR)) {
            continue;
        }
        Material* material = renderer->OwnMaterial();
        Color color = material->MainColor();
        // Only alpha changes, so a color set through SetThreadableObjectColor survives the fade.
        color.a = opacity;
        material->SetMainColor(color);
    }
}
