/*
 * Drives two hints for the baking dial: an arrow that bobs beside the asked mark, and numbers that
 * light up with sparkles. An angle given to SetMaxAngle moves the arrow only at the next
 * StartAnimation or LocateArrowAnimation. From then on OnUpdate runs the cycle from two values,
 * the time shown so far and the time of the next prompt, and Reset hides the arrow and schedules
 * its return. A number lit by ShowAnimation goes out when the sparkles' punch tween completes.
 */
#include "steps_preparation/appliances/baking_timer_hints.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

namespace {

constexpr float FULL_TURN = 360.0f;
constexpr float HOVER_PERIOD = 2.0f;
constexpr int PUNCH_VIBRATO = 10;

// The anchor indexes m_AnglePositions, the direction is the axis of the bob, and an empty rotation
// stands for the one the arrow had at creation.
struct ArrowPlacement {
    int anchor;
    std::optional<Vector3> rotation;
    Vector3 direction;
};

// Only the exact listed angles have a placement. The caller truncates to whole degrees first, so
// 90.7 arrives as 90 and is placed, while 89.9 arrives as 89 and gives nothing.
std::optional<ArrowPlacement> PlacementFor(int angle) {
    using enum HintArrowPointing::BakingTimerAngle;
    switch (static_cast<HintArrowPointing::BakingTimerAngle>(angle)) {
    case FIFTEEN_DEGREES:
        return ArrowPlacement{0, Vector3{0.0f, 0.0f, 90.0f}, {-1.0f, 0.0f, 0.0f}};
    case THIRTY_DEGREES:
        return ArrowPlacement{1, std::nullopt, {0.0f, 1.0f, 0.0f}};
    case FORTYFIVE_DEGREES:
        return ArrowPlacement{2, Vector3{0.0f, 0.0f, -90.0f}, {1.0f, 0.0f, 0.0f}};
    case FIFTHYFIVE_DEGREES:
        return ArrowPlacement{3, Vector3{0.0f, 0.0f, -145.5f}, {0.0f, -1.0f, 0.0f}};
    case SIXTY_DEGREES:
        return ArrowPlacement{4, Vector3{0.0f, 0.0f, 180.0f}, {0.0f, -1.0f, 0.0f}};
    case NONE:
        break;
    }
    return std::nullopt;
}

} // namespace

HintArrowPointing::HintArrowPointing() {
    m_AnimationDuration = 2.0f;
    m_InactivityDelay = 5.0f;
    m_FirstInactivityDelay = 0.1f;
}

void HintArrowPointing::Describe(Fields& fields) {
    HintAnimation::Describe(fields);
    fields.Add("m_AnglePositions", m_AnglePositions);
    fields.Add("m_PointingArrow", m_PointingArrow, Required);
    fields.Add("m_MaxAngle", m_MaxAngle);
}

void HintArrowPointing::OnCreate() {
    HintAnimation::OnCreate();
    m_NextPromptTime = Time::Now();
    m_StartingRotation = m_PointingArrow->GetTransform().LocalEulerAngles();
}

void HintArrowPointing::StartAnimation() {
    Reset();
    // Reset has just put the next prompt m_InactivityDelay ahead; setting it back to now lets the
    // arrow appear without that wait.
    m_NextPromptTime = Time::Now();
    m_IsStarted = true;
    LocateArrowAnimation();
}

void HintArrowPointing::StopAnimation() {
    Reset();
    m_NextPromptTime = Time::Now();
    // Reset leaves the hint started, so the flag has to be cleared after it, or the arrow would
    // come back once the delay ran out.
    m_IsStarted = false;
}

void HintArrowPointing::Reset() {
    HideItems();
    m_CurrentDurationTime = 0.0f;
    m_IsStarted = true;
    m_NextPromptTime = Time::Now() + m_InactivityDelay;
}

void HintArrowPointing::OnAnimationComplete() {
    Reset();
}

void HintArrowPointing::HideItems() {
    if (m_PointingArrow->IsActiveSelf()) {
        m_PointingArrow->SetActive(false);
    }
}

void HintArrowPointing::ShowItems() {
    if (!m_PointingArrow->IsActiveSelf()) {
        m_PointingArrow->SetActive(true);
    }
}

void HintArrowPointing::LocateArrowAnimation() {
    GetTransform().SetLocalPosition(Vector3{});
    const std::optional<ArrowPlacement> placement = PlacementFor(static_cast<int>(m_MaxAngle));
    if (!placement) {
        // The arrow then keeps the position, rotation and bob direction of its last placement.
        return;
    }
    const auto index = static_cast<size_t>(placement->anchor);
    Transform& arrow = m_PointingArrow->GetTransform();
    if (index < m_AnglePositions.size() && m_AnglePositions[index]) {
        arrow.SetLocalPosition(m_AnglePositions[index]->Position());
    }
    arrow.SetLocalEulerAngles(placement->rotation.value_or(m_StartingRotation));
    m_AnimationVector = placement->direction;
}

void HintArrowPointing::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    // The counter grows only in UpdateArrow, so time spent waiting for the prompt does not use up
    // the shown time. Once it passes the maximum, OnAnimationComplete zeroes it and the wait
    // begins again.
    if (m_IsStarted && m_CurrentDurationTime <= MAX_ANIMATION_DURATION) {
        if (Time::Now() > m_NextPromptTime) {
            UpdateArrow();
        }
    } else if (m_CurrentDurationTime > MAX_ANIMATION_DURATION) {
        OnAnimationComplete();
    }
}

void HintArrowPointing::UpdateArrow() {
    ShowItems();
    const float delta = Time::Delta();
    m_CurrentDurationTime += delta;
    // The sine below repeats every 2, so wrapping there causes no jump. At a speed of 3 a full bob
    // takes two thirds of a second.
    m_HoveringValue = std::fmod(m_HoveringValue + SIN_SPEED * delta, HOVER_PERIOD);
    m_PointingArrow->GetTransform().Move(m_AnimationVector * std::sin(m_HoveringValue * glm::pi<float>()) * SIN_SCALE);
}

// Corrects by one turn at most, so the input must lie in -360..720: -90 becomes 270, 450 becomes
// 90, and both 0 and -360 become 360.
void HintArrowPointing::SetMaxAngle(float newAngle) {
    if (newAngle < 0.0f) {
        newAngle += FULL_TURN;
    } else if (newAngle > FULL_TURN) {
        newAngle -= FULL_TURN;
    }
    m_MaxAngle = newAngle == 0.0f ? FULL_TURN : newAngle;
}

void NumberHintAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Numbers", m_Numbers);
    fields.Add("m_Sparkles", m_Sparkles, Required);
    fields.Add("m_FifteenDegreesPosition", m_FifteenDegreesPosition);
    fields.Add("m_FortyFiveDegreesPosition", m_FortyFiveDegreesPosition);
    fields.Add("m_ThirtyDegreesPosition", m_ThirtyDegreesPosition);
    fields.Add("m_SixtyDegreesPosition", m_SixtyDegreesPosition);
    fields.AddMethod("ShowAnimation", this, &NumberHintAnimation::ShowLit);
}

// m_Numbers must be ordered 15, 30, 45, 60. Another angle, such as 330, lights no number and
// leaves the sparkles where they last were, but they are still switched and punched.
void NumberHintAnimation::ShowAnimation(float number, bool activate) {
    std::optional<size_t> index;
    Vector3 sparklesPosition;
    switch (static_cast<int>(number)) {
    case 90:
        index = 0;
        sparklesPosition = m_FifteenDegreesPosition;
        break;
    case 180:
        index = 1;
        sparklesPosition = m_ThirtyDegreesPosition;
        break;
    case 270:
        index = 2;
        sparklesPosition = m_FortyFiveDegreesPosition;
        break;
    case 360:
        index = 3;
        sparklesPosition = m_SixtyDegreesPosition;
        break;
    default:
        break;
    }
    if (index) {
        if (*index < m_Numbers.size() && m_Numbers[*index]) {
            m_Numbers[*index]->SetActive(activate);
        }
        m_Sparkles->GetTransform().SetLocalPosition(sparklesPosition);
    }
    m_Sparkles->SetActive(activate);
    PunchScale(DEFAULT_PUNCH_DURATION);
}

void NumberHintAnimation::PunchScale(float duration) {
    Tween::PunchScale(m_Sparkles->GetTransform(), {PUNCH_AMOUNT, PUNCH_AMOUNT, 0.0f}, duration, PUNCH_VIBRATO, 1.0f)
        .OnComplete({this, &NumberHintAnimation::OnNumberAnimationCompleted});
}

void NumberHintAnimation::OnNumberAnimationCompleted() {
    // The listener runs before the hiding, so a number that it lights here is turned off again
    // straight away.
    if (m_OnNumberAnimationOver) {
        m_OnNumberAnimationOver();
    }
    HideItems();
}

void NumberHintAnimation::HideItems() {
    for (const Ref<SceneObject>& number : m_Numbers) {
        if (number && number->IsActiveSelf()) {
            number->SetActive(false);
        }
    }
    if (m_Sparkles->IsActiveSelf()) {
        m_Sparkles->SetActive(false);
    }
}
