/*
 * Slides the pause button's container in and out and tells one callback, after each slide, whether
 * it ended hidden. Show and Hide first stop a running slide, which reports through
 * AnimationComplete just as a finished one does. That callback may call back into the controller
 * and even unload the container, so the container is looked up again after such a stop. Show makes
 * a missing container anew, while Hide has nothing to do without one.
 */
#include "recipe_engine/pause/pause_panel_controller.h"

#include "core/interpolation/interpolation_animation.h"
#include "engine/assets/assets.h"
#include "engine/base/per_app.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "input_ui/scene_ui/text/localized_text.h"
#include "recipe_engine/step_flows/step_manager.h"

namespace {

Ref<PausePanelController>& Stored() {
    return PerApp<Ref<PausePanelController>>::Get();
}

} // namespace

PausePanelController& PausePanelController::Instance() {
    if (Stored()) {
        return *Stored();
    }
    SceneObject* object = Scenes::FindObject(ShortTypeName<PausePanelController>());
    if (object == nullptr) {
        object = &SceneObject::Create(std::string(ShortTypeName<PausePanelController>()));
    }
    PausePanelController& instance = object->GetOrAddComponent<PausePanelController>();
    Stored() = instance;
    return instance;
}

bool PausePanelController::IsInstanceNull() {
    const Ref<PausePanelController>* stored = PerApp<Ref<PausePanelController>>::Find();
    return stored == nullptr || !*stored;
}

void PausePanelController::OnCreate() {
    Stored() = this;
    InitPauseMenu();
    HideImmediately();
}

void PausePanelController::OnDestroy() {
    if (Stored() == this) {
        Stored() = nullptr;
    }
    // A slide cut short by the panel's end never reports by itself, and whoever waits for it to hide (a step
    // closing after the pause panel's home button) would wait for good: gone counts as hidden.
    if (std::exchange(m_Animation, nullptr) != nullptr && m_PanelAnimationCompleteDelegate) {
        // The callback is moved out before it is called, so it cannot be called a second time from
        // here. It is called only if a slide was still running.
        std::exchange(m_PanelAnimationCompleteDelegate, {})(true);
    }
    // The container hangs under the StepManager's object or wherever it was found, so it does not
    // go with this controller by itself.
    if (m_PausePanelContainer) {
        Destroy(m_PausePanelContainer.Get());
    }
}

// The position read here defines "shown" for all later slides, so it is taken before the offset is
// applied. False means that neither the scene nor the template gave a container.
bool PausePanelController::InitPauseMenu() {
    SceneObject* container = Scenes::FindObject(CONTAINER_NAME);
    if (container == nullptr) {
        if (const SceneObject* original = Assets::LoadTemplate(CONTAINER_TEMPLATE)) {
            container = &Instantiate(*original, &StepManager::Instance().Owner());
            container->SetName(CONTAINER_NAME);
        }
    }
    m_PausePanelContainer = container;
    if (container == nullptr) {
        return false;
    }
    m_DefaultPosition = container->GetTransform().LocalPosition();
    // A container is always made hidden, so that it slides in when shown.
    container->GetTransform().SetLocalPosition(m_DefaultPosition + SLIDE_OFFSET);
    m_LocalizedText.clear();
    for (LocalizedText* text : container->GetComponentsInChildren<LocalizedText>(true)) {
        m_LocalizedText.emplace_back(text);
    }
    return true;
}

void PausePanelController::HideImmediately() {
    if (!m_PausePanelContainer) {
        return;
    }
    StopSlide();
    m_PausePanelContainer->GetTransform().SetLocalPosition(m_DefaultPosition + SLIDE_OFFSET);
}

bool PausePanelController::Show() {
    m_IsClosing = false;
    if (!m_PausePanelContainer && !InitPauseMenu()) {
        return false;
    }
    StopSlide();
    // The interrupted slide's report may have unloaded the container.
    if (!m_PausePanelContainer && !InitPauseMenu()) {
        return false;
    }
    SlideTo(m_DefaultPosition, m_SlideDurationShow);
    return true;
}

void PausePanelController::Hide() {
    // A second Hide during the slide out is ignored; it would otherwise cut the slide short,
    // report it and start over.
    if (!m_PausePanelContainer || m_IsClosing) {
        return;
    }
    StopSlide();
    // The interrupted slide's report may have unloaded the container, which then has nothing left to hide.
    if (!m_PausePanelContainer) {
        return;
    }
    SlideTo(m_DefaultPosition + SLIDE_OFFSET, m_SlideDurationHide);
    // Has to come after StopSlide, as AnimationComplete resets the flag and would wipe out an
    // earlier setting.
    m_IsClosing = true;
}

// Without a container the answer is true. The comparison is exact, so with a default y of 300 a
// container stopped at y = 310 still counts as hidden.
bool PausePanelController::IsHidden() const {
    return !m_PausePanelContainer || m_PausePanelContainer->GetTransform().LocalPosition() != m_DefaultPosition;
}

void PausePanelController::UnloadPausePanel() {
    m_LocalizedText.clear();
    // Stopped while the container still exists, so that the callback hears a result based on its
    // real position.
    StopSlide();
    // The callback may itself have unloaded the container during the stop, which leaves nothing to
    // destroy here.
    if (m_PausePanelContainer) {
        Destroy(m_PausePanelContainer.Get());
    }
    m_PausePanelContainer = nullptr;
}

void PausePanelController::StopSlide() {
    if (m_Animation) {
        // Reports the interrupted slide, with where the container has got to.
        std::exchange(m_Animation, nullptr)->StopAnimation(true);
    }
}

// Besides moving, the container takes on the controller's own local rotation and scale.
void PausePanelController::SlideTo(Vector3 position, float duration) {
    const Transform& own = GetTransform();
    m_Animation = &InterpolationAnimation::InterpolateObject(*m_PausePanelContainer, position, own.LocalEulerAngles(),
                                                             own.LocalScale(), duration, InterpolationAnimation::Quad,
                                                             {this, &PausePanelController::AnimationComplete});
    m_Animation->StartAnimation();
}

void PausePanelController::AnimationComplete(SceneObject&) {
    // Cleared before the callback, so that a slide started from it stays recorded.
    m_Animation = nullptr;
    if (m_PanelAnimationCompleteDelegate) {
        // After a finished hide m_IsClosing is still set at this point, so a Hide called from the
        // callback is ignored, while a Show clears the flag and goes ahead.
        m_PanelAnimationCompleteDelegate(IsHidden());
    }
    m_IsClosing = false;
}
