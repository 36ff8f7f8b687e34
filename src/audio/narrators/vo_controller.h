#pragma once

#include "audio/narrators/do_not_play_table.h"
#include "engine/scene/component.h"

#include <deque>

/// The narrator of the menu, the map and the party activities. It hands its lines to the voice-over engine and does
/// not wait for their sound: a line counts as finished a frame later, and the engine sorts out what overlaps.
class VOController : public Component {
public:
    static constexpr std::string_view VO_PATH = "Voiceovers/";
    static constexpr float DELAY_BETWEEN_VOS = 0.5f;
    static constexpr float DEFAULT_DO_NOT_PLAY_TIME = 180.0f;

    using OnQueuedVOEnded = Callback<>;
    using OnQueuedVOPlayed = Callback<const std::string&>;
    using OnStartPlayVO = Callback<const std::string&>;

    struct sVOInfo {
        sVOInfo() = default;
        /// A forced line.
        explicit sVOInfo(std::string voPath) : sVOInfo(std::move(voPath), false, true) {}
        sVOInfo(std::string voPath, bool isQueued, bool isForced, float doNotPlayTime = 0.0f,
                OnQueuedVOPlayed onQueuedVOPlayed = {}, float delayPlayTime = 0.0f);

        bool operator==(const sVOInfo&) const = default;

        std::string m_VOPath;
        bool m_IsQueued = false;
        bool m_IsForced = false;
        float m_DoNotPlayTime = 0.0f;
        OnQueuedVOPlayed m_OnQueuedVOPlayed;
        float m_DelayPlayTime = 0.0f;
    };

    /// Raised and cleared when the queue has run out, and by the next request.
    Event<> m_OnQueuedVOsEnded;
    /// With the key of each line that starts.
    Event<const std::string&> m_OnPlayVO;

    static VOController& Instance();
    static bool IsInstanceNull();

    /// True when the line started or was queued.
    bool PlayVO(const sVOInfo& vo, const OnQueuedVOEnded& onQueuedVOEnded = {});
    void PlayVOSequence(const std::vector<std::string>& voPaths, bool isQueued, bool isForced, float delayBetweenVOs,
                        float doNotPlayTime, const OnQueuedVOPlayed& onQueuedVOPlayed = {},
                        const OnQueuedVOEnded& onVOSequenceEnded = {});
    void PlayVOSequence(const std::vector<sVOInfo>& voInfos, float delayBetweenVOs = DELAY_BETWEEN_VOS,
                        const OnQueuedVOEnded& onVOSequenceEnded = {});
    /// With a do-not-play time, the lines that were not drawn rest as well.
    void PlayRandomVO(const std::vector<std::string>& voPaths, bool isQueued, bool isForced, float doNotPlayTime,
                      const OnQueuedVOPlayed& onQueuedVOPlayed = {}, const OnQueuedVOEnded& onQueuedVOEnded = {},
                      float delayedPlayTime = 0.0f);
    void PlayRandomVO(const std::vector<sVOInfo>& voInfos, const OnQueuedVOEnded& onQueuedVOEnded = {});
    void PlayRandomVONotSameTwiceInARow(const std::vector<std::string>& voPaths, int& lastUsedIndex, bool queueVO,
                                        bool forceVO, float doNotPlayTime,
                                        const OnQueuedVOPlayed& onQueuedVOPlayed = {},
                                        const OnQueuedVOEnded& onQueuedVOEnded = {}, float delayedPlayTime = 0.0f);
    void PlayRandomVONotSameTwiceInARow(const std::vector<sVOInfo>& voList, int& lastUsedIndex);
    /// Starts the line at once, leaving the queue and the callbacks alone.
    void PlayQueuedVO(sVOInfo queuedVO);
    void DoNotPlayVOs(const std::vector<std::string>& voPaths, float doNotPlayTime);

    /// A line that the voice-over engine already has plays on.
    void StopVO(bool ignoreVOEndedCallback);
    void ClearVOQueue(bool ignoreVOEndedCallback);
    void CallOnQueuedVOEnded();

    [[nodiscard]] bool CanPlayVO() const { return m_CanPlayVO; }
    [[nodiscard]] bool IsVOPlaying() const { return m_IsVOPlaying; }
    [[nodiscard]] const std::string& CurrentVOPath() const { return m_VOInfoToPlay.m_VOPath; }
    [[nodiscard]] float DelayBetweenVOs() const { return m_Delay; }
    void SetDelayBetweenVOs(float seconds) { m_Delay = seconds; }

protected:
    void OnUpdate() override;

private:
    struct DelayedVO {
        sVOInfo vo;
        float secondsLeft;
    };

    bool Enqueue(const sVOInfo& vo);
    void AdvanceQueue();
    void AdvanceDelayedVOs();
    void BecomeIdle();

    OnQueuedVOEnded m_OnDelayedQueuedVOsEnded;
    float m_Delay = DELAY_BETWEEN_VOS;
    float m_CurrentDelay = DELAY_BETWEEN_VOS;
    DoNotPlayTable m_CurrentDoNotPlays;
    std::vector<DelayedVO> m_CurrentDelayedVOs;
    std::deque<sVOInfo> m_QueuedVOs;
    bool m_CanPlayVO = true;
    bool m_IsVOPlaying = false;
    sVOInfo m_VOInfoToPlay;
};
