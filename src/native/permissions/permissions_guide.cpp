/*
 * Runs the screen that accompanies the system's camera question. On creation it fits four text
 * areas around the place where the dialog appears and points an arrow at its confirm button.
 * Loading the view then asks for the camera, and the answer comes back as a message, by name, to a
 * method registered in Describe, which closes the view.
 */
#include "native/permissions/permissions_guide.h"

#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "native/permissions/permissions.h"

using Permissions::eMediaType;

namespace {

// Used both to register the method and to name it in the requests. The two must agree, or the
// answer would not find its way back and the guide would stay open.
constexpr const char* COMPLETE_MESSAGE = "OnPermissionsComplete";
constexpr Vector2 ARROW_OFFSET(-20.0f, -40.0f);

// Keeps the object's own z, so that placing it in the plane does not change its depth.
void MoveTo(Transform& transform, Vector2 position) {
    transform.SetPosition(WithZ(position, transform.Position().z));
}

void Place(BoxCollider& area, Vector2 center, Vector2 size) {
    MoveTo(area.GetTransform(), center);
    // A margin turns negative where the window reaches past the screen's edge; the absolute value
    // keeps the collider's size positive.
    area.SetSize(WithZ(glm::abs(size), 1.0f));
}

} // namespace

void PermissionsGuide::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_Arrow", m_Arrow, Required);
    fields.Add("m_TopText", m_TopText, Required);
    fields.Add("m_LeftText", m_LeftText, Required);
    fields.Add("m_RightText", m_RightText, Required);
    fields.Add("m_BottomText", m_BottomText, Required);
    fields.AddMethod(COMPLETE_MESSAGE, this, &PermissionsGuide::OnPermissionsComplete);
    fields.AddMethod("RequestMicPermission", this, &PermissionsGuide::RequestMicPermission);
}

void PermissionsGuide::OnCreate() {
    View::OnCreate();
    LayOutTexts();
    AimArrow();
    // Without a flow manager the view was not opened through the flow, so it loads itself with an
    // empty table.
    if (FlowManager::IsInstanceNull()) {
        OnViewLoaded(MakeTable());
    }
}

void PermissionsGuide::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    if (Permissions::GetDeviceStatus(eMediaType::CAMERA) == Permissions::eStatusType::UNKNOWN) {
        Permissions::RequestPermission(eMediaType::CAMERA, Owner().Name(), COMPLETE_MESSAGE);
    } else {
        OnPermissionsComplete();
    }
}

// The answer goes to the same method as the camera's, so it closes the guide as well.
void PermissionsGuide::RequestMicPermission() {
    Permissions::RequestPermission(eMediaType::MIC, Owner().Name(), COMPLETE_MESSAGE);
}

void PermissionsGuide::OnPermissionsComplete() {
    FlowManager::Instance().TriggerAction("CLOSE");
}

// Fills the four margins between the screen's edges and the dialog. With the window's top at 60
// and the screen's at 384, high.y is 324 and the top area is centred at 60 + 162 = 222. Top and
// bottom take the full screen width and the sides only the window's height, so the areas do not
// overlap. The zeros assume a screen centred on the origin.
void PermissionsGuide::LayOutTexts() const {
    const Rect screen = Ref(CameraManager::Instance().GUICamera())->VisibleArea();
    const Bounds window = Permissions::NativePopupBounds();
    // From the screen's corners to the window's.
    const Vector2 low = Vector2(window.Min()) - screen.Min();
    const Vector2 high = screen.Max() - Vector2(window.Max());

    Place(*m_TopText, {0.0f, window.Max().y + high.y / 2.0f}, {screen.width, high.y});
    Place(*m_BottomText, {0.0f, window.Min().y - low.y / 2.0f}, {screen.width, low.y});
    Place(*m_LeftText, {window.Min().x - low.x / 2.0f, 0.0f}, {low.x, window.size.y});
    Place(*m_RightText, {window.Max().x + high.x / 2.0f, 0.0f}, {high.x, window.size.y});
}

// Sets the arrow below and to the left of the button's lower left corner, then turns its upward
// axis towards the button's centre. The current numbers give a direction of (87.7, 62.3) and an
// angle of about -54.6 degrees, which is up and to the right.
void PermissionsGuide::AimArrow() const {
    const Bounds button = Permissions::NativeOkButtonBounds();
    const Vector2 position = Vector2(button.Min()) + ARROW_OFFSET;
    const Vector2 up = Vector2(button.center) - position;
    MoveTo(m_Arrow->GetTransform(), position);
    m_Arrow->GetTransform().SetAngle(glm::degrees(std::atan2(-up.x, up.y)));
}
