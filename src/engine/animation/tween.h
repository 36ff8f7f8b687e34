#pragma once

#include "engine/animation/ease.h"
#include "engine/base/callback.h"
#include "engine/math/color.h"
#include "engine/math/vectors.h"

#include <memory>
#include <string>
#include <vector>

class Material;
class Transform;
class TweenMotion;
struct TweenRun;

enum class eTweenLoop { RESTART, YOYO };

/// A handle on a change over time. It runs from the moment it is made, whether or not the handle is kept:
///
///     Tween::Move(lid, rest, 0.5f).Eased(eEase::InOutQuad).OnComplete({this, &Pot::OnLidClosed});
///     co_await Tween::Value(Owner(), 1.0f, 0.0f, 0.2f, {this, &Pot::SetSteam});
///
/// The start value is read at the first step, after the delay. The first argument is the tween's target, by which
/// KillAll finds it; it ends silently when that is destroyed. An object and its transform are different targets.
class Tween {
public:
    static constexpr int FOREVER = -1;
    static constexpr int DEFAULT_VIBRATO = 10;

    static Tween Value(Referable& target, float from, float to, float seconds, Callback<float> apply);
    static Tween Move(Transform& target, Vector3 position, float seconds);
    static Tween MoveLocal(Transform& target, Vector3 position, float seconds);
    /// From where it stands through the world points, in straight segments.
    static Tween MoveAlong(Transform& target, std::vector<Vector3> points, float seconds);
    static Tween Scale(Transform& target, Vector3 localScale, float seconds);
    /// The shortest way.
    static Tween Rotate(Transform& target, Vector3 degrees, float seconds);
    static Tween RotateLocal(Transform& target, Vector3 degrees, float seconds);
    /// About its own axes, by any number of turns, on top of whatever else turns it meanwhile.
    static Tween RotateBy(Transform& target, Vector3 degrees, float seconds);
    static Tween Fade(Material& target, float alpha, float seconds, std::string property = "_Color");
    static Tween Tint(Material& target, Color color, float seconds, std::string property = "_Color");

    // These die down and end on the local pose they began with. `vibrato` is swings a second; `elasticity`, from 0
    // to 1, is how far a punch swings back past that pose; `randomness` is in degrees.
    static Tween PunchPosition(Transform& target, Vector3 punch, float seconds, int vibrato = DEFAULT_VIBRATO,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform& target, Vector3 punch, float seconds, int vibrato = DEFAULT_VIBRATO,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform& target, float degrees, float seconds, int vibrato = DEFAULT_VIBRATO,
                               float elasticity = 1.0f);
    static Tween Shake(Transform& target, Vector2 strength, float seconds, int vibrato = DEFAULT_VIBRATO,
                       float randomness = 90.0f);

    /// Without completing them.
    static void KillAll(const Referable& target);
    [[nodiscard]] static bool IsAnyOn(const Referable& target);
    /// Holds the tweens that exist now; later ones run.
    static void PauseAll();
    /// Also those that were paused one by one.
    static void PlayAll();

    /// A handle on nothing: it is done, and every call on it does nothing.
    Tween() = default;

    /// OutQuad unless set; Linear for punches and shakes.
    Tween& Eased(eEase ease);
    Tween& Delayed(float seconds);
    /// `count` is the number of passes, or FOREVER.
    Tween& Looped(int count, eTweenLoop kind = eTweenLoop::RESTART);
    /// What was given as seconds is a speed instead, in units or degrees a second.
    Tween& BySpeed();
    /// It ignores the time scale.
    Tween& InRealTime(bool isRealTime = true);
    /// KillAll finds it by this instead of by what it changes.
    Tween& WithTarget(Referable& target);
    /// After every step, the last one too.
    Tween& OnUpdate(Callback<> callback);
    /// Never within the call that made the tween, and not when it is killed.
    Tween& OnComplete(Callback<> callback);

    /// Completed or killed.
    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] bool IsPlaying() const;
    void Pause();
    void Play();
    void Kill();

private:
    Tween(Referable& subject, std::unique_ptr<TweenMotion> motion, float seconds, eEase ease = eEase::OutQuad);

    template <class T>
    Tween& Set(T TweenRun::* setting, T value);

    std::weak_ptr<TweenRun> m_Run;
};
