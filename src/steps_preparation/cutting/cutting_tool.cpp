/*
 * Moves a knife along a straight line from where it stands to a target, with progress kept as a
 * ratio from 0 to 1. StartSlicing sets up the cut, then touches arrive through OnNotify and
 * SetTargetRatio turns finger movement into a target ratio. FineKnife jumps to that ratio at once,
 * while RegularKnife travels to it frame by frame and saws sideways. A release past
 * m_AutoCompleteRatio lets OnUpdate finish the cut alone. MoveTowardsTarget is the one place that
 * moves the knife along the cut and reports progress to observers.
 */
#include "steps_preparation/cutting/cutting_tool.h"

#include "audio/audio_manager.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "core/pause/pause_manager.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/hints/inactivity_object.h"

#include <algorithm>

namespace {

using eTouchState = TouchableComponent::TouchableComponentState;

/// Below this a cut has no length, and the knife is at its end at once.
constexpr float SHORTEST_CUT = 0.0001f;

// Cuts and touches are measured in x and y only; depth plays no part in distances or directions.
Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

} // namespace

void CuttingTool::Describe(Fields& fields) {
    ApplianceTool::Describe(fields);
    fields.Add("m_TouchableObject", m_TouchableObject, Required);
    fields.Add("m_RandomSFX", m_RandomSFX);
    fields.Add("m_SlicingLoopSFX", m_SlicingLoopSFX);
    fields.Add("m_OrderedEndOfCutSFX", m_OrderedEndOfCutSFX);
    fields.Add("m_UseSFXPerCut", m_UseSFXPerCut);
    fields.Add("m_SFXPerCut", m_SFXPerCut);
    fields.Add("m_AutoCompleteRatio", m_AutoCompleteRatio);
    fields.Add("m_AutoCompleteSlicingVelocity", m_AutoCompleteSlicingVelocity);
    fields.Add("m_BladeWidth", m_BladeWidth);
}

void CuttingTool::OnStart() {
    ApplianceTool::OnStart();
    m_TouchableObject->RegisterObserver(this);
    InactivityManager::Instance().AddInactivityObject(Owner());
    if (m_UseSFXPerCut) {
        // Spreads the sounds evenly inside the cut: three per cut give 1 / 4 = 0.25, so they fall
        // due past 0.25, 0.5 and 0.75.
        m_SFXIterator = 1.0f / static_cast<float>(m_SFXPerCut + 1);
    } else {
        m_SFXPerCut = 1;
        m_SFXIterator = SFX_RATIO_THRESHOLD;
    }
}

void CuttingTool::OnDestroy() {
    if (m_TouchableObject) {
        m_TouchableObject->UnregisterObserver(this);
    }
    m_TouchableObject = nullptr;
    // The audio manager may already be gone when the tool is destroyed, so it is checked before
    // use.
    if (m_SlicingLoopSFX && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().StopLoopingSFX(SLICING_SFX_TAG, false);
    }
    ApplianceTool::OnDestroy();
}

void CuttingTool::OnNotify(ISubject& sender, const Boxed& args) {
    ApplianceTool::OnNotify(sender, args);
    if (dynamic_cast<BakingTouchableObject*>(&sender) == nullptr) {
        return;
    }
    const auto* state = args.TryAs<eTouchState>();
    if (state == nullptr) {
        return;
    }
    switch (*state) {
    case eTouchState::TouchBegan:
        OnToolTouchBegan();
        break;
    case eTouchState::TouchMoved:
        // Once the knife finishes by itself the finger no longer steers it, but the start and end
        // of a touch are still handled.
        if (!m_IsAutoCompleting) {
            OnToolTouchMoved();
        }
        break;
    case eTouchState::TouchEnded:
    case eTouchState::TouchCancel:
        OnToolTouchEnded();
        break;
    }
}

// Clears progress but keeps the start, target and distance of the cut, which StartSlicing sets.
void CuttingTool::Reset() {
    ApplianceTool::Reset();
    m_IsSlicing = false;
    m_CurrentRatio = 0.0f;
    m_CurrentTargetRatio = 0.0f;
    m_SFXPlayCount = 0;
    m_IsAutoCompleting = false;
}

void CuttingTool::EnableAppliance(bool enable) {
    ApplianceTool::EnableAppliance(enable);
    if (enable) {
        InactivityManager::Instance().StartInactivityObject();
    } else {
        InactivityManager::Instance().StopAllInactivityObjects();
    }
    if (m_TouchableObject) {
        m_TouchableObject->SetIsActive(enable);
    }
}

// The cut starts at the knife's current position, so the knife must be in place before this call.
void CuttingTool::StartSlicing(Vector3 target) {
    EnableAppliance(true);
    m_StartPosition = GetTransform().Position();
    m_TargetPosition = target;
    m_DistanceToTarget = glm::distance(Flat(m_StartPosition), Flat(m_TargetPosition));
    Reset();
}

// Accepts the half-plane ahead of the touch's start. For a cut to the right, a move of (1, 5)
// counts as forward and (-1, 5) doesn't. With no movement, or no cut left, the answer is true.
bool CuttingTool::IsMovingTowardsTarget(Vector3 position) const {
    const Vector2 toTarget = Flat(m_ProjectedTargetPosition) - Flat(m_StartTouch);
    const Vector2 toFinger = Flat(position) - Flat(m_StartTouch);
    if (glm::length(toFinger) <= 0.0f || glm::length(toTarget) <= 0.0f) {
        return true;
    }
    return glm::dot(glm::normalize(toTarget), glm::normalize(toFinger)) >= 0.0f;
}

Vector3 CuttingTool::TouchPosition() const {
    const Vector3 touch = m_TouchableObject ? m_TouchableObject->LastTouchWorldPosition() : GetTransform().Position();
    return {touch.x, touch.y, 0.0f};
}

void CuttingTool::OnUpdate() {
    ApplianceTool::OnUpdate();
    if (!m_IsAutoCompleting || PauseManager::IsPaused()) {
        return;
    }
    const float ratio = StepTowardsTarget(AutoCompleteSlicingVelocity());
    // Observers get CuttingStopped before the last move, and TargetReached from within that move.
    if (ratio >= m_CurrentTargetRatio) {
        OnToolReachedTargetRatio();
    }
    MoveTowardsTarget(ratio);
}

// Turns a speed in world units per second into a ratio. At 0.5 on a cut 200 long, a speed of 100
// over 0.02 s adds 2 / 200 and gives 0.51. The clamp stops the knife at the target ratio, and a
// cut without length gets there at once, which avoids a division by zero.
float CuttingTool::StepTowardsTarget(float velocity) const {
    if (m_DistanceToTarget < SHORTEST_CUT) {
        return m_CurrentTargetRatio;
    }
    const float ratio = m_CurrentRatio + velocity * Time::Delta() / m_DistanceToTarget;
    return std::clamp(ratio, 0.0f, m_CurrentTargetRatio);
}

void CuttingTool::OnToolReachedTargetRatio() {
    m_IsSlicing = false;
    Notify(eCuttingEvents::CuttingStopped);
}

void CuttingTool::MoveTowardsTarget(float ratio) {
    GetTransform().SetPosition(glm::mix(m_StartPosition, m_TargetPosition, ratio));
    // Stored before anyone is notified, so observers that read the ratio see the new one.
    m_CurrentRatio = ratio;
    OnToolMoved();
    if (ratio < 1.0f) {
        Notify(eCuttingEvents::ToolMoved);
    } else {
        // Both flags go down at the end, so neither OnUpdate moves the knife any further.
        m_IsSlicing = false;
        m_IsAutoCompleting = false;
        Notify(eCuttingEvents::TargetReached);
        if (!m_OrderedEndOfCutSFX.empty()) {
            // The counter is shared with PlayCutSFX. If one sound has played during the cut, the
            // second end clip is chosen; past the end of the list the last clip is used.
            const auto index = std::min<size_t>(m_SFXPlayCount, m_OrderedEndOfCutSFX.size() - 1);
            AudioManager::Instance().PlaySFX(m_OrderedEndOfCutSFX.at(index));
            ++m_SFXPlayCount;
        }
    }
    PlayCutSFX();
}

// Plays at most one sound per call. With marks every 0.25 and one sound played, the next is due
// above 0.5, so exactly 0.5 stays silent. An empty clip still uses up its mark.
void CuttingTool::PlayCutSFX() {
    const float nextStep = m_SFXIterator * static_cast<float>(m_SFXPlayCount + 1);
    if (m_CurrentRatio <= nextStep || m_SFXPlayCount == m_SFXPerCut || m_RandomSFX.empty()) {
        return;
    }
    // The last clip of a longer list is never drawn.
    const int last = std::max(1, static_cast<int>(m_RandomSFX.size()) - 1);
    if (const AudioClipPtr& clip = m_RandomSFX.at(Random::Range(0, last))) {
        AudioManager::Instance().PlaySFX(clip);
    }
    ++m_SFXPlayCount;
}

// Clearing m_IsSlicing keeps RegularKnife from taking a second step in the same frame as the base
// class.
void CuttingTool::AutoCompleteCut() {
    m_IsSlicing = false;
    m_IsAutoCompleting = true;
    m_CurrentTargetRatio = 1.0f;
    DisableInactivityAnimation();
}

void CuttingTool::OnToolTouchBegan() {
    DisableInactivityAnimation();
    m_StartTouch = TouchPosition();
    // The finger need not be on the blade: the rest of the cut is laid out from the touch. With
    // the knife at (100, 0), the target at (300, 0) and a touch at (120, 40), the finger's goal is
    // (320, 40).
    m_ProjectedTargetPosition = m_StartTouch + (m_TargetPosition - GetTransform().Position());
    m_ProjectedTargetPosition.z = 0.0f;
    Notify(eCuttingEvents::ToolTouchBegan);
}

void CuttingTool::OnToolTouchMoved() {
    if (IsMovingTowardsTarget(TouchPosition())) {
        PlaySlicingSFX();
    }
}

void CuttingTool::OnToolTouchEnded() {
    // Comes before the auto-complete check, because AutoCompleteCut turns the hint animation off
    // again.
    EnableInactivityAnimation(InactivityAnimation::SHAKE_ANIMATION);
    StopSlicingSFX();
    // A finished cut has nothing left to finish: the touch that cut it also ends when the section lets go of it.
    if (m_CurrentRatio >= m_AutoCompleteRatio && m_CurrentRatio < 1.0f && !m_IsAutoCompleting) {
        AutoCompleteCut();
    }
    Notify(eCuttingEvents::ToolTouchEnded);
}

// Only movement along the cut counts, and the target ratio never goes back. On a cut 200 long with
// 0.4 reached, 20 more units along it give (20 + 80) / 200 = 0.5.
void CuttingTool::SetTargetRatio(Vector3 touch) {
    const Vector2 alongCut = Flat(m_ProjectedTargetPosition) - Flat(m_StartTouch);
    const Vector2 moved = Flat(touch) - Flat(m_StartTouch);
    const float remaining = glm::length(alongCut);
    const float advance = remaining > 0.0f ? glm::dot(moved, alongCut / remaining) : 0.0f;
    if (m_DistanceToTarget >= SHORTEST_CUT) {
        // Counted from where the last motion took the target: a knife that lags behind the finger would otherwise
        // lose what the finger did while it caught up.
        const float reached = std::max(m_CurrentRatio, m_CurrentTargetRatio);
        const float ratio = std::clamp((advance + reached * m_DistanceToTarget) / m_DistanceToTarget, 0.0f, 1.0f);
        m_CurrentTargetRatio = std::max(m_CurrentTargetRatio, ratio);
    }
    const float fraction = remaining > 0.0f ? advance / remaining : 1.0f;
    // The start slides along the line by what was just counted, so the next call measures only new
    // movement.
    m_StartTouch = glm::mix(m_StartTouch, m_ProjectedTargetPosition, std::clamp(fraction, 0.0f, 1.0f));
    m_StartTouch.z = 0.0f;
    if (fraction >= 1.0f || m_DistanceToTarget < SHORTEST_CUT) {
        // Set to exactly 1, since TargetReached is sent only when the ratio is not below 1 and
        // rounding could leave it just short.
        m_CurrentTargetRatio = 1.0f;
    }
    m_IsSlicing = true;
}

void CuttingTool::PlaySlicingSFX() {
    // Touch moves come in streams; the flag keeps the loop from being started again on each one.
    if (!m_SlicingLoopSFX || m_IsPlayingSLicingSFX) {
        return;
    }
    AudioManager::Instance().PlayLoopingSFX(SLICING_SFX_TAG, m_SlicingLoopSFX, 1.0f, false);
    m_IsPlayingSLicingSFX = true;
}

void CuttingTool::StopSlicingSFX() {
    m_IsPlayingSLicingSFX = false;
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().StopLoopingSFX(SLICING_SFX_TAG, false);
    }
}

// The knife goes straight to the finger's ratio within the touch event, without a speed limit.
void FineKnife::OnToolTouchMoved() {
    CuttingTool::OnToolTouchMoved();
    if (IsMovingTowardsTarget(TouchPosition())) {
        SetTargetRatio(TouchPosition());
        MoveTowardsTarget(m_CurrentTargetRatio);
    }
}

void FineKnife::OnToolTouchEnded() {
    CuttingTool::OnToolTouchEnded();
    // Following the finger sends no CuttingStopped, so the release does. If the release also
    // starts the auto-complete, another follows when that reaches the end.
    Notify(eCuttingEvents::CuttingStopped);
}

void RegularKnife::Describe(Fields& fields) {
    CuttingTool::Describe(fields);
    fields.Add("m_SlicingVelocity", m_SlicingVelocity);
    fields.Add("m_ToolObject", m_ToolObject, Required);
    fields.Add("m_Displacement", m_Displacement);
    fields.Add("m_SideSlicingVelocity", m_SideSlicingVelocity);
}

// Moves only while m_IsSlicing is set. Reaching the target ratio clears it, and the knife waits
// there until the next forward touch move sets it again.
void RegularKnife::OnUpdate() {
    CuttingTool::OnUpdate();
    if (PauseManager::IsPaused() || !m_IsSlicing) {
        return;
    }
    const float ratio = StepTowardsTarget(m_SlicingVelocity);
    if (ratio >= m_CurrentTargetRatio) {
        OnToolReachedTargetRatio();
    }
    MoveTowardsTarget(ratio);
}

void RegularKnife::OnToolTouchMoved() {
    CuttingTool::OnToolTouchMoved();
    if (IsMovingTowardsTarget(TouchPosition())) {
        SetTargetRatio(TouchPosition());
    }
}

// Swings the tool object back and forth while the knife advances. A displacement of (30, 40) gives
// a span of 100; at a side speed of 200 one way takes 0.5 s. At 0.75 s the phase folds back to
// 0.25, which is the middle of the way back.
void RegularKnife::OnToolMoved() {
    const float span = glm::length(2.0f * Vector2(m_Displacement.x, m_Displacement.y));
    // Without a span there is nothing to saw across, and the period would be zero.
    if (span <= 0.0f || m_SideSlicingVelocity <= 0.0f) {
        return;
    }
    m_SideSlicingTime += Time::Delta();
    const float period = span / m_SideSlicingVelocity;
    const float phase = std::fmod(m_SideSlicingTime, 2.0f * period);
    const float pingPong = phase <= period ? phase : 2.0f * period - phase;
    const float z = m_ToolObject->LocalPosition().z;
    const Vector3 from{-m_Displacement.x, -m_Displacement.y, z};
    const Vector3 to{m_Displacement.x, m_Displacement.y, z};
    m_ToolObject->SetLocalPosition(glm::mix(from, to, pingPong / period));
}

// Puts the replacement where the old knife was, with the same parent, local position and touch
// state; without an old knife it goes to the given parent at zero with touch off. The observer is
// only removed from the old knife, so the caller has to register it on the new one.
CuttingTool* ReplaceCuttingTool(Ref<CuttingTool>& knife, ApplianceTool* replacement, SceneObject& parent,
                                IObserver& observer) {
    SceneObject* place = &parent;
    Vector3 localPosition{0.0f};
    bool isTouchActive = false;
    if (knife) {
        // Everything the new knife inherits is read before the old one is destroyed.
        place = knife->Owner().Parent();
        localPosition = knife->GetTransform().LocalPosition();
        isTouchActive = knife->TouchableObject() != nullptr && knife->TouchableObject()->IsActive();
        knife->UnregisterObserver(&observer);
        DestroyNow(&knife->Owner());
        knife = nullptr;
    }
    auto* replacementKnife = dynamic_cast<CuttingTool*>(replacement);
    // The old knife is gone by now even if the replacement is null or no cutting tool; the
    // caller's reference is then left empty.
    if (replacementKnife == nullptr) {
        return nullptr;
    }
    knife = replacementKnife;
    replacementKnife->Owner().SetParent(place, false);
    replacementKnife->GetTransform().SetLocalPosition(localPosition);
    if (BakingTouchableObject* touchable = replacementKnife->TouchableObject()) {
        touchable->SetIsActive(isTouchActive);
    }
    return replacementKnife;
}
