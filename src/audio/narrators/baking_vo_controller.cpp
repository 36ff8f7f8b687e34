/*
 * Plays voice lines one at a time, with an optional window that animates alongside. PlayVO either
 * starts a line at once, dropping the queue, or may append it; PlayQueuedVO goes through the
 * window's transition, if it is shown, before OnPlayVO hands the clip to the AudioManager.
 * OnUpdate notices that the voice channel is free and takes the next line or calls BecomeIdle,
 * which raises the end callbacks. m_CanPlayVO goes false when a line is taken up and true again in
 * BecomeIdle.
 */
#include "audio/narrators/baking_vo_controller.h"

#include "audio/audio_manager.h"
#include "audio/narrators/vo_animation.h"
#include "audio/user_preferences.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/random.h"
#include "engine/scene/frame.h"

using OrvikStudios::Settings::Configurations::UserPreferences;

namespace {

constexpr std::string_view WINDOW_TEMPLATE_PATH = "Prefabs/VOController/VOAnimation";

} // namespace

BakingVOController::sVOInfo::sVOInfo(std::string voPath, std::string animationName, bool isQueued, bool isForced,
                                     float doNotPlayTime, float delayToNextVO)
    : m_VOPath(std::move(voPath)),
      m_AnimationName(std::move(animationName)),
      m_IsQueued(isQueued),
      m_IsForced(isForced),
      m_DoNotPlayTime(doNotPlayTime),
      m_DelayToNextVO(delayToNextVO) {}

namespace {

struct Home {
    BakingVOController::HomeFinder finder = nullptr;
};

} // namespace

BakingVOController& BakingVOController::Instance() {
    Ref<BakingVOController>& instance = PerApp<Ref<BakingVOController>>::Get();
    // Made on first use, and again if the old one was destroyed. The parent is looked up only
    // then, so SetHome has to come before the first call to have an effect on it.
    if (!instance) {
        const Home* home = PerApp<Home>::Find();
        SceneObject* parent = home != nullptr && home->finder != nullptr ? &home->finder() : nullptr;
        SceneObject& object = SceneObject::Create("BakingVOController", parent);
        instance = object.AddComponent<BakingVOController>();
    }
    return *instance;
}

void BakingVOController::SetHome(HomeFinder home) {
    PerApp<Home>::Get().finder = home;
}

bool BakingVOController::IsInstanceNull() {
    return !PerApp<Ref<BakingVOController>>::Get();
}

void BakingVOController::PlayVO(const sVOInfo& vo, const OnQueuedVOEnded& onQueuedVOsEnded, bool overrideForce,
                                bool overrideQueued) {
    ClearCallbacks();
    if (m_CurrentDoNotPlays.Refuses(vo.m_VOPath, vo.m_DoNotPlayTime)) {
        return;
    }
    if (vo.m_IsForced || overrideForce || m_CanPlayVO) {
        m_QueuedVOs.clear();
        PlayQueuedVO(vo);
    } else {
        if (vo.m_IsQueued || overrideQueued) {
            m_QueuedVOs.push_back(vo);
        }
        if (onQueuedVOsEnded) {
            m_OnQueuedVOsEnded.Add(onQueuedVOsEnded);
        }
    }
    // The latest accepted request sets the pause before the next queued line: 0.5 from the line
    // and 0.2 added make 0.7 s.
    m_Delay = vo.m_DelayToNextVO + m_AdditionalDelay;
}

void BakingVOController::PlayRandomVO(const std::vector<sVOInfo>& voList) {
    if (!voList.empty()) {
        PlayVO(Random::Pick(voList));
    }
}

void BakingVOController::StopVO() {
    m_QueuedVOs.clear();
    m_VOInfoToPlay = {};
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().StopVOSFX();
    }
    BecomeIdle();
}

void BakingVOController::CreateWindow(bool forceOpen) {
    if (forceOpen) {
        m_StayHidden = false;
    }
    if (m_StayHidden || IsWindowShown() || !UserPreferences::VoiceoversEnabled()) {
        return;
    }
    if (!m_VOAnimation) {
        const auto* windowTemplate = Assets::LoadTemplate<VOAnimation>(WINDOW_TEMPLATE_PATH);
        if (windowTemplate == nullptr) {
            Log::Warning("{}: the voice-over window \"{}\" is missing or holds no VOAnimation", Owner().Path(),
                         WINDOW_TEMPLATE_PATH);
            return;
        }
        m_VOAnimation = Instantiate(*windowTemplate, &Owner());
    }
    m_IsActive = true;
    // Subscribed before Display, so that a display that ends immediately is not missed.
    m_VOAnimation->m_OnDisplayingEnded.Add(this, &BakingVOController::OnDisplayingEnded);
    m_VOAnimation->Display();
}

void BakingVOController::RemoveWindow(bool useHideTransition, bool stayHidden) {
    m_StayHidden = stayHidden;
    // Comes while the window still counts as shown, so that BecomeIdle can stop its animation.
    StopVO();
    if (IsWindowShown()) {
        m_VOAnimation->m_OnDisplayingEnded.Remove(this, &BakingVOController::OnDisplayingEnded);
        m_IsActive = false;
        m_VOAnimation->Hide(useHideTransition);
    }
}

void BakingVOController::UnloadVOWindow() {
    StopVO();
    if (m_VOAnimation) {
        m_VOAnimation->m_OnDisplayingEnded.Remove(this, &BakingVOController::OnDisplayingEnded);
        m_IsActive = false;
        Destroy(&m_VOAnimation->Owner());
        m_VOAnimation = nullptr;
    }
}

void BakingVOController::OnUpdate() {
    if (m_GameIsInBackground) {
        return;
    }
    const bool isTransiting = m_VOAnimation && m_VOAnimation->IsTransiting();
    // During a transition the line has not reached the AudioManager yet, so a silent channel does
    // not mean that it is over.
    if (!m_CanPlayVO && !IsVoiceChannelBusy() && !isTransiting) {
        AdvanceQueue();
    }
    m_CurrentDoNotPlays.Advance(Time::Delta());
}

void BakingVOController::PlayQueuedVO(sVOInfo vo) {
    m_CanPlayVO = false;
    // Stored because OnPlayVO may run later, from the window's event, and takes no line as an
    // argument.
    m_VOInfoToPlay = std::move(vo);
    if (!IsWindowShown()) {
        OnPlayVO();
        return;
    }
    m_VOAnimation->m_OnTransitionEnded.Add(this, &BakingVOController::OnPlayVO);
    m_VOAnimation->PlayAnimation(m_VOInfoToPlay.m_AnimationName);
}

void BakingVOController::PlayFirstQueuedVO() {
    sVOInfo next = std::move(m_QueuedVOs.front());
    m_QueuedVOs.pop_front();
    PlayQueuedVO(std::move(next));
}

void BakingVOController::OnPlayVO() {
    if (m_VOAnimation) {
        m_VOAnimation->m_OnTransitionEnded.Remove(this, &BakingVOController::OnPlayVO);
    }
    // Copied, because a listener to m_OnPlayVO may start another line and overwrite
    // m_VOInfoToPlay. With an empty key nothing is played, and a later update finds the channel
    // free and moves on.
    const std::string key = m_VOInfoToPlay.m_VOPath;
    if (AudioManager::IsInstanceNull() || key.empty()) {
        return;
    }
    m_IsVOPlaying = true;
    if (!UserPreferences::VoiceoversEnabled()) {
        return;
    }
    AudioManager::Instance().PlayVOSFX(key);
    m_CurrentDoNotPlays.Add(key, m_VOInfoToPlay.m_DoNotPlayTime);
    m_OnPlayVO.Raise(key);
}

void BakingVOController::OnDisplayingEnded() {
    m_VOAnimation->m_OnDisplayingEnded.Remove(this, &BakingVOController::OnDisplayingEnded);
    if (!m_QueuedVOs.empty() && !IsVoiceChannelBusy()) {
        PlayFirstQueuedVO();
    }
}

void BakingVOController::AdvanceQueue() {
    m_IsVOPlaying = false;
    if (m_QueuedVOs.empty()) {
        BecomeIdle();
    } else if (m_Delay > 0.0f) {
        // Reached only once the channel is free, so the delay is counted from the end of the line.
        m_Delay -= Time::Delta();
    } else {
        PlayFirstQueuedVO();
    }
}

void BakingVOController::BecomeIdle() {
    // Set before the callbacks, so a line requested from one of them starts at once instead of
    // being queued or dropped.
    m_CanPlayVO = true;
    m_IsVOPlaying = false;
    if (IsWindowShown()) {
        m_VOAnimation->StopAnimation();
    }
    m_OnQueuedVOsEnded.Raise();
    ClearCallbacks();
}

bool BakingVOController::IsVoiceChannelBusy() const {
    if (AudioManager::IsInstanceNull()) {
        return false;
    }
    const AudioManager& audio = AudioManager::Instance();
    // A paused line counts as busy, which holds the queue during the pause, unless
    // m_ForceVOPlayOnPause is set.
    return audio.IsVOSFXPlaying() || (audio.IsVOSFXPaused() && !m_ForceVOPlayOnPause);
}
