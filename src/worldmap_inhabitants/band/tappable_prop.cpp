/*
 * Answers a touch with a tap clip and a random sound, and in the pipsling variant also loops idle
 * or dance clips as the music stage's events direct. m_IsTappable is the lock: StartTap closes it
 * and OnTapTimerDone opens it. Timers set to a clip's length tell the props when a clip is over,
 * so both depend on OnUpdate being called.
 */
#include "worldmap_inhabitants/band/tappable_prop.h"

#include "audio/audio_manager.h"
#include "core/state/game_events.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/clip_state.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "worldmap/entities/components/touchable.h"

#include <fmt/format.h>

namespace {

// Zero stands for an empty name as well as for a clip the player does not have.
float ClipLength(ClipPlayer& animation, const std::string& name) {
    ClipState* state = !name.empty() ? animation.Find(name) : nullptr;
    return state != nullptr ? state->Length() : 0.0f;
}

} // namespace

void TappableProp::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_Animation", m_Animation, Required);
    fields.Add("m_IdleAnimationName", m_IdleAnimationName);
    fields.Add("m_TapAnimationName", m_TapAnimationName);
    fields.Add("m_SFXs", m_SFXs);
}

void TappableProp::OnCreate() {
    Entity::OnCreate();
    m_TapAnimationTimer.SetIsHandlingPauseManager(true);
    m_TapAnimationTimer.m_OnDone = {this, &TappableProp::OnTapTimerDone};
    m_Touchable = GetFirstEntityComponent<Touchable>();
    if (m_Touchable) {
        m_Touchable->OnFired.Add(this, &TappableProp::HandleTouch);
    }
}

void TappableProp::OnUpdate() {
    if (!m_IsTappable) {
        m_TapAnimationTimer.Update();
    }
}

bool TappableProp::StartTap() {
    if (!m_IsTappable) {
        return false;
    }
    m_IsTappable = false;
    m_Animation->Rewind(m_TapAnimationName);
    m_Animation->Play(m_TapAnimationName);
    if (!m_SFXs.empty() && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlayRandomSFX(m_SFXs);
    }
    m_TapAnimationTimer.Start(ClipLength(*m_Animation, m_TapAnimationName));
    return true;
}

// The idle clip is queued only behind a tap that really started; otherwise touches during a
// running tap would each add another one.
void TappableProp::HandleTouch(Touchable& sender, const TouchEventArgs& args) {
    if (StartTap()) {
        m_Animation->Queue(m_IdleAnimationName);
    }
}

void TappableProp::OnTapTimerDone() {
    m_IsTappable = true;
}

void PipslingTappableProp::Describe(Fields& fields) {
    TappableProp::Describe(fields);
    fields.Add("m_DanceAnimationName", m_DanceAnimationName);
}

void PipslingTappableProp::DescribeMethods(MethodTable& methods) {
    methods.Add("OnMusicStagePlay", this, &PipslingTappableProp::OnMusicStagePlay);
    methods.Add("OnMusicStageStop", this, &PipslingTappableProp::OnMusicStageStop);
}

void PipslingTappableProp::OnCreate() {
    TappableProp::OnCreate();
    GameEvents::Register(GameEvent::OnMusicStagePlay, this);
    GameEvents::Register(GameEvent::OnMusicStageStop, this);
    m_DancingLoopTimer.SetIsHandlingPauseManager(true);
    m_DancingLoopTimer.m_OnDone = {this, &PipslingTappableProp::SetCurrentAnimation};
    // The first loop begins after a random wait of up to half a second, so props created together
    // do not move in step.
    m_DancingLoopTimer.Start(Random::Range(ANIMATION_OFFSET_MIN, ANIMATION_OFFSET_MAX));
}

void PipslingTappableProp::OnDestroy() {
    GameEvents::Unregister(GameEvent::OnMusicStagePlay, this);
    GameEvents::Unregister(GameEvent::OnMusicStageStop, this);
    TappableProp::OnDestroy();
}

void PipslingTappableProp::OnUpdate() {
    TappableProp::OnUpdate();
    m_DancingLoopTimer.Update();
}

// Picks the next clip and sets the timer to its length; when that runs out the timer calls this
// method again, which keeps the loop going. While the band plays, a number is drawn afresh each
// time and put after the dance name, giving for example IdleSmallDance1.
void PipslingTappableProp::SetCurrentAnimation() {
    m_CurrentAnimation = m_BandPlaying
                             ? fmt::format("{}{}", m_DanceAnimationName, Random::Range(1, NB_DANCING_ANIMATION + 1))
                             : m_IdleAnimationName;
    // Without the clip the prop keeps its pose until the band starts or stops.
    if (const float length = ClipLength(*m_Animation, m_CurrentAnimation); length > 0.0f) {
        m_DancingLoopTimer.Start(length);
        PlayAnimation();
    }
}

void PipslingTappableProp::PlayAnimation() {
    if (!m_CurrentAnimation.empty()) {
        m_Animation->Play(m_CurrentAnimation);
    }
}

void PipslingTappableProp::OnMusicStagePlay(const Boxed& sender, const ListPtr& args) {
    // Stopped first because SetCurrentAnimation starts no timer when the clip is missing, and the
    // old countdown would otherwise run on.
    m_DancingLoopTimer.Stop();
    m_BandPlaying = true;
    SetCurrentAnimation();
}

void PipslingTappableProp::OnMusicStageStop(const Boxed& sender, const ListPtr& args) {
    m_DancingLoopTimer.Stop();
    m_BandPlaying = false;
    SetCurrentAnimation();
}

void PipslingTappableProp::HandleTouch(Touchable& sender, const TouchEventArgs& args) {
    // Unlike the base class, no idle clip is queued: OnTapTimerDone chooses between idle and dance
    // by what the band is doing when the tap ends.
    StartTap();
}

void PipslingTappableProp::OnTapTimerDone() {
    // The base call unlocks the prop for the next tap; the loop then starts over with a newly
    // chosen clip.
    TappableProp::OnTapTimerDone();
    SetCurrentAnimation();
}
