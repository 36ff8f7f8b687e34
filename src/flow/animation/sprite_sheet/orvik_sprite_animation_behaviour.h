/*
 * Defines how each wrap mode moves through a clip, on top of a common playback core. The base
 * keeps the clock, the current clip and the last frame shown, and a subclass answers GetNextFrame
 * with an index and whether the clip has ended. Play has to come first, since Update does nothing
 * while paused or without a clip.
 */
#pragma once

#include "engine/base/ref.h"

#include <string>

class OrvikAnimatedSprite;
class OrvikSpriteAnimationClip;

/// Decides which frame of a clip a sprite shows as time passes. Clip time is counted in frames.
class OrvikSpriteAnimationBehaviour {
public:
    // For the built-in behaviours the name has to equal the wrap mode's enum name, which the
    // sprite compares when it decides whether to reuse one.
    OrvikSpriteAnimationBehaviour(OrvikAnimatedSprite& sprite, std::string name);
    virtual ~OrvikSpriteAnimationBehaviour() = default;

    /// Plays the sprite's current clip. A negative frame starts with none shown.
    virtual void Play(int frame, bool playInReverse = false);
    void Update();
    void Pause() { m_IsPaused = true; }
    void Resume() { m_IsPaused = false; }
    // Drops the clip, so Resume alone does not continue it and a new Play is needed.
    void Stop();
    void OnAnimationEnded();

    [[nodiscard]] bool IsPlaying() const { return !m_IsPaused; }
    [[nodiscard]] bool IsInReverse() const { return m_IsReversed; }
    [[nodiscard]] const std::string& BehaviourName() const { return m_BehaviourName; }
    [[nodiscard]] float ClipTime() const { return m_ClipTime; }
    void SetClipTime(float clipTime);

protected:
    struct NextFrame {
        int index = 0;
        // The index is still shown, with its events, before the end is reported.
        bool isCompleted = false;
    };

    // Called by Update after the clock has advanced and with a clip set, so FrameCount may be
    // used.
    virtual NextFrame GetNextFrame() = 0;
    virtual void SetFrame(int nextFrame);

    [[nodiscard]] int FrameCount() const;
    [[nodiscard]] int ElapsedFrames() const;
    /// Where the elapsed time falls within a clip that repeats.
    [[nodiscard]] int WrappedFrame(bool isForward) const;

    float m_ClipTime = 0.0f;

private:
    static constexpr int NO_FRAME = -1;

    // Steers the walk over frame events. Ping-pong overrides it because its direction changes
    // while IsInReverse keeps what Play was given.
    [[nodiscard]] virtual bool IsMovingBackwards() const { return m_IsReversed; }
    void RaiseEventsPassed(int from, int to);

    Ref<OrvikAnimatedSprite> m_AnimatedSprite;
    Ref<const OrvikSpriteAnimationClip> m_CurrentClip;
    int m_PreviousFrame = NO_FRAME;
    // Doubles as the stopped state, so a new behaviour does not count as playing.
    bool m_IsPaused = true;
    bool m_IsReversed = false;
    std::string m_BehaviourName;
};

class OrvikSpriteAnimationBehaviourPlayLoop : public OrvikSpriteAnimationBehaviour {
public:
    explicit OrvikSpriteAnimationBehaviourPlayLoop(OrvikAnimatedSprite& sprite)
        : OrvikSpriteAnimationBehaviour(sprite, "LOOP") {}

protected:
    // isCompleted keeps its default of false, so a loop never reports an end.
    NextFrame GetNextFrame() override { return {WrappedFrame(!IsInReverse())}; }
};

class OrvikSpriteAnimationBehaviourPlayOnce : public OrvikSpriteAnimationBehaviour {
public:
    explicit OrvikSpriteAnimationBehaviourPlayOnce(OrvikAnimatedSprite& sprite)
        : OrvikSpriteAnimationBehaviour(sprite, "ONCE") {}

protected:
    NextFrame GetNextFrame() override;
};

class OrvikSpriteAnimationBehaviourPingPong : public OrvikSpriteAnimationBehaviour {
public:
    explicit OrvikSpriteAnimationBehaviourPingPong(OrvikAnimatedSprite& sprite, bool loop = true)
        : OrvikSpriteAnimationBehaviour(sprite, loop ? "PING_PONG" : "PING_PONG_ONCE"), m_Looping(loop) {}

    void Play(int frame, bool playInReverse = false) override;

protected:
    NextFrame GetNextFrame() override;

private:
    [[nodiscard]] bool IsMovingBackwards() const override { return !m_IsGoingForward; }

    bool m_IsGoingForward = true;
    // True after the first turn. A ping-pong that does not loop completes at the next one.
    bool m_HasChangedDirection = false;
    bool m_Looping;
};

class OrvikSpriteAnimationBehaviourSingleFrame : public OrvikSpriteAnimationBehaviour {
public:
    explicit OrvikSpriteAnimationBehaviourSingleFrame(OrvikAnimatedSprite& sprite)
        : OrvikSpriteAnimationBehaviour(sprite, "SINGLE") {}

protected:
    // The first update shows frame 0 and ends the clip, whatever frame Play was given.
    NextFrame GetNextFrame() override { return {0, true}; }
};
