/*
 * Drives two button effects with routines that play named clips, wait out their lengths and swap
 * the icon at a set moment. PlaySlideEffect starts the entrance and StartEffect the icon change,
 * under separate routine names so that one can be stopped without the other. Clips are looked up
 * before use, so a missing one is skipped.
 */
#include "network/hub/button/effects/orvik_network_hub_button_ui_blurbs.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/clip_state.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"

namespace Orvik::OrvikNetwork::Hub::Button {

namespace {

constexpr std::string_view IN = "In";
constexpr std::string_view OUT = "Out";
constexpr std::string_view IDLE_1 = "Idle_01";
constexpr std::string_view IDLE_2 = "Idle_02";
constexpr std::string_view STILL = "Still";
constexpr std::string_view CHANGE_ICONS = "ChangeIcons";
constexpr float SLIDE_WAIT_SECONDS = 0.75f;
constexpr float BALLOON_SWITCH_SECONDS = 2.0f;
constexpr std::string_view SLIDE_ROUTINE = "Slide";
constexpr std::string_view CHANGE_ROUTINE = "ChangeIcons";

} // namespace

void OrvikNetworkHubButtonUIBlurb::Describe(Fields& fields) {
    OrvikNetworkHubButtonUIEffect::Describe(fields);
    fields.Add("m_Animation", m_Animation, Required);
}

float OrvikNetworkHubButtonUIBlurb::ClipLength(std::string_view name) const {
    // A missing clip waits nothing, and the effect goes on.
    const ClipState* state = m_Animation->Find(name);
    return state != nullptr ? state->Length() : 0.0f;
}

void OrvikNetworkHubButtonUIBlurb::PlayClip(std::string_view name) const {
    if (m_Animation->Find(name) != nullptr) {
        m_Animation->Play(name);
    }
}

void OrvikNetworkHubButtonUIBlurb::PlaySlideEffect() {
    StartRoutine(SlideIn(), std::string(SLIDE_ROUTINE));
}

void OrvikNetworkHubButtonUIBlurb::StopEffect(bool stopAnimation) {
    if (!stopAnimation) {
        PlayClip(OUT);
        return;
    }
    KillTween();
    m_Animation->Stop();
}

void OrvikNetworkHubButtonUIBlurb::OnDestroy() {
    // The routines use m_Animation after their waits, so they are stopped before the base class is
    // torn down.
    StopAllRoutines();
    OrvikNetworkHubButtonUIEffect::OnDestroy();
}

Routine OrvikNetworkHubButtonUIBlurbBalloon::SlideIn() {
    PlayClip(IN);
    // The two waits add up: with an In clip of 0.5 seconds, the first idle starts after 1.25.
    co_await WaitFor(SLIDE_WAIT_SECONDS);
    co_await WaitFor(ClipLength(IN));
    PlayClip(IDLE_1);
    co_await WaitFor(ClipLength(IDLE_1));
    PlayClip(IDLE_2);
}

void OrvikNetworkHubButtonUIBlurbBalloon::StartEffect() {
    // Ends the entrance as well as an earlier icon change, so that two routines do not play clips
    // over each other.
    StopAllRoutines();
    StartRoutine(ChangeIcons(), std::string(CHANGE_ROUTINE));
}

Routine OrvikNetworkHubButtonUIBlurbBalloon::ChangeIcons() {
    co_await WaitFor(BALLOON_SWITCH_SECONDS);
    ChangeIcon();
    PlayClip(IDLE_1);
    co_await WaitFor(ClipLength(IDLE_1));
    PlayClip(IDLE_2);
    co_await WaitFor(ClipLength(IDLE_2));
}

void OrvikNetworkHubButtonUIBlurbWave::Describe(Fields& fields) {
    OrvikNetworkHubButtonUIBlurb::Describe(fields);
    fields.Add("m_IntroSparkles", m_IntroSparkles);
}

Routine OrvikNetworkHubButtonUIBlurbWave::SlideIn() {
    PlayClip(IN);
    if (m_IntroSparkles) {
        m_IntroSparkles->Play();
    }
    co_await WaitFor(SLIDE_SPARKLE_SECONDS);
    if (m_IntroSparkles) {
        m_IntroSparkles->Stop();
    }
    co_await WaitFor(ClipLength(IN));
    PlayClip(STILL);
    co_await WaitFor(STILL_SECONDS);
    PlayClip(IDLE_2);
}

void OrvikNetworkHubButtonUIBlurbWave::StartEffect() {
    // Replaces only an icon change under way; a running entrance is left to finish.
    StopRoutines(CHANGE_ROUTINE);
    StartRoutine(ChangeIcons(), std::string(CHANGE_ROUTINE));
}

Routine OrvikNetworkHubButtonUIBlurbWave::ChangeIcons() {
    // A clip of 1.2 seconds swaps the icon at 0.5 and leaves 0.7 to wait before the still pose.
    const float duration = ClipLength(CHANGE_ICONS);
    PlayClip(CHANGE_ICONS);
    co_await WaitFor(SWITCH_SECONDS);
    ChangeIcon();
    // A clip shorter than the switch moment leaves nothing to wait.
    co_await WaitFor(duration - SWITCH_SECONDS);
    PlayClip(STILL);
    co_await WaitFor(STILL_SECONDS);
    PlayClip(IDLE_2);
}

void OrvikNetworkHubButtonUIBlurbWave::StopEffect(bool stopAnimation) {
    OrvikNetworkHubButtonUIBlurb::StopEffect(stopAnimation);
    // The sparkles run apart from the clip player, so cutting the effect short has to stop them as
    // well.
    if (stopAnimation && m_IntroSparkles) {
        m_IntroSparkles->Stop();
    }
}

} // namespace Orvik::OrvikNetwork::Hub::Button
