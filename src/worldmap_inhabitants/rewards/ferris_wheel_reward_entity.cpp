/*
 * Turns a wheel whose position is read as a ratio of its clip, a quarter turn per cart, and lets
 * riders on and off at the bottom. Boarding and stopping both ask for a cart through StopAtCart;
 * OnUpdate then slows the wheel on its approach and calls OnAnimationStopped when the cart
 * arrives. Flags set beforehand tell that method whether to end the activity or seat a rider.
 */
#include "worldmap_inhabitants/rewards/ferris_wheel_reward_entity.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "worldmap/entities/components/passenger.h"
#include "worldmap/sound/world_map_audio_player.h"

#include <algorithm>
#include <cmath>

namespace WorldMap::Entities {

namespace {

constexpr float QUARTER_TURN = 0.25f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void FerrisWheelRewardEntity::Describe(Fields& fields) {
    RewardEntity::Describe(fields);
    fields.Add("m_Animation", m_Animation);
    fields.Add("m_WorldMapAudio", m_WorldMapAudio);
}

void FerrisWheelRewardEntity::TryMountEntity(Passenger& passenger, int passengerIndex) {
    // The rider boards only once its cart comes round to the bottom.
    StopAtCart(passengerIndex);
    m_MountingPassenger = true;
    m_PassengerCartToMount = &passenger;
}

void FerrisWheelRewardEntity::MountEntity(Passenger& passenger, Entity& entity) {
    RewardEntity::MountEntity(passenger, entity);
    if (!m_WaitingEntities.empty()) {
        TryStartActivity();
        // Starting can set this flag through PlayAnimations. With others still waiting it is
        // cleared again, so the wheel does not speed up between boardings.
        m_IsAccelerating = false;
    }
}

void FerrisWheelRewardEntity::DoStartActivity() {
    RewardEntity::DoStartActivity();
    PlayAnimations();
}

void FerrisWheelRewardEntity::StopActivity() {
    RewardEntity::StopActivity();
    // The wheel is not halted here: it turns on until cart 0 is down, and OnAnimationStopped then
    // ends the activity.
    StopAtCart(0);
    m_StoppingActivity = true;
}

void FerrisWheelRewardEntity::OnRemovingAllEntity() {
    // The riders stay seated until cart 0 reaches the bottom, where OnAnimationStopped puts them down.
    KeepAnimatingOffScreen();
    StopActivity();
    m_AutomaticExitTimer.Stop();
}

void FerrisWheelRewardEntity::PlayAnimations() {
    for (const Ref<ClipPlayer>& animation : m_Animation) {
        if (!animation) {
            continue;
        }
        m_IsAccelerating = true;
        // A clip that is already playing is not started again, which would make the carts jump.
        if (ClipState* main = animation->DefaultState(); main != nullptr && !main->IsPlaying()) {
            animation->Play(main->Name());
        }
    }
    if (m_WorldMapAudio) {
        m_WorldMapAudio->PlaySFX();
    }
}

void FerrisWheelRewardEntity::StopAtCart(int cartNumber) {
    // Carts 0 to 3 stop at ratios 0, 0.25, 0.5 and 0.75, and slowing begins a quarter turn
    // earlier. Cart 2 slows from 0.25 to 0.5; cart 0 would start at -0.25, which wraps to 0.75.
    m_AnimationRatioToStop = static_cast<float>(cartNumber) * QUARTER_TURN;
    m_AnimationRatioDecelationStart = m_AnimationRatioToStop - QUARTER_TURN;
    if (m_AnimationRatioDecelationStart < 0.0f) {
        m_AnimationRatioDecelationStart += 1.0f;
    }
    m_IsDecelerating = true;
    if (m_WorldMapAudio) {
        m_WorldMapAudio->StopSFX(false);
    }
}

void FerrisWheelRewardEntity::OnAnimationStopped() {
    KeepAnimatingOffScreen();
    // Cleared before anyone boards, so that a new stop requested along the way is not undone.
    m_IsDecelerating = false;
    // Ending the activity comes before a pending boarding. The riders leave before the clip stops,
    // while cart 0 is still at the bottom.
    if (m_StoppingActivity) {
        m_StoppingActivity = false;
        RemoveAllEntitiesFromPassengers(false);
        StopAnimation();
        OnActivityStopped();
        return;
    }
    if (!m_MountingPassenger) {
        return;
    }
    m_MountingPassenger = false;
    Entity* rider = GetFirstMountableEntity();
    // The rider is looked up only now, as the one who was waiting may have gone. If nobody can
    // board but others are seated, the ride resumes.
    if (rider != nullptr && m_PassengerCartToMount) {
        MountEntity(*m_PassengerCartToMount, *rider);
    } else if (PassengersCount() > 0) {
        DoStartActivity();
    }
}

float FerrisWheelRewardEntity::GetAnimationRatio() const {
    const float length = GetAnimationLength();
    // Covers a missing player or clip as well, both of which report a length of 0, and prevents a
    // division by zero.
    if (length <= 0.0f) {
        return 0.0f;
    }
    const float turns = GetAnimationTime() / length;
    // Exactly one turn counts as 1 and not as 0, whereas 1.25 turns give 0.25 and 2 turns give 0.
    if (turns == 1.0f) {
        return 1.0f;
    }
    return turns - std::floor(turns);
}

float FerrisWheelRewardEntity::GetAnimationTime() const {
    // The first player speaks for all of them, so their clips have to run in step.
    if (m_Animation.empty() || !m_Animation.front()) {
        return 0.0f;
    }
    const ClipState* main = m_Animation.front()->DefaultState();
    return main != nullptr ? main->Time() : 0.0f;
}

float FerrisWheelRewardEntity::GetAnimationLength() const {
    if (m_Animation.empty() || !m_Animation.front()) {
        return 0.0f;
    }
    const ClipState* main = m_Animation.front()->DefaultState();
    return main != nullptr ? main->Length() : 0.0f;
}

bool FerrisWheelRewardEntity::IsInDecelerationZone(float animationRatio) const {
    if (m_AnimationRatioDecelationStart <= m_AnimationRatioToStop) {
        return m_AnimationRatioDecelationStart <= animationRatio && animationRatio <= m_AnimationRatioToStop;
    }
    // The zone wraps past the end of the clip when stopping at cart 0: from 0.75 upwards the wheel
    // slows, and beyond 0 the stop zone takes over.
    return animationRatio >= m_AnimationRatioDecelationStart;
}

bool FerrisWheelRewardEntity::IsInStopZone(float animationRatio) const {
    // The limits are held within 0 and 1, so for cart 0 the zone begins at 0 and a ratio just
    // below 1 does not count yet.
    return Clamp01(m_AnimationRatioToStop - ANIMATION_STOP_THRESHOLD) <= animationRatio &&
           animationRatio <= Clamp01(m_AnimationRatioToStop + ANIMATION_STOP_THRESHOLD);
}

void FerrisWheelRewardEntity::Accelerate() {
    m_AnimationSpeed = std::clamp(m_AnimationSpeed + ACCELERATION * Time::Delta(), 0.0f, MAX_ANIMATION_SPEED);
    if (m_AnimationSpeed >= MAX_ANIMATION_SPEED) {
        m_IsAccelerating = false;
    }
    ApplySpeed();
}

void FerrisWheelRewardEntity::Decelerate(float /*animationRatio*/) {
    // Riders board and leave while the wheel keeps moving.
    m_AnimationSpeed =
        std::clamp(m_AnimationSpeed - ACCELERATION * Time::Delta(), MIN_ANIMATION_SPEED, MAX_ANIMATION_SPEED);
    ApplySpeed();
}

void FerrisWheelRewardEntity::ApplySpeed() {
    for (const Ref<ClipPlayer>& animation : m_Animation) {
        if (!animation) {
            continue;
        }
        if (ClipState* main = animation->DefaultState()) {
            main->SetSpeed(m_AnimationSpeed);
        }
    }
}

void FerrisWheelRewardEntity::KeepAnimatingOffScreen() {
    // Riders get on and off with the wheel out of sight too: its carts must be where its clip says.
    for (ClipPlayer* player : Owner().GetComponentsInChildren<ClipPlayer>(true)) {
        player->SetCulling(eClipCulling::AlwaysAnimate);
    }
}

void FerrisWheelRewardEntity::StopAnimation() {
    for (const Ref<ClipPlayer>& animation : m_Animation) {
        if (animation) {
            animation->Stop();
        }
    }
}

void FerrisWheelRewardEntity::OnUpdate() {
    RewardEntity::OnUpdate();
    // Speeding up goes first: a stop requested meanwhile waits until full speed is reached.
    if (m_IsAccelerating) {
        Accelerate();
        return;
    }
    if (!m_IsDecelerating) {
        return;
    }
    const float ratio = GetAnimationRatio();
    // The stop zone is tested first because the two zones overlap around the stopping ratio.
    // Outside both, the wheel keeps its speed until the cart comes round.
    if (IsInStopZone(ratio)) {
        OnAnimationStopped();
    } else if (IsInDecelerationZone(ratio)) {
        Decelerate(ratio);
    }
}

} // namespace WorldMap::Entities
