/*
 * Makes its drops at start, keeps them inactive, and releases them one after another once the add
 * phase begins. OnUpdate counts the time and hands each drop to MoveDrops, whose interpolation
 * calls MoveAnimEnded on landing to play a sound and hide the drop. m_CurrentDropIndex and
 * m_DropTimer keep their values across a stop, so a later pour goes on with the next drop.
 */
#include "cooking/ingredients/animations/liquid_drops_animation.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "core/interpolation/interpolation_animation.h"
#include "core/logging/deorvik.h"
#include "core/pause/pause_manager.h"
#include "engine/assets/assets.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

using enum IngredientAnimation::eAddIngredientState;

void LiquidDropsAnimation::Describe(Fields& fields) {
    IngredientAnimation::Describe(fields);
    fields.Add("m_DropsContainer", m_DropsContainer);
    fields.Add("m_DropsSFX", m_DropsSFX);
    fields.Add("m_DropNb", m_DropNb);
    fields.Add("m_DropFrequence", m_DropFrequence);
    fields.Add("m_DropPrefabPath", m_DropPrefabPath);
}

void LiquidDropsAnimation::OnStart() {
    IngredientAnimation::OnStart();
    InitDrops();
}

void LiquidDropsAnimation::InitDrops() {
    const SceneObject* original = Assets::LoadTemplate(m_DropPrefabPath);
    if (original == nullptr) {
        Deorvik::LogError(fmt::format("*** LiquidDropsAnimation::InitDrops: no drop template at {}", m_DropPrefabPath));
        return;
    }
    SceneObject* parent = m_DropsContainer ? m_DropsContainer.Get() : &Owner();
    for (int i = 0; i < m_DropNb; ++i) {
        SceneObject& drop = Instantiate(*original, parent);
        drop.GetTransform().SetLocalPosition({});
        drop.SetActive(false);
        m_DropObjects.emplace_back(drop);
    }
}

void LiquidDropsAnimation::StartAnimation() {
    UpdateToNextState(PREPARE_ADDING);
}

void LiquidDropsAnimation::StartNextAnimation() {
    if (m_CurrentState == PREPARE_ADDING || m_CurrentState == ADDING) {
        UpdateToNextState(BACK_TO_IDLE);
    }
}

void LiquidDropsAnimation::StopAnimation() {
    m_IsDropping = false;
    StartNextAnimation();
}

void LiquidDropsAnimation::OnAddAnimationStarted() {
    IngredientAnimation::OnAddAnimationStarted();
    m_IsDropping = true;
}

void LiquidDropsAnimation::OnUpdate() {
    IngredientAnimation::OnUpdate();
    if (PauseManager::IsPaused() || !m_IsDropping) {
        return;
    }
    // m_DropFrequence is the interval in seconds, so the first drop falls one interval after the
    // pour begins. A long frame catches up: a timer of 0.6 with an interval of 0.25 releases two
    // drops and keeps 0.1. The bound on the index also ends the loop when the interval is 0.
    while (m_CurrentDropIndex < m_DropNb && m_DropTimer >= m_DropFrequence) {
        m_DropTimer -= m_DropFrequence;
        // Without a drop object, as when the template failed to load, the index still advances, so
        // the count is reached and the container tips back.
        if (m_CurrentDropIndex < static_cast<int>(m_DropObjects.size()) && m_DropObjects[m_CurrentDropIndex]) {
            MoveDrops(*m_DropObjects[m_CurrentDropIndex], TargetOfDrops());
        }
        ++m_CurrentDropIndex;
        // The release of the last drop starts the tip back, not its landing, which comes
        // MOVE_PIECE_ANIMTIME later.
        if (m_CurrentDropIndex == m_DropNb) {
            m_IsDropping = false;
            UpdateToNextState(BACK_TO_IDLE);
        }
    }
    m_DropTimer += Time::Delta();
}

Vector3 LiquidDropsAnimation::TargetOfDrops() const {
    const BowlContentController* controller = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    const BowlContent* content = controller != nullptr ? controller->CurrentBowlContent() : nullptr;
    return content != nullptr ? content->GetTransform().Position() : GetTransform().Position();
}

void LiquidDropsAnimation::MoveDrops(SceneObject& drop, Vector3 target) {
    drop.SetActive(true);
    drop.GetTransform().SetEulerAngles({});
    const Vector3 position = drop.GetTransform().Position();
    // The drop keeps its own x and takes y and z from the target. Since the target is a world
    // position, local mode is switched off before the fall starts.
    InterpolationAnimation& fall = InterpolationAnimation::InterpolateObject(
        drop, {position.x, target.y, target.z}, {}, GetTransform().LocalScale(), MOVE_PIECE_ANIMTIME,
        InterpolationAnimation::Quad, {this, [this](SceneObject& landed) { MoveAnimEnded(landed); }});
    fall.SetIsLocal(false);
    fall.StartAnimation();
}

void LiquidDropsAnimation::MoveAnimEnded(SceneObject& drop) {
    if (!m_DropsSFX.empty()) {
        const AudioClipPtr& clip = m_DropsSFX[Random::Range(0, static_cast<int>(m_DropsSFX.size()))];
        if (clip) {
            AudioManager::Instance().PlaySFXatVolume(clip, 1.0f);
        }
    }
    drop.SetActive(false);
}

void LiquidDropsAnimation::OnDestroy() {
    IngredientAnimation::OnDestroy();
    for (const Ref<SceneObject>& drop : m_DropObjects) {
        // Landing only deactivates the drops, so they are destroyed here.
        Destroy(drop.Get());
    }
    m_DropObjects.clear();
}
