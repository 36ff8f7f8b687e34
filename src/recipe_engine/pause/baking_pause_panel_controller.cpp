/*
 * Keeps one controller per app, which holds the pause button's container and slides it between its
 * default position and a place SLIDE_OFFSET away. The container is found by name or made from a
 * template on creation, and again by Show after an unload. Both slides go through SlideTo and end
 * in AnimationComplete, which enables the collider only if the container has reached the default
 * position. Hide disables it before the container starts to leave.
 */
#include "recipe_engine/pause/baking_pause_panel_controller.h"

#include "core/interpolation/interpolation_animation.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/type_name.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/scene.h"
#include "input_ui/scene_ui/text/localized_font_text.h"
#include "input_ui/scene_ui/text/localized_text.h"
#include "recipe_engine/recipes/recipe_manager.h"

namespace {

Ref<BakingPausePanelController>& Stored() {
    return PerApp<Ref<BakingPausePanelController>>::Get();
}

} // namespace

// Reuses an object of that name if the scene has one. GetOrAddComponent may return a component
// that was already there, so the result is stored here as well as in OnCreate.
BakingPausePanelController& BakingPausePanelController::Instance() {
    if (Stored()) {
        return *Stored();
    }
    SceneObject* object = Scenes::FindObject(ShortTypeName<BakingPausePanelController>());
    if (object == nullptr) {
        object = &SceneObject::Create(std::string(ShortTypeName<BakingPausePanelController>()));
    }
    object->SetParent(&RecipeManager::Instance().Owner());
    BakingPausePanelController& instance = object->GetOrAddComponent<BakingPausePanelController>();
    Stored() = instance;
    return instance;
}

// Only asks, and does not create a controller as Instance() would.
bool BakingPausePanelController::IsInstanceNull() {
    const Ref<BakingPausePanelController>* stored = PerApp<Ref<BakingPausePanelController>>::Find();
    return stored == nullptr || !*stored;
}

void BakingPausePanelController::OnCreate() {
    Stored() = this;
    LoadPanelContainer();
    HideImmediately();
}

void BakingPausePanelController::OnDestroy() {
    // Another controller may have taken the place since, and its entry must stay.
    if (Stored() == this) {
        Stored() = nullptr;
    }
    if (m_PausePanelContainer) {
        Destroy(m_PausePanelContainer.Get());
    }
}

// A container already in the scene is preferred to a second one; a new one gets the name by which
// later searches find it.
void BakingPausePanelController::LoadPanelContainer() {
    SceneObject* container = Scenes::FindObject(CONTAINER_NAME);
    if (container == nullptr) {
        if (const SceneObject* original = Assets::LoadTemplate(CONTAINER_TEMPLATE)) {
            container = &Instantiate(*original, &Owner());
            container->SetName(CONTAINER_NAME);
        }
    }
    m_PausePanelContainer = container;
    if (container == nullptr) {
        Log::Warning("{}: there is no template {}", Owner().Path(), CONTAINER_TEMPLATE);
        return;
    }
    // Has to be read before the offset is added, as Show slides to it and IsHidden compares with
    // it. A default y of 300 puts the hidden container at y = 500.
    m_DefaultPosition = container->GetTransform().LocalPosition();
    // A container is always made hidden, so that it slides in when shown.
    container->GetTransform().SetLocalPosition(m_DefaultPosition + SLIDE_OFFSET);
    m_LocalizedText.clear();
    for (LocalizedText* text : container->GetComponentsInChildren<LocalizedText>(true)) {
        m_LocalizedText.emplace_back(text);
    }
    if (!m_PauseButtonCollider) {
        m_PauseButtonCollider = container->GetComponentInChildren<BoxCollider>(true);
    }
}

void BakingPausePanelController::HideImmediately() {
    if (!m_PausePanelContainer) {
        return;
    }
    m_PausePanelContainer->GetTransform().SetLocalPosition(m_DefaultPosition + SLIDE_OFFSET);
    SetCollider(false);
}

void BakingPausePanelController::Show() {
    if (!m_PausePanelContainer) {
        LoadPanelContainer();
    }
    if (!m_PausePanelContainer) {
        Log::Error("m_PausePanelContainer is null. ({})", Owner().Path());
        return;
    }
    SlideTo(m_DefaultPosition, m_PausePanelContainer->GetTransform().LocalScale());
}

void BakingPausePanelController::Hide() {
    if (!m_PausePanelContainer) {
        return;
    }
    // After the stop, whose report of a slide that ended shown would take touches again.
    StopSlide();
    SetCollider(false);
    SlideTo(m_DefaultPosition + SLIDE_OFFSET, GetTransform().LocalScale());
}

void BakingPausePanelController::StopSlide() {
    if (m_Animation) {
        // The member is emptied before the stop, so the report that the stop sets off finds no
        // slide still recorded.
        std::exchange(m_Animation, nullptr)->StopAnimation(true);
    }
}

void BakingPausePanelController::SlideTo(Vector3 position, Vector3 scale) {
    StopSlide();
    // Stored before the start, so that a completion during StartAnimation would not be followed by
    // storing a finished slide. The rotation comes from the controller's own transform, not the
    // container's.
    m_Animation = &InterpolationAnimation::InterpolateObject(
        *m_PausePanelContainer, position, GetTransform().LocalEulerAngles(), scale, SLIDE_DURATION,
        InterpolationAnimation::Quad, {this, &BakingPausePanelController::AnimationComplete});
    m_Animation->StartAnimation();
}

void BakingPausePanelController::AnimationComplete(SceneObject&) {
    if (!IsHidden()) {
        SetCollider(true);
    }
    m_Animation = nullptr;
}

// The comparison is exact: a container anywhere along its way counts as hidden, and a slide cut
// short there does not enable the button.
bool BakingPausePanelController::IsHidden() const {
    return m_PausePanelContainer && m_PausePanelContainer->GetTransform().LocalPosition() != m_DefaultPosition;
}

void BakingPausePanelController::SetCollider(bool status) {
    if (m_PauseButtonCollider) {
        m_PauseButtonCollider->SetEnabled(status);
    }
}

void BakingPausePanelController::UpdateLocalizedText() {
    for (const Ref<LocalizedText>& text : m_LocalizedText) {
        if (!text) {
            continue;
        }
        // A text with a LocalizedFontText is refreshed through that component instead of directly.
        // Texts destroyed since the load are skipped.
        if (auto* fontText = text->GetComponent<LocalizedFontText>()) {
            fontText->ForceRefresh();
        } else {
            text->RefreshText();
        }
    }
}

// Forgetting the collider lets the next LoadPanelContainer pick up that of the new container.
void BakingPausePanelController::UnloadPausePanel() {
    m_PauseButtonCollider = nullptr;
    m_LocalizedText.clear();
    if (m_Animation) {
        // Stops with false, where StopSlide passes true to have the slide reported: a panel being
        // unloaded needs no change to its collider.
        std::exchange(m_Animation, nullptr)->StopAnimation(false);
    }
    if (m_PausePanelContainer) {
        Destroy(m_PausePanelContainer.Get());
    }
    m_PausePanelContainer = nullptr;
}
