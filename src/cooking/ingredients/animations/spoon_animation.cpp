/*
 * Moves a piece from its place on the spoon down to the bowl, and signals through
 * m_OnAddAnimationStarted when the bowl may react. OnAddAnimationStarted fixes the start, the
 * target and the duration; OnUpdate then calls the virtual UpdateDrop in unpaused frames for as
 * long as m_IsDropping is set. The plain spoon fades its sprites during the fall and hides the
 * piece at the end. The egg replaces the fall with one that also stretches the piece, and hands
 * over to its slide animation, if it has one, on landing.
 */
#include "cooking/ingredients/animations/spoon_animation.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/ingredients/animations/egg_slide_animation.h"
#include "core/pause/pause_manager.h"
#include "engine/physics/colliders_3d.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"

#include <algorithm>
#include <cmath>

void SpoonAnimation::Describe(Fields& fields) {
    GenericDropIngredientAnimation::Describe(fields);
    fields.Add("m_RandomDropSFX", m_RandomDropSFX);
    fields.Add("m_OrderedDropSFX", m_OrderedDropSFX);
    fields.Add("m_DropSpeed", m_DropSpeed);
    fields.Add("m_FadeDropPourcentage", m_FadeDropPourcentage);
    fields.Add("m_DropOffset", m_DropOffset);
    fields.Add("m_Asset", m_Asset, Required);
    fields.Add("m_PreStartTime", m_PreStartTime);
    fields.Add("m_FadeType", m_FadeType);
    fields.Add("m_TargetPosition", m_TargetPosition);
}

// Starts the clip and the fall together. The base handler is not called here;
// m_OnAddAnimationStarted is raised later, by OnTargetReached. The start position has to be stored
// first, because SetTargetPosition and SetDroppingTime, or their overrides, read it.
void SpoonAnimation::OnAddAnimationStarted() {
    if (!m_AddAnimationName.empty()) {
        PlayAnimationClip(m_AddAnimationName);
    }
    m_StartDropPosition = m_Asset->GetTransform().Position();
    // A target that is already set is kept, so the bowl is searched only while the target is still
    // zero.
    if (m_TargetPosition == Vector3{}) {
        SetTargetPosition();
    }
    SetDroppingTime();
    m_Sprites = SpritesUnder(*m_Asset);
    m_IsDropping = true;
    m_HasReachedTarget = false;
    PlayDropSounds();
}

void SpoonAnimation::SetTargetPosition() {
    const BowlContentController* controller = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    // A zero bottom position counts as unknown and falls back to the centre of the dragging zone.
    // With neither, the target stays zero and the next fall searches again.
    m_TargetPosition = controller != nullptr ? controller->GetBottomPosition() : Vector3{};
    if (m_TargetPosition == Vector3{} && m_Bowl && m_Bowl->m_DraggingZone) {
        m_TargetPosition = m_Bowl->m_DraggingZone->WorldBounds().center;
    }
}

void SpoonAnimation::SetDroppingTime() {
    m_CurrentTime = 0.0f;
    // Only the height counts, since the piece falls straight down. From y 300 to a target of 100
    // with an offset of 20, at speed 360, the fall takes 180 / 360 = 0.5 seconds. A speed of zero
    // or less gives a duration of zero, so the target counts as reached on the first update.
    m_DropTime =
        m_DropSpeed > 0.0f ? std::abs(m_TargetPosition.y + m_DropOffset - m_StartDropPosition.y) / m_DropSpeed : 0.0f;
}

void SpoonAnimation::PlayDropSounds() {
    // The last random clip is never drawn, unless it is the only one.
    if (const int count = static_cast<int>(m_RandomDropSFX.size()); count > 0) {
        const AudioClipPtr& clip = m_RandomDropSFX[Random::Range(0, std::max(1, count - 1))];
        if (clip) {
            AudioManager::Instance().PlaySFX(clip);
        }
    }
    if (!m_OrderedDropSFX.empty()) {
        // Successive falls step through the list and then stay on its last clip: three clips play
        // as 0, 1, 2, 2.
        const int index = std::min<int>(static_cast<int>(m_OrderedDropSFX.size()) - 1, m_CurrentDropOrder);
        if (m_OrderedDropSFX[index]) {
            AudioManager::Instance().PlaySFX(m_OrderedDropSFX[index]);
        }
        ++m_CurrentDropOrder;
    }
}

void SpoonAnimation::OnUpdate() {
    GenericDropIngredientAnimation::OnUpdate();
    if (!PauseManager::IsPaused() && m_IsDropping) {
        UpdateDrop();
    }
}

void SpoonAnimation::UpdateDrop() {
    m_CurrentTime += Time::Delta();
    const float ratio = InterpolationAnimation::GetInterpolationRatio(0.0f, m_DropTime, m_CurrentTime, m_FadeType);
    if (m_Asset) {
        Transform& piece = m_Asset->GetTransform();
        // x stays at the start and z is left as it is; only y follows the eased ratio.
        piece.SetPosition({m_StartDropPosition.x,
                           std::lerp(m_StartDropPosition.y, m_TargetPosition.y + m_DropOffset, ratio),
                           piece.Position().z});
    }
    FadeDrop(ratio);
    // With a drop time of 0.5 and m_PreStartTime at 0.8, the signal goes out after 0.4 seconds
    // while the piece keeps falling. The flag limits it to once per fall.
    if (!m_HasReachedTarget && m_CurrentTime >= m_DropTime * m_PreStartTime) {
        m_HasReachedTarget = true;
        OnTargetReached();
    }
}

void SpoonAnimation::FadeDrop(float ratio) {
    IngredientAnimation::FadeSprites(m_Sprites, ratio, m_FadeDropPourcentage);
}

void SpoonAnimation::OnTargetReached() {
    m_OnAddAnimationStarted.Raise();
}

// The fall is stopped here and not on reaching the target, so the movement and the fade can run on
// after the early signal.
void SpoonAnimation::OnAddAnimationEnded() {
    GenericDropIngredientAnimation::OnAddAnimationEnded();
    m_IsDropping = false;
    if (m_Asset) {
        m_Asset->SetActive(false);
    }
    SetIsAddingCompleted(true);
}

void EggAnimation::Describe(Fields& fields) {
    SpoonAnimation::Describe(fields);
    fields.Add("m_EggSlideAnimation", m_EggSlideAnimation);
    fields.Add("m_EggContentMaxScaling", m_EggContentMaxScaling);
}

// Keeps the unstretched scale, from which UpdateDrop computes each stretch.
void EggAnimation::OnStart() {
    SpoonAnimation::OnStart();
    if (m_Asset) {
        m_InitialLocalScale = m_Asset->GetTransform().LocalScale();
    }
}

void EggAnimation::SetTargetPosition() {
    SpoonAnimation::SetTargetPosition();
    if (m_EggSlideAnimation) {
        // The slide starts below the point where the egg was cracked, so it takes x from the start
        // position and only y and z from the bowl.
        m_EggSlideAnimation->SetTargetPosition({m_StartDropPosition.x, m_TargetPosition.y, m_TargetPosition.z},
                                               m_DropOffset);
    }
}

void EggAnimation::SetDroppingTime() {
    // Unlike the spoon's, the fall is not rewound: an egg falls once.
    const float elapsed = m_CurrentTime;
    // The base method zeroes m_CurrentTime, which is why the elapsed time is saved before the call
    // and restored after it.
    SpoonAnimation::SetDroppingTime();
    m_CurrentTime = elapsed;
    if (m_EggSlideAnimation) {
        m_EggSlideAnimation->SetSlidingTime({m_StartDropPosition.x, m_TargetPosition.y, m_TargetPosition.z});
    }
}

// Replaces the spoon's fall completely: the easing is fixed to Expo, and m_PreStartTime and
// m_FadeType play no part.
void EggAnimation::UpdateDrop() {
    m_CurrentTime += Time::Delta();
    const float ratio =
        InterpolationAnimation::GetInterpolationRatio(0.0f, m_DropTime, m_CurrentTime, InterpolationAnimation::Expo);
    if (m_Asset) {
        Transform& piece = m_Asset->GetTransform();
        piece.SetPosition({m_StartDropPosition.x,
                           std::lerp(m_StartDropPosition.y, m_TargetPosition.y + m_DropOffset, ratio),
                           piece.Position().z});
        // The content first grows tall, then wide.
        const Vector3 initial = m_InitialLocalScale;
        const Vector3 max = m_EggContentMaxScaling;
        const Vector3 current = piece.LocalScale();
        // Each half of the fall stretches one axis over its full range. With an initial scale of 1
        // and a maximum of 2, y is 1.5 at ratio 0.25, and x is 1.5 at ratio 0.75.
        if (ratio <= 0.5f) {
            piece.SetLocalScale({current.x, initial.y + 2.0f * ratio * (max.y - initial.y), initial.z});
        } else {
            piece.SetLocalScale({initial.x + 2.0f * (ratio - 0.5f) * (max.x - initial.x), current.y, initial.z});
        }
    }
    // Content that is going to slide must remain visible, so it fades only when there is no slide
    // animation.
    if (!m_EggSlideAnimation) {
        FadeDrop(ratio);
    }
    if (m_CurrentTime >= m_DropTime) {
        OnTargetReached();
    }
}

void EggAnimation::OnTargetReached() {
    // Clearing the flag ends the calls to UpdateDrop, so the piece is no longer moved or scaled
    // from here once the slide takes over.
    m_IsDropping = false;
    if (m_EggSlideAnimation) {
        m_EggSlideAnimation->SetIsSliding(true);
    }
    if (!m_HasReachedTarget) {
        m_HasReachedTarget = true;
        m_OnAddAnimationStarted.Raise();
    }
}

void EggAnimation::OnAddAnimationEnded() {
    // The base call deactivates the asset and marks the adding as completed; the asset is then
    // switched on again below.
    SpoonAnimation::OnAddAnimationEnded();
    // The content stays in the bowl, where it goes on sliding.
    if (m_Asset) {
        m_Asset->SetActive(true);
    }
    if (m_EggSlideAnimation) {
        m_EggSlideAnimation->SetInitialLocalScale(m_EggContentMaxScaling);
    }
}
