/*
 * Lets the whole object fall without any tip or add clip. StartAnimation goes straight to ADDING,
 * where OnAddAnimationStarted fixes both ends, the duration and the sprites to fade; UpdateDrop
 * then runs each unpaused frame until the time is up, and OnAddAnimationEnded closes the sequence
 * through BACK_TO_IDLE to IDLE.
 */
#include "cooking/ingredients/animations/ingredient_drop_animation.h"

#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "core/interpolation/interpolation_animation.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"

#include <cmath>

using enum IngredientAnimation::eAddIngredientState;

void IngredientDropAnimation::Describe(Fields& fields) {
    IngredientAnimation::Describe(fields);
    fields.Add("m_DropSpeed", m_DropSpeed);
    fields.Add("m_FadeDropPourcentage", m_FadeDropPourcentage);
    fields.Add("m_DropOffset", m_DropOffset);
}

void IngredientDropAnimation::StartAnimation() {
    UpdateToNextState(ADDING);
}

void IngredientDropAnimation::OnAddAnimationStarted() {
    const BowlContentController* controller = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    const BowlContent* content = controller != nullptr ? controller->CurrentBowlContent() : nullptr;
    m_TargetPosition = content != nullptr ? content->GetBottomPosition() : Vector3{};
    m_StartDropPosition = GetTransform().Position();
    // From y 300 to a bottom at 50 with an offset of 10 the way is 240, which at speed 480 takes
    // 0.5 s. A speed of 0 gives a time of 0, and the drop ends on its first update.
    m_DropTime =
        m_DropSpeed > 0.0f ? std::abs(m_TargetPosition.y + m_DropOffset - m_StartDropPosition.y) / m_DropSpeed : 0.0f;
    m_Sprites = SpritesUnder(Owner());
    m_OnAddAnimationStarted.Raise();
}

void IngredientDropAnimation::OnUpdate() {
    if (!PauseManager::IsPaused() && m_CurrentState == ADDING) {
        UpdateDrop();
    }
}

void IngredientDropAnimation::UpdateDrop() {
    m_CurrentTime += Time::Delta();
    const float ratio =
        InterpolationAnimation::GetInterpolationRatio(0.0f, m_DropTime, m_CurrentTime, InterpolationAnimation::Expo);
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    transform.SetPosition(
        {position.x, std::lerp(m_StartDropPosition.y, m_TargetPosition.y + m_DropOffset, ratio), position.z});
    FadeSprites(m_Sprites, ratio, m_FadeDropPourcentage);
    if (m_CurrentTime >= m_DropTime) {
        UpdateToNextState(BACK_TO_IDLE);
    }
}

void IngredientDropAnimation::OnAddAnimationEnded() {
    // Set before IDLE is entered, because OnStateChanged raises the end of the sequence there only
    // if the adding is completed.
    SetIsAddingCompleted(true);
    m_OnAddAnimationEnded.Raise();
    UpdateToNextState(IDLE);
}
