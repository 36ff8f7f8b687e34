/*
 * Runs a popup that lists special orders and slides in from the top of the view. OnStart blocks
 * touches, rebuilds the list and parks the panel above the screen. The opening slide ends in
 * OnViewOpened, which lets touches through and starts the intro voice; closing blocks them again
 * and slides the panel back up before OnViewClosed. Both resting places are worked out from the
 * panel's renderers when needed, so they follow its current height.
 */
#include "goals/special_orders/special_order_popup.h"

#include "audio/audio_manager.h"
#include "core/interpolation/interpolation_animation.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "goals/special_orders/special_order.h"
#include "goals/special_orders/special_order_scroll_data.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "trays/scroller/scroll_item_controller.h"

#include <limits>

namespace {

/// The lowest and highest world edges of the renderers under the object, inactive ones included.
std::pair<float, float> VerticalExtent(const SceneObject& object) {
    // The limits start the wrong way round, so that the first renderer replaces both.
    float lowest = std::numeric_limits<float>::max();
    float highest = -std::numeric_limits<float>::max();
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>(true)) {
        const Bounds bounds = renderer->WorldBounds();
        lowest = std::min(lowest, bounds.Min().y);
        highest = std::max(highest, bounds.Max().y);
    }
    // Still the wrong way round means there was no renderer; the object's own height then stands
    // for both edges.
    if (lowest > highest) {
        const float y = object.GetTransform().Position().y;
        return {y, y};
    }
    return {lowest, highest};
}

float HalfHeight() {
    const Camera* camera = CameraManager::Instance().MainCamera();
    return camera != nullptr ? camera->OrthographicSize() : Camera::REFERENCE_SIZE;
}

/// Where the object's lowest edge meets the top of the view.
float AboveScreenY(const SceneObject& object) {
    // Adds the distance from the lowest edge up to the pivot. With a half height of 5, a pivot at
    // 0 and a lowest edge at -3, the result is 8, which puts that edge at 5. The top of the view
    // is taken as the half height itself, so this counts on a camera centred at y = 0.
    return HalfHeight() + (object.GetTransform().Position().y - VerticalExtent(object).first);
}

/// Where the object's highest edge meets the top of the view.
float HangingY(const SceneObject& object) {
    // With a half height of 5, a pivot at 0 and a highest edge at 4, the result is 1, which brings
    // that edge to 5.
    return HalfHeight() - (VerticalExtent(object).second - object.GetTransform().Position().y);
}

InterpolationAnimation& SlideTo(SceneObject& panel, float y, float seconds, const Callback<SceneObject&>& onEnded) {
    const Transform& transform = panel.GetTransform();
    const Vector3 position = transform.Position();
    InterpolationAnimation& slide = InterpolationAnimation::InterpolateObject(
        panel, {position.x, y, position.z}, transform.EulerAngles(), transform.LocalScale(), seconds,
        InterpolationAnimation::Quad, onEnded);
    // The target is a world position, so the slide must not treat it as local. The caller starts
    // the animation, after this is set.
    slide.SetIsLocal(false);
    return slide;
}

} // namespace

void SpecialOrderPopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_TouchBlockerAll", m_TouchBlockerAll);
    fields.Add("m_SpecialOrdersContainer", m_SpecialOrdersContainer, Required);
    fields.Add("m_ScrollItemController", m_ScrollItemController);
    fields.Add("m_ScrollData", m_ScrollData, Required);
    fields.Add("m_Header", m_Header, Required);
    fields.Add("m_OpenSFX", m_OpenSFX);
    fields.Add("m_CloseSFX", m_CloseSFX);
}

void SpecialOrderPopup::OnStart() {
    View::OnStart();
    AudioManager::Instance().StopVOSFX();
    SetTouchBlocker(true);
    RebuildList();
    // Without a flow manager the panel stays where the scene put it. Placing comes after the
    // rebuild, so that the measurement sees the renderers as the rebuild left them.
    if (FlowManager::Find() != nullptr) {
        PlaceAboveScreen();
    }
}

void SpecialOrderPopup::SetTouchBlocker(bool isBlocking) {
    if (m_TouchBlockerAll) {
        m_TouchBlockerAll->SetActive(isBlocking);
    }
}

void SpecialOrderPopup::RebuildList() {
    // The header is put under the scroll data and switched on before the list is fed again, and
    // the loop below spares it.
    m_Header->Owner().SetParent(&m_ScrollData->Owner());
    m_Header->Owner().SetActive(true);
    // Loops over a copy, so destroying items cannot upset the iteration if the list itself
    // changes.
    for (const Ref<ScrollDataItem>& item : std::vector(m_ScrollData->ComponentList())) {
        if (item && item.Get() != m_Header.Get()) {
            DestroyNow(&item->Owner());
        }
    }
    m_ScrollData->FeedComponentList();
    // Reset after the feed, so the controller starts from the new items rather than the destroyed
    // ones.
    if (m_ScrollItemController) {
        m_ScrollItemController->ResetScrollController();
    }
}

void SpecialOrderPopup::PlaceAboveScreen() {
    Transform& transform = m_SpecialOrdersContainer->GetTransform();
    const Vector3 position = transform.Position();
    transform.SetPosition({position.x, AboveScreenY(*m_SpecialOrdersContainer), position.z});
}

void SpecialOrderPopup::StartOpeningSequence() {
    SlideTo(*m_SpecialOrdersContainer, HangingY(*m_SpecialOrdersContainer), SLIDE_DURATION,
            {this, &SpecialOrderPopup::OnOpeningSlideEnded})
        .StartAnimation();
    if (m_OpenSFX) {
        AudioManager::Instance().PlaySFXatVolume(m_OpenSFX, 1.0f);
    }
}

void SpecialOrderPopup::OnOpeningSlideEnded(SceneObject&) {
    OnViewOpened();
}

void SpecialOrderPopup::OnViewOpened() {
    View::OnViewOpened();
    // Touches stay blocked until the slide has ended, so nothing in the list can be tapped while
    // it moves.
    SetTouchBlocker(false);
    AudioManager::Instance().PlayVOSFX(INTRO_VO);
}

void SpecialOrderPopup::StartClosingSequence() {
    // Cuts off the intro voice if it is still playing when the popup closes.
    AudioManager::Instance().StopVOSFX();
    if (m_CloseSFX) {
        AudioManager::Instance().PlaySFXatVolume(m_CloseSFX, 1.0f);
    }
    if (m_ScrollItemController) {
        // Stops the scroller's running routines before the panel starts to move.
        m_ScrollItemController->StopAllRoutines();
    }
    SetTouchBlocker(true);
    SlideTo(*m_SpecialOrdersContainer, AboveScreenY(*m_SpecialOrdersContainer), SLIDE_DURATION,
            {this, &SpecialOrderPopup::OnClosingSlideEnded})
        .StartAnimation();
}

void SpecialOrderPopup::OnClosingSlideEnded(SceneObject&) {
    OnViewClosed();
}

void SpecialOrderPopup::OnSpecialOrderChosen(const SpecialOrder& order) {
    // Choosing an order loads the recipe it names; the popup does not close itself here.
    RecipeManager::Instance().LoadRecipe(order.Recipe());
}
