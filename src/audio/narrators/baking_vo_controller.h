#pragma once

#include "audio/narrators/do_not_play_table.h"
#include "engine/scene/component.h"

#include <deque>

class VOAnimation;

/// The narrator of recipe steps. It speaks on the mixer's voice channel, waits for each line to end, and can show a
/// talking figure with a repeat button.
class BakingVOController : public Component {
public:
    static constexpr float DELAY_BETWEEN_VOS = 0.1f;

    using OnQueuedVOEnded = Callback<>;
    using OnStartPlayVO = Callback<const std::string&>;

    struct sVOInfo {
        sVOInfo() = default;
        /// A forced line.
        explicit sVOInfo(std::string voPath) : sVOInfo(std::move(voPath), "", false, true) {}
        sVOInfo(std::string voPath, std::string animationName, bool isQueued, bool isForced, float doNotPlayTime = 0.0f,
                float delayToNextVO = DELAY_BETWEEN_VOS);

        std::string m_VOPath;
        /// The figure's clip; empty for its usual one.
        std::string m_AnimationName;
        bool m_IsQueued = false;
        bool m_IsForced = false;
        float m_DoNotPlayTime = 0.0f;
        float m_PromptTime = 0.0f;
        /// -1 stands for m_PromptTime.
        float m_FirstPromptTime = -1.0f;
        int m_CurrentTimeIndex = 0;
        float m_DelayToNextVO = DELAY_BETWEEN_VOS;
    };

    /// Groups of alternatives: one line of each is spoken.
    using VOGroups = std::vector<std::vector<sVOInfo>>;

    /// Raised and then cleared when the queue has run out or is stopped. Every request clears it.
    Event<> m_OnQueuedVOsEnded;
    /// With the key of each line that sounds.
    Event<const std::string&> m_OnPlayVO;

    using HomeFinder = SceneObject& (*)();

    /// Made on first use under the home object, so that it lives and goes with it.
    static BakingVOController& Instance();
    static bool IsInstanceNull();
    /// The recipe engine names its recipe manager's object at launch; without a home the narrator is made at the top.
    static void SetHome(HomeFinder home);

    /// The callback is kept only when the line does not start at once.
    void PlayVO(const sVOInfo& vo, const OnQueuedVOEnded& onQueuedVOsEnded = {}, bool overrideForce = false,
                bool overrideQueued = false);
    void PlayRandomVO(const std::vector<sVOInfo>& voList);
    void StopVO();
    void ClearCallbacks() { m_OnQueuedVOsEnded.Clear(); }

    /// Where the repeat button gets the current step's lines from.
    void SetRepeatableVOSource(Delegate<VOGroups()> source) { m_RepeatableVOSource = std::move(source); }
    [[nodiscard]] VOGroups RepeatableVOs() const { return m_RepeatableVOSource(); }

    void CreateWindow(bool forceOpen);
    /// With `stayHidden`, only a forced CreateWindow shows it again.
    void RemoveWindow(bool useHideTransition, bool stayHidden);
    void UnloadVOWindow();
    [[nodiscard]] VOAnimation* GetVOAnimation() const { return m_VOAnimation; }

    [[nodiscard]] bool CanPlayVO() const { return m_CanPlayVO; }
    [[nodiscard]] bool IsVOPlaying() const { return m_IsVOPlaying; }
    [[nodiscard]] float AdditionalDelayBetweenVOs() const { return m_AdditionalDelay; }
    void SetAdditionalDelayBetweenVOs(float seconds) { m_AdditionalDelay = seconds; }
    /// Whether the queue goes on while the voice channel is paused.
    [[nodiscard]] bool ForceVOPlayOnPause() const { return m_ForceVOPlayOnPause; }
    void SetForceVOPlayOnPause(bool isForced) { m_ForceVOPlayOnPause = isForced; }

protected:
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override { m_GameIsInBackground = isPaused; }

private:
    void PlayQueuedVO(sVOInfo vo);
    void PlayFirstQueuedVO();
    void OnPlayVO();
    void OnDisplayingEnded();
    void AdvanceQueue();
    void BecomeIdle();
    [[nodiscard]] bool IsVoiceChannelBusy() const;
    [[nodiscard]] bool IsWindowShown() const { return m_IsActive && m_VOAnimation; }

    Delegate<VOGroups()> m_RepeatableVOSource;
    float m_AdditionalDelay = 0.0f;
    float m_Delay = DELAY_BETWEEN_VOS;
    DoNotPlayTable m_CurrentDoNotPlays;
    Ref<VOAnimation> m_VOAnimation;
    std::deque<sVOInfo> m_QueuedVOs;
    sVOInfo m_VOInfoToPlay;
    bool m_IsActive = false;
    bool m_CanPlayVO = true;
    bool m_IsVOPlaying = false;
    bool m_StayHidden = false;
    bool m_GameIsInBackground = false;
    bool m_ForceVOPlayOnPause = false;
};
