/*
 * Creates tweens and steers them. Each factory pairs a target with a motion, and the constructor
 * adds a run for them to the application's TweenRunner. A Tween is only a weak handle to that run:
 * the chained setters write into the run's fields and do nothing once it is gone. The static calls
 * walk the runner's whole list and likewise just set or read flags.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_runner.h"
#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/render/material.h"

#include <algorithm>

namespace {

constexpr int MIN_SWINGS = 2;
constexpr int MAX_SWINGS = 1000;

// A motion reads and writes through such a getter and setter pair, so the same motion class serves
// positions and scales, in world or local space.
PoseChannel PositionOf(Transform& transform) {
    return {transform, &Transform::Position, &Transform::SetPosition};
}

PoseChannel LocalPositionOf(Transform& transform) {
    return {transform, &Transform::LocalPosition, &Transform::SetLocalPosition};
}

PoseChannel ScaleOf(Transform& transform) {
    return {transform, &Transform::LocalScale, &Transform::SetLocalScale};
}

PoseChannel AnglesOf(Transform& transform) {
    return {transform, &Transform::EulerAngles, &Transform::SetEulerAngles};
}

PoseChannel LocalAnglesOf(Transform& transform) {
    return {transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
}

int SwingCount(float seconds, int vibrato) {
    // Vibrato counts swings per second: 0.5 seconds at 10 give 5, while 0.1 seconds give 1, which
    // is raised to 2. The upper limit bounds the list of offsets built from it.
    return std::clamp(Math::RoundToInt(seconds * static_cast<float>(vibrato)), MIN_SWINGS, MAX_SWINGS);
}

std::unique_ptr<TweenMotion> MakePunch(PoseChannel channel, Vector3 punch, int swings, float elasticity) {
    return std::make_unique<SwingMotion>(std::move(channel), SwingMotion::PunchOffsets(punch, swings, elasticity));
}

/// Destruction hooks kill tweens also while the Application ends, when no runner should be made.
std::span<const std::shared_ptr<TweenRun>> AllRuns() {
    // Find gives null where Get, used by the constructor, would make a runner. The empty span then
    // leaves the callers' loops with nothing to do.
    const TweenRunner* runner = PerApp<TweenRunner>::Find();
    if (runner == nullptr) {
        return {};
    }
    // This is a view of the runner's own list, so nothing may be added or removed while a caller
    // walks it.
    return runner->Runs();
}

} // namespace

Tween::Tween(Referable& subject, std::unique_ptr<TweenMotion> motion, float seconds, eEase ease) {
    const std::shared_ptr<TweenRun> run = PerApp<TweenRunner>::Get().Add();
    // Both start as the same object. WithTarget later changes the target alone, which is what
    // KillAll and IsAnyOn compare; the subject stays.
    run->subject = subject;
    run->target = subject;
    run->motion = std::move(motion);
    // Counts as a duration unless BySpeed is called, which gives the same number its other
    // meaning.
    run->secondsOrSpeed = seconds;
    run->ease = ease;
    m_Run = run;
}

Tween Tween::Value(Referable& target, float from, float to, float seconds, Callback<float> apply) {
    // The motion never sees the target here; it only ties the run to an object, so that KillAll
    // can find it.
    return {target, std::make_unique<ValueMotion>(from, to, std::move(apply)), seconds};
}

Tween Tween::Move(Transform& target, Vector3 position, float seconds) {
    // A plain move is a path with a single point, in world space; MoveLocal builds its own because
    // its channel differs.
    return MoveAlong(target, {position}, seconds);
}

Tween Tween::MoveLocal(Transform& target, Vector3 position, float seconds) {
    return {target, std::make_unique<PathMotion>(LocalPositionOf(target), std::vector{position}), seconds};
}

Tween Tween::MoveAlong(Transform& target, std::vector<Vector3> points, float seconds) {
    return {target, std::make_unique<PathMotion>(PositionOf(target), std::move(points)), seconds};
}

Tween Tween::Scale(Transform& target, Vector3 localScale, float seconds) {
    return {target, std::make_unique<PathMotion>(ScaleOf(target), std::vector{localScale}), seconds};
}

Tween Tween::Rotate(Transform& target, Vector3 degrees, float seconds) {
    return {target, std::make_unique<ShortestTurnMotion>(AnglesOf(target), degrees), seconds};
}

Tween Tween::RotateLocal(Transform& target, Vector3 degrees, float seconds) {
    return {target, std::make_unique<ShortestTurnMotion>(LocalAnglesOf(target), degrees), seconds};
}

Tween Tween::RotateBy(Transform& target, Vector3 degrees, float seconds) {
    // Takes the transform itself instead of a channel of angles, unlike the two turns above.
    return {target, std::make_unique<RelativeTurnMotion>(target, degrees), seconds};
}

Tween Tween::Fade(Material& target, float alpha, float seconds, std::string property) {
    // The white is a mere carrier: with the ALPHA channels chosen, only its alpha matters.
    const Color color = Color::WHITE.WithAlpha(alpha);
    auto motion =
        std::make_unique<MaterialMotion>(target, std::move(property), color, MaterialMotion::eChannels::ALPHA);
    return {target, std::move(motion), seconds};
}

Tween Tween::Tint(Material& target, Color color, float seconds, std::string property) {
    // With all channels chosen, the colour's alpha is applied too, so a tint can also change
    // transparency.
    auto motion = std::make_unique<MaterialMotion>(target, std::move(property), color, MaterialMotion::eChannels::ALL);
    return {target, std::move(motion), seconds};
}

Tween Tween::PunchPosition(Transform& target, Vector3 punch, float seconds, int vibrato, float elasticity) {
    auto motion = MakePunch(LocalPositionOf(target), punch, SwingCount(seconds, vibrato), elasticity);
    // Linear is passed on purpose, as the swings already carry their own shape; the moves and
    // turns above take the constructor's default ease.
    return {target, std::move(motion), seconds, eEase::Linear};
}

Tween Tween::PunchScale(Transform& target, Vector3 punch, float seconds, int vibrato, float elasticity) {
    auto motion = MakePunch(ScaleOf(target), punch, SwingCount(seconds, vibrato), elasticity);
    return {target, std::move(motion), seconds, eEase::Linear};
}

Tween Tween::PunchRotation(Transform& target, float degrees, float seconds, int vibrato, float elasticity) {
    // The punch turns about the local z axis alone.
    auto motion = MakePunch(LocalAnglesOf(target), {0, 0, degrees}, SwingCount(seconds, vibrato), elasticity);
    return {target, std::move(motion), seconds, eEase::Linear};
}

Tween Tween::Shake(Transform& target, Vector2 strength, float seconds, int vibrato, float randomness) {
    // The offsets are worked out once, when the tween is made, and do not change while it runs.
    auto offsets = SwingMotion::ShakeOffsets(strength, SwingCount(seconds, vibrato), randomness);
    return {target, std::make_unique<SwingMotion>(LocalPositionOf(target), std::move(offsets)), seconds, eEase::Linear};
}

void Tween::KillAll(const Referable& target) {
    for (const auto& run : AllRuns()) {
        if (run->target.Get() == &target) {
            // The run is only marked and stays in the list, so the loop can go on, and no callback
            // is called from here.
            run->isOver = true;
        }
    }
}

bool Tween::IsAnyOn(const Referable& target) {
    // Killed runs may still be in the list, hence the check for done ones. A paused run counts.
    return std::ranges::any_of(AllRuns(),
                               [&](const auto& run) { return run->target.Get() == &target && !run->IsDone(); });
}

void Tween::PauseAll() {
    for (const auto& run : AllRuns()) {
        // Reaches the runs that exist now, not tweens made later.
        run->isPaused = true;
    }
}

void Tween::PlayAll() {
    for (const auto& run : AllRuns()) {
        // Also releases tweens that were paused one by one with Pause.
        run->isPaused = false;
    }
}

template <class T>
Tween& Tween::Set(T TweenRun::* setting, T value) {
    // The lock keeps the run alive during the write. The handle is returned even when the run is
    // gone, so a chain of settings never breaks.
    if (const auto run = m_Run.lock()) {
        *run.*setting = std::move(value);
    }
    return *this;
}

Tween& Tween::Eased(eEase ease) {
    return Set(&TweenRun::ease, ease);
}

Tween& Tween::Delayed(float seconds) {
    return Set(&TweenRun::delay, seconds);
}

Tween& Tween::Looped(int count, eTweenLoop kind) {
    // A negative count means without end, and 0 is raised to 1, the plain single pass. A count of
    // 3 is three passes in total, not three repeats after the first.
    return Set(&TweenRun::passes, count < 0 ? FOREVER : std::max(count, 1)).Set(&TweenRun::loop, kind);
}

Tween& Tween::BySpeed() {
    return Set(&TweenRun::isBySpeed, true);
}

Tween& Tween::InRealTime(bool isRealTime) {
    return Set(&TweenRun::isRealTime, isRealTime);
}

Tween& Tween::WithTarget(Referable& target) {
    // The Ref is spelled out because both arguments of Set must agree on one type.
    return Set(&TweenRun::target, Ref<Referable>(target));
}

Tween& Tween::OnUpdate(Callback<> callback) {
    // There is one slot per callback, so a second call replaces the first; the same goes for
    // OnComplete.
    return Set(&TweenRun::onUpdate, std::move(callback));
}

Tween& Tween::OnComplete(Callback<> callback) {
    return Set(&TweenRun::onComplete, std::move(callback));
}

bool Tween::IsDone() const {
    const auto run = m_Run.lock();
    // A run that no longer exists counts as done.
    return !run || run->IsDone();
}

bool Tween::IsPlaying() const {
    // The order matters: only after IsDone has found the run can the second lock be used without a
    // check.
    return !IsDone() && !m_Run.lock()->isPaused;
}

void Tween::Pause() {
    Set(&TweenRun::isPaused, true);
}

void Tween::Play() {
    Set(&TweenRun::isPaused, false);
}

void Tween::Kill() {
    // Only marks the run, so killing twice or after the end does no more.
    Set(&TweenRun::isOver, true);
}
