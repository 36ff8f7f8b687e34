#pragma once

#include "core/observer/subject_observer.h"
#include "core/timing/timer.h"
#include "engine/audio/audio_clip.h"

class SlushBowl;
class SlushContainer;
class SlushLineController;
class SlushOutputController;

/// The row of flavour containers above one glass. At most two containers pour at once, the glass fills at one speed
/// however many pour, and while nobody pours the containers take turns showing a hint.
class SlushMachineController : public SubjectObserver {
public:
    enum class eSlushEvent { GlassFull = 0 };

    static constexpr float TIME_BETWEEN_HINT = 5.0f;
    static constexpr std::string_view POUR_SFX_TAG = "PoorSlush";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void Init(SlushBowl& glass);
    virtual bool StartSlush(SlushContainer& container);
    virtual void StopSlush(SlushContainer& container);
    virtual void OnLineReachedOutput(SlushLineController& line);
    virtual void OnSlushLineComplete(SlushLineController& line);
    /// For good: nothing sets a container active again.
    virtual void StopAll();
    virtual void PlaySlushOutputSFXLoop();
    virtual void StopSlushOutputSFXLoop();

    void StartContainerHints();
    void StopContainerHints();

    [[nodiscard]] SlushOutputController* OutputController() const { return m_SlushOutputController.Get(); }
    [[nodiscard]] const std::vector<Ref<SlushContainer>>& ActiveContainers() const { return m_ActiveContainers; }
    [[nodiscard]] int CurrentHint() const { return m_CurrentHint; }
    [[nodiscard]] bool IsPourSoundPlaying() const { return m_RunningStreams > 0; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] std::vector<SlushContainer*> ActiveDescendantContainers() const;

    AudioClipPtr m_SFXStart;
    AudioClipPtr m_SFXLoop;
    AudioClipPtr m_SFXEnd;
    Ref<SlushOutputController> m_SlushOutputController;
    int m_MaxSimultaneousInputs = 2;
    float m_GlassFillSpeed = 0.1f;
    std::vector<Ref<SlushContainer>> m_ActiveContainers;
    std::vector<Ref<SlushContainer>> m_AllSlushContainers;
    bool m_ResetHints = false;
    Timer m_HintTimer{0.0f};
    int m_CurrentHint = -1;
    /// Streams whose head reached their end and whose tail has not run out: the sound stops with the last.
    int m_RunningStreams = 0;
};
