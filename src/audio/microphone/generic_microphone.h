#pragma once

#include "core/observer/subject_observer.h"
#include "core/scripts/named_methods.h"
#include "engine/audio/audio_clip.h"

class AudioSource;
class GenericVolumeMeter;
class UIButton;
class UIToggleButton;

/// Records the microphone and tells its meter and its observers the smoothed level, as a float, every frame.
/// It can also trim the recording, play it back and keep it in a file.
class GenericMicrophone : public SubjectObserver, public INamedMethods {
public:
    static constexpr float LOW_PASS_KERNEL_WIDTH_IN_SECONDS = 0.3f;

    static bool DeviceHasMicrophone();

    void Record();
    void Play();
    void PlayDefault();
    void Stop();
    void StopAll();
    void Pause(bool pause);

    void Save();
    void Load();
    void SetAudioFileLocation(std::string location);
    /// Whether music and voices are held while it records.
    void SetIsUsingAudioManager(bool isUsing) { m_IsUsingAudioManager = isUsing; }
    void DeleteAudioClip();

    [[nodiscard]] bool IsRecording() const { return isRecording; }
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] bool IsPaused() const { return isPaused; }
    [[nodiscard]] float GetMaxVolume() const { return maxVolume; }
    [[nodiscard]] const AudioClipPtr& GetCurrentAudioClip() const { return audioClip; }
    /// As a URL.
    [[nodiscard]] std::string GetAudioFileLocation() const { return "file://" + filePath; }
    /// Both are measured only while a meter is attached.
    [[nodiscard]] float CurrentVolume() const { return m_CurrentVolume; }
    [[nodiscard]] float LowPassFilteredVolume() const { return m_LowPassFilteredVolume; }

    void Describe(Fields& fields) override;
    void DescribeMethods(MethodTable& methods) override;
    void CheckFields() const override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isApplicationPaused) override { Pause(isApplicationPaused); }

private:
    void LocateFile();
    void WriteFile();
    void ResetRecordButtons();
    void ResetPlayButtons();
    void HoldGameSounds(bool isHeld) const;

    void StartCapture();
    Routine Capture();
    void EndRecording();
    void StartPlayback(const AudioClipPtr& clip);
    void EndAtFullLength();
    void MeasureLevel();
    void Trim(float start, float length);

    Ref<UIButton> playUIButton;
    Ref<UIButton> recUIButton;
    Ref<UIButton> stopUIButton;
    Ref<UIButton> playDefaultUIButton;
    Ref<UIToggleButton> playPauseUIButton;
    Ref<UIToggleButton> recStopUIButton;
    Ref<GenericVolumeMeter> volumeMeter;
    AudioClipPtr defaultAudioClip;
    bool m_IsUsingAudioManager = true;
    /// In seconds; with 0 the recording goes on, in a ring, until it is stopped or the level reaches 1.
    int suggestedClipLength = 0;
    /// How many seconds around its loudest moment are kept of a full-length recording; 0 keeps all.
    float trimTime = 0.0f;
    float volumeCoefficient = 2.0f;
    std::string audioFileLocation = "Microphone";
    std::string fileName = "microphone";
    std::string deviceName;
    bool loop = false;
    int frequency = 22050;
    int numberOfSamples = 256;
    bool m_GenerateFile = true;
    bool m_ResetVolumeMeterAtStop = true;
    bool m_PlayDefaultOnPlay = false;
    /// Recording and playing stop one another instead of being refused.
    bool m_ForceActions = false;

    Ref<AudioSource> audioSource;
    AudioClipPtr audioClip;
    RoutineHandle m_CaptureRoutine;
    std::string filePath;
    bool isRecording = false;
    bool isPlaying = false;
    bool isPaused = false;
    bool clipHasBeenModified = false;
    bool locationHasBeenChanged = true;
    float currentClipTime = 0.0f;
    float clipDuration = 0.0f;
    float maxVolume = 0.0f;
    float maxTime = 0.0f;
    float m_CurrentVolume = 0.0f;
    float m_LowPassFilteredVolume = 0.0f;
};
