/*
 * Speaks the narrator's lines one at a time on the mixer's voice channel. PlayVO refuses a resting
 * line, puts a delayed one aside, queues or drops one that comes while the narrator is busy, or
 * starts it through PlayQueuedVO. OnUpdate polls the channel and, once it is free, takes the next
 * line or raises the callback of the last request. m_CanPlayVO stays false from the start of a
 * line until the queue has run out or is stopped, pauses between lines included, so unforced
 * requests do not cut in.
 */
#include "audio/narrators/vo_controller.h"

#include "audio/audio_manager.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/random.h"
#include "engine/scene/frame.h"

#include <algorithm>

using OrvikStudios::Voiceovers::VoiceoverManager;
using OrvikStudios::Voiceovers::VoiceoverResource;

namespace {

// A repeat moves on to the next index and wraps round: with 3 lines and a last index of 2, a draw
// of 2 becomes (2 + 1) % 3 = 0. With a single line the result is 0 again. The count must not be
// zero.
int DrawOtherThan(int lastIndex, size_t count) {
    const auto index = static_cast<int>(Random::Index(count));
    return index == lastIndex ? (index + 1) % static_cast<int>(count) : index;
}

// A paused line still counts as busy, or the queue would move on during a pause.
bool IsVoiceChannelBusy() {
    return !AudioManager::IsInstanceNull() &&
           (AudioManager::Instance().IsVOSFXPlaying() || AudioManager::Instance().IsVOSFXPaused());
}

void Speak(const std::string& key) {
    const auto resource = Assets::Load<VoiceoverResource>(std::string(VOController::VO_PATH) + key);
    // A missing line is only logged. If the channel is free, the next update treats the line as
    // ended and the queue goes on.
    if (!resource) {
        Log::Error("There is no voice-over \"{}{}\".", VOController::VO_PATH, key);
        return;
    }
    VoiceoverManager::Instance().Play(resource);
}

} // namespace

VOController::sVOInfo::sVOInfo(std::string voPath, bool isQueued, bool isForced, float doNotPlayTime,
                               OnQueuedVOPlayed onQueuedVOPlayed, float delayPlayTime)
    : m_VOPath(std::move(voPath)),
      m_IsQueued(isQueued),
      m_IsForced(isForced),
      m_DoNotPlayTime(doNotPlayTime),
      m_OnQueuedVOPlayed(std::move(onQueuedVOPlayed)),
      m_DelayPlayTime(delayPlayTime) {}

VOController& VOController::Instance() {
    Ref<VOController>& instance = PerApp<Ref<VOController>>::Get();
    if (!instance) {
        SceneObject& object = SceneObject::Create("VOController");
        // Left in the active scene, it would end with whichever view asked first.
        object.KeepAcrossLoads();
        instance = object.AddComponent<VOController>();
    }
    return *instance;
}

bool VOController::IsInstanceNull() {
    return !PerApp<Ref<VOController>>::Get();
}

bool VOController::PlayVO(const sVOInfo& vo, const OnQueuedVOEnded& onQueuedVOEnded) {
    // A refused line leaves the current queue alone; its callback runs at once so that the caller
    // can go on.
    if (m_CurrentDoNotPlays.Refuses(vo.m_VOPath, vo.m_DoNotPlayTime)) {
        onQueuedVOEnded();
        return false;
    }
    if (vo.m_DelayPlayTime > 0.0f) {
        m_OnDelayedQueuedVOsEnded = onQueuedVOEnded;
        // The same line asked for again keeps its running delay. One callback serves all delayed
        // lines, that of the latest request.
        if (std::ranges::find(m_CurrentDelayedVOs, vo, &DelayedVO::vo) == m_CurrentDelayedVOs.end()) {
            m_CurrentDelayedVOs.push_back({vo, vo.m_DelayPlayTime});
        }
        return false;
    }

    // The previous request's callback runs now, even if the new line is only queued.
    CallOnQueuedVOEnded();
    // Drops whatever those callbacks registered through requests of their own, so that only this
    // request's callback is left.
    m_OnQueuedVOsEnded.Clear();
    if (onQueuedVOEnded) {
        m_OnQueuedVOsEnded.Add(onQueuedVOEnded);
    }

    if (!vo.m_IsForced && !m_CanPlayVO) {
        return Enqueue(vo);
    }
    m_CurrentDelay = m_Delay;
    m_QueuedVOs.clear();
    PlayQueuedVO(vo);
    return true;
}

void VOController::PlayVOSequence(const std::vector<std::string>& voPaths, bool isQueued, bool isForced,
                                  float delayBetweenVOs, float doNotPlayTime, const OnQueuedVOPlayed& onQueuedVOPlayed,
                                  const OnQueuedVOEnded& onVOSequenceEnded) {
    std::vector<sVOInfo> voInfos;
    voInfos.reserve(voPaths.size());
    for (const std::string& path : voPaths) {
        voInfos.emplace_back(path, isQueued, isForced, doNotPlayTime, onQueuedVOPlayed);
    }
    PlayVOSequence(voInfos, delayBetweenVOs, onVOSequenceEnded);
}

void VOController::PlayVOSequence(const std::vector<sVOInfo>& voInfos, float delayBetweenVOs,
                                  const OnQueuedVOEnded& onVOSequenceEnded) {
    m_Delay = delayBetweenVOs;
    for (size_t i = 0; i < voInfos.size(); ++i) {
        sVOInfo vo = voInfos[i];
        // Only the first line keeps its own flags. With lines A, B and C, A may start at once, B
        // and C are queued behind it, and C brings the callback, since each PlayVO replaces the
        // one before.
        if (i > 0) {
            vo.m_IsQueued = true;
            vo.m_IsForced = false;
        }
        PlayVO(vo, i + 1 == voInfos.size() ? onVOSequenceEnded : nullptr);
    }
}

void VOController::PlayRandomVO(const std::vector<std::string>& voPaths, bool isQueued, bool isForced,
                                float doNotPlayTime, const OnQueuedVOPlayed& onQueuedVOPlayed,
                                const OnQueuedVOEnded& onQueuedVOEnded, float delayedPlayTime) {
    const size_t drawn = Random::Index(voPaths.size());
    for (size_t i = 0; i < voPaths.size(); ++i) {
        if (i == drawn) {
            PlayVO({voPaths[i], isQueued, isForced, doNotPlayTime, onQueuedVOPlayed, delayedPlayTime}, onQueuedVOEnded);
        } else {
            // The lines not drawn rest as well, or a request soon after could bring one of them.
            m_CurrentDoNotPlays.Add(voPaths[i], doNotPlayTime);
        }
    }
}

void VOController::PlayRandomVO(const std::vector<sVOInfo>& voInfos, const OnQueuedVOEnded& onQueuedVOEnded) {
    if (!voInfos.empty()) {
        PlayVO(Random::Pick(voInfos), onQueuedVOEnded);
    }
}

void VOController::PlayRandomVONotSameTwiceInARow(const std::vector<std::string>& voPaths, int& lastUsedIndex,
                                                  bool queueVO, bool forceVO, float doNotPlayTime,
                                                  const OnQueuedVOPlayed& onQueuedVOPlayed,
                                                  const OnQueuedVOEnded& onQueuedVOEnded, float delayedPlayTime) {
    if (voPaths.empty()) {
        return;
    }
    // The index is the caller's to keep, and it changes even if PlayVO then refuses or drops the
    // line.
    lastUsedIndex = DrawOtherThan(lastUsedIndex, voPaths.size());
    PlayVO({voPaths[lastUsedIndex], queueVO, forceVO, doNotPlayTime, onQueuedVOPlayed, delayedPlayTime},
           onQueuedVOEnded);
}

void VOController::PlayRandomVONotSameTwiceInARow(const std::vector<sVOInfo>& voList, int& lastUsedIndex) {
    if (voList.empty()) {
        return;
    }
    lastUsedIndex = DrawOtherThan(lastUsedIndex, voList.size());
    PlayVO(voList[lastUsedIndex]);
}

void VOController::PlayQueuedVO(sVOInfo queuedVO) {
    m_CanPlayVO = false;
    m_VOInfoToPlay = queuedVO;
    const std::string& key = queuedVO.m_VOPath;
    // There is nothing to hear, but m_CanPlayVO is already false, so OnUpdate moves on as it does
    // after a spoken line.
    if (AudioManager::IsInstanceNull() || key.empty()) {
        return;
    }
    m_IsVOPlaying = true;
    const bool isHeard = AudioManager::Instance().IsVOEnabled();
    if (isHeard) {
        Speak(key);
    }
    // With the voice turned off the callback and the event still run; the line just does not rest
    // afterwards.
    queuedVO.m_OnQueuedVOPlayed(key);
    if (isHeard) {
        m_CurrentDoNotPlays.Add(key, queuedVO.m_DoNotPlayTime);
    }
    m_OnPlayVO.Raise(key);
}

void VOController::DoNotPlayVOs(const std::vector<std::string>& voPaths, float doNotPlayTime) {
    for (const std::string& path : voPaths) {
        m_CurrentDoNotPlays.Replace(path, doNotPlayTime);
    }
}

void VOController::StopVO(bool ignoreVOEndedCallback) {
    // Going idle and silent comes before the callbacks in ClearVOQueue: a callback that asks for a
    // new line finds the narrator free, and that line is not stopped again.
    BecomeIdle();
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().StopVOSFX();
    }
    ClearVOQueue(ignoreVOEndedCallback);
}

void VOController::ClearVOQueue(bool ignoreVOEndedCallback) {
    m_QueuedVOs.clear();
    if (ignoreVOEndedCallback) {
        m_OnQueuedVOsEnded.Clear();
        m_OnDelayedQueuedVOsEnded = nullptr;
    } else {
        CallOnQueuedVOEnded();
    }
}

void VOController::CallOnQueuedVOEnded() {
    // Emptied before raising, so each callback runs once and may register a new one.
    std::exchange(m_OnQueuedVOsEnded, {}).Raise();
}

void VOController::OnUpdate() {
    if (!m_CanPlayVO && !IsVoiceChannelBusy()) {
        AdvanceQueue();
    }
    m_CurrentDoNotPlays.Advance(Time::Delta());
    AdvanceDelayedVOs();
}

bool VOController::Enqueue(const sVOInfo& vo) {
    const bool isWaiting = std::ranges::find(m_QueuedVOs, vo.m_VOPath, &sVOInfo::m_VOPath) != m_QueuedVOs.end();
    if (!vo.m_IsQueued || isWaiting || vo.m_VOPath == CurrentVOPath()) {
        return false;
    }
    m_QueuedVOs.push_back(vo);
    return true;
}

void VOController::AdvanceQueue() {
    m_IsVOPlaying = false;
    if (m_QueuedVOs.empty()) {
        BecomeIdle();
        CallOnQueuedVOEnded();
    } else if (m_CurrentDelay > 0.0f) {
        // With a pause of 0.1 and frames of 0.04 seconds, the time left goes 0.06, 0.02, -0.02,
        // and the line starts in the fourth frame.
        m_CurrentDelay -= Time::Delta();
    } else {
        sVOInfo next = std::move(m_QueuedVOs.front());
        m_QueuedVOs.pop_front();
        m_CurrentDelay = m_Delay;
        PlayQueuedVO(std::move(next));
    }
}

void VOController::AdvanceDelayedVOs() {
    // Collected first, because PlayVO can run callbacks that add to m_CurrentDelayedVOs, which
    // must not happen while it is being walked.
    std::vector<sVOInfo> due;
    for (DelayedVO& delayed : m_CurrentDelayedVOs) {
        delayed.secondsLeft -= Time::Delta();
        if (delayed.secondsLeft <= 0.0f) {
            due.push_back(delayed.vo);
        }
    }
    std::erase_if(m_CurrentDelayedVOs, [](const DelayedVO& delayed) { return delayed.secondsLeft <= 0.0f; });

    for (sVOInfo& vo : due) {
        // Cleared so that PlayVO neither refuses the line nor delays it again.
        vo.m_DoNotPlayTime = 0.0f;
        vo.m_DelayPlayTime = 0.0f;
        // Passes a copy, since callbacks run by PlayVO may replace the member.
        PlayVO(vo, OnQueuedVOEnded(m_OnDelayedQueuedVOsEnded));
    }
}

void VOController::BecomeIdle() {
    m_CanPlayVO = true;
    m_IsVOPlaying = false;
    m_VOInfoToPlay = {};
}
