/*
 * Turns elapsed time into frames. Play adopts the sprite's current clip, Update adds time and asks
 * GetNextFrame for an index, and SetFrame shows it and raises the events of the frames passed on
 * the way. When the clip has ended, the behaviour stops itself and then tells the sprite.
 */
#include "flow/animation/sprite_sheet/orvik_sprite_animation_behaviour.h"

#include "engine/math/math.h"
#include "engine/scene/frame.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"

OrvikSpriteAnimationBehaviour::OrvikSpriteAnimationBehaviour(OrvikAnimatedSprite& sprite, std::string name)
    : m_AnimatedSprite(sprite), m_BehaviourName(std::move(name)) {}

void OrvikSpriteAnimationBehaviour::Play(int frame, bool playInReverse) {
    m_CurrentClip = m_AnimatedSprite->CurrentClip();
    m_ClipTime = static_cast<float>(std::max(frame, 0));
    m_PreviousFrame = NO_FRAME;
    // The start frame is reached by one forward step from the frame before it, whatever the
    // direction of play. Starting at 3 of 8 frames raises frame 3's event alone, while a backward
    // walk from 2 would pass 1, 0, 7, 6, 5 and 4 as well.
    m_IsReversed = false;
    if (frame >= 0 && m_CurrentClip) {
        const int first = std::min(frame, FrameCount() - 1);
        m_PreviousFrame = first - 1;
        SetFrame(first);
    }
    m_IsPaused = false;
    m_IsReversed = playInReverse;
}

void OrvikSpriteAnimationBehaviour::Update() {
    if (m_IsPaused || !m_CurrentClip) {
        return;
    }
    // At 12 frames per second, a quarter of a second adds 3.
    m_ClipTime += Time::Delta() * m_CurrentClip->FPS();
    const NextFrame next = GetNextFrame();
    SetFrame(next.index);
    if (next.isCompleted) {
        OnAnimationEnded();
    }
}

void OrvikSpriteAnimationBehaviour::Stop() {
    m_IsPaused = true;
    m_PreviousFrame = NO_FRAME;
    m_CurrentClip = nullptr;
}

void OrvikSpriteAnimationBehaviour::OnAnimationEnded() {
    // Stopping comes first, so a clip started by a completion listener is not stopped again.
    Stop();
    m_AnimatedSprite->OnAnimationCompleted();
}

void OrvikSpriteAnimationBehaviour::SetClipTime(float clipTime) {
    if (m_CurrentClip) {
        SetFrame(Math::Clamp(Math::TruncateToInt(clipTime), 0, FrameCount() - 1));
    }
    // Stored unclamped: time 8 in an 8-frame clip shows frame 7, but ClipTime returns 8.
    m_ClipTime = clipTime;
}

void OrvikSpriteAnimationBehaviour::SetFrame(int nextFrame) {
    if (nextFrame == m_PreviousFrame) {
        return;
    }
    const OrvikSpriteAnimationFrame& frame = m_CurrentClip->ClipFrames().at(nextFrame);
    m_AnimatedSprite->SwitchCollectionAndSprite(frame.SpriteAtlas(), frame.SpriteId());
    RaiseEventsPassed(std::exchange(m_PreviousFrame, nextFrame), nextFrame);
}

void OrvikSpriteAnimationBehaviour::RaiseEventsPassed(int from, int to) {
    const Ref<const OrvikSpriteAnimationClip> clip = m_CurrentClip;
    // Read up front, because a listener that stops the clip leaves m_CurrentClip null.
    const int count = FrameCount();
    const bool isBackwards = IsMovingBackwards();
    // Starting at count makes the first backward step land on the last frame.
    int index = isBackwards && from == NO_FRAME ? count : from;
    // A listener may stop this clip or start another.
    while (index != to && m_CurrentClip == clip) {
        // Adding count - 1 steps back by one without a negative remainder. A loop that jumps from
        // 6 to 1 of 8 passes 7, 0 and 1, so skipped frames still raise their events.
        index = (index + (isBackwards ? count - 1 : 1)) % count;
        if (clip->ClipFrames()[index].TriggerEvent()) {
            m_AnimatedSprite->TriggerFrameEvent(index);
        }
    }
}

int OrvikSpriteAnimationBehaviour::FrameCount() const {
    return m_CurrentClip->FrameCount();
}

int OrvikSpriteAnimationBehaviour::ElapsedFrames() const {
    return std::max(Math::TruncateToInt(m_ClipTime), 0);
}

int OrvikSpriteAnimationBehaviour::WrappedFrame(bool isForward) const {
    // Time 10.5 in 8 frames gives frame 2 forwards and frame 5 backwards.
    const int frame = ElapsedFrames() % FrameCount();
    return isForward ? frame : FrameCount() - 1 - frame;
}

OrvikSpriteAnimationBehaviour::NextFrame OrvikSpriteAnimationBehaviourPlayOnce::GetNextFrame() {
    const int last = FrameCount() - 1;
    const int elapsed = ElapsedFrames();
    if (IsInReverse()) {
        return {std::max(last - elapsed, 0), elapsed >= last};
    }
    // Forwards, the last of 8 frames keeps its full time and the clip ends at 8. In reverse it
    // ends on reaching frame 0, at 7.
    return {std::min(elapsed, last), elapsed > last};
}

void OrvikSpriteAnimationBehaviourPingPong::Play(int frame, bool playInReverse) {
    // The base's Play steps forward onto the start frame, and here this flag sets the direction of
    // that step.
    m_IsGoingForward = true;
    OrvikSpriteAnimationBehaviour::Play(frame, playInReverse);
    m_IsGoingForward = !playInReverse;
    m_HasChangedDirection = false;
}

OrvikSpriteAnimationBehaviour::NextFrame OrvikSpriteAnimationBehaviourPingPong::GetNextFrame() {
    const auto length = static_cast<float>(FrameCount());
    bool isCompleted = false;
    if (m_ClipTime > length) {
        m_IsGoingForward = !m_IsGoingForward;
        // One trip out and back is complete at the second turn. A time of 8.2 then stays as it is,
        // wraps to 0 and, with the direction just flipped, gives the frame on which the second leg
        // ended.
        isCompleted = !m_Looping && m_HasChangedDirection;
        if (!isCompleted) {
            // The next leg starts one frame in, so that the frame at the turn is not shown twice.
            m_ClipTime = m_ClipTime - length + 1.0f;
        }
        m_HasChangedDirection = true;
    }
    return {WrappedFrame(m_IsGoingForward), isCompleted};
}
