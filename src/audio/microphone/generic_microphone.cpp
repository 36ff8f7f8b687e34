/*
 * Runs a recorder that is either recording, playing or idle, driven by buttons, named methods or
 * direct calls. Record and Play set the mode, OnUpdate counts the time, measures the level and
 * ends the run, and Stop is the shared way back to idle. A recording holds the game's sounds from
 * Record until EndRecording. The clip in memory is tied to its file by two flags: one lets
 * WriteFile write a new take once, the other lets Load read once per location.
 */
#include "audio/microphone/generic_microphone.h"

#include "audio/audio_manager.h"
#include "audio/microphone/generic_volume_meter.h"
#include "audio/microphone/wav_file.h"
#include "core/pause/pause_manager.h"
#include "core/scripts/script_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/base/log.h"
#include "engine/math/math.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/scene_ui/ui_toggle_button.h"

#include <numeric>

namespace {

// OnStart registers and OnDestroy unregisters with this same key.
constexpr const char* LISTENER_KEY = "VoiceRecorder";
constexpr const char* FILE_EXTENSION = ".wav";
/// Lets the game's own sounds die away first.
constexpr float CAPTURE_DELAY = 0.2f;
// In seconds; Trim deletes a shorter take instead of keeping it.
constexpr float SHORTEST_RECORDING = 1.0f;
// Compared with the smoothed level after volumeCoefficient: with a coefficient of 2, a steady root
// mean square of 0.5 reaches it.
constexpr float STOP_LEVEL = 1.0f;

// Squaring keeps positive and negative samples from cancelling out: 0.5 and -0.5 sum to 0.5,
// average 0.25 and give 0.5. The list must not be empty, because its size is the divisor.
float RootMeanSquare(const std::vector<float>& samples) {
    const float sum = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

} // namespace

void GenericMicrophone::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("playUIButton", playUIButton);
    fields.Add("recUIButton", recUIButton);
    fields.Add("stopUIButton", stopUIButton);
    fields.Add("playDefaultUIButton", playDefaultUIButton);
    fields.Add("playPauseUIButton", playPauseUIButton);
    fields.Add("recStopUIButton", recStopUIButton);
    fields.Add("volumeMeter", volumeMeter);
    fields.Add("defaultAudioClip", defaultAudioClip);
    fields.Add("m_IsUsingAudioManager", m_IsUsingAudioManager);
    fields.Add("suggestedClipLength", suggestedClipLength);
    fields.Add("trimTime", trimTime);
    fields.Add("volumeCoefficient", volumeCoefficient);
    fields.Add("audioFileLocation", audioFileLocation);
    fields.Add("fileName", fileName);
    fields.Add("deviceName", deviceName);
    fields.Add("loop", loop);
    fields.Add("frequency", frequency);
    fields.Add("numberOfSamples", numberOfSamples);
    fields.Add("_GenerateFile", m_GenerateFile);
    fields.Add("_ResetVolumeMeterAtStop", m_ResetVolumeMeterAtStop);
    fields.Add("_PlayDefaultOnPlay", m_PlayDefaultOnPlay);
    fields.Add("_ForceActions", m_ForceActions);
}

void GenericMicrophone::DescribeMethods(MethodTable& methods) {
    methods.Add("Record", this, &GenericMicrophone::Record);
    methods.Add("Play", this, &GenericMicrophone::Play);
    methods.Add("PlayDefault", this, &GenericMicrophone::PlayDefault);
    methods.Add("Stop", this, &GenericMicrophone::Stop);
    methods.Add("StopAll", this, &GenericMicrophone::StopAll);
    methods.Add("Save", this, &GenericMicrophone::Save);
}

// MeasureLevel divides by numberOfSamples and Trim advances by it, so 0 would leave the level
// undefined and the copying loop without an end. The frequency turns seconds into sample
// positions.
void GenericMicrophone::CheckFields() const {
    if (frequency <= 0 || numberOfSamples <= 0) {
        throw std::invalid_argument("frequency and numberOfSamples must be above 0");
    }
}

bool GenericMicrophone::DeviceHasMicrophone() {
    return Microphone::Current().IsPresent();
}

// Forcing ends a playback, but a recording that is already running is left to go on, and the
// request only resets the buttons. currentClipTime needs no reset here because Stop leaves it at
// 0.
void GenericMicrophone::Record() {
    if (!DeviceHasMicrophone()) {
        return;
    }
    if (isPlaying && m_ForceActions) {
        Stop();
    }
    if (isRecording || isPlaying) {
        ResetRecordButtons();
        return;
    }
    HoldGameSounds(true);
    // A peak left from an earlier take would otherwise decide which part of this one is kept.
    maxVolume = 0.0f;
    maxTime = 0.0f;
    isRecording = true;
    clipHasBeenModified = true;
    StartCapture();
}

// Ends in one of three ways: the default clip, a refusal that resets the buttons, or playback of
// the current clip.
void GenericMicrophone::Play() {
    isPaused = false;
    if (isRecording && m_ForceActions) {
        Stop();
    }
    // Tested after the forced Stop, since ending a take of under a second can delete the clip.
    if (!audioClip && m_PlayDefaultOnPlay) {
        PlayDefault();
    } else if (!audioClip || isRecording || isPlaying) {
        ResetPlayButtons();
    } else {
        StartPlayback(audioClip);
        // Playing turns this toggle off and ResetPlayButtons turns it on; OnNotify takes on as a
        // request to stop and off as one to play.
        if (playPauseUIButton) {
            playPauseUIButton->SetButtonOn(false);
        }
    }
}

void GenericMicrophone::PlayDefault() {
    if (defaultAudioClip) {
        Stop();
        StartPlayback(defaultAudioClip);
    }
}

// Does nothing when idle, so callers such as PlayDefault and OnDestroy need not check the mode
// first.
void GenericMicrophone::Stop() {
    if (!isRecording && !isPlaying) {
        return;
    }
    audioSource->Stop();
    // EndRecording has to run before currentClipTime is cleared below: it cuts the take to that
    // time, and a time of 0 would make Trim delete it.
    if (std::exchange(isRecording, false)) {
        EndRecording();
    } else {
        ResetPlayButtons();
    }
    isPlaying = false;
    currentClipTime = 0.0f;
    if (volumeMeter && m_ResetVolumeMeterAtStop) {
        volumeMeter->UpdateMeter(0.0f);
    }
}

// Stop returns early when idle, so the source is stopped once more whatever the flags say.
void GenericMicrophone::StopAll() {
    Stop();
    audioSource->Stop();
}

// Acts only on a change, so a repeated pause does not reach the device or the source twice.
void GenericMicrophone::Pause(bool pause) {
    if (std::exchange(isPaused, pause) == pause) {
        return;
    }
    if (isRecording && pause) {
        m_CaptureRoutine.Stop();
        Microphone::Current().Stop();
    } else if (isRecording) {
        StartCapture();
    } else if (isPlaying) {
        pause ? audioSource->Pause() : audioSource->Resume();
    }
}

void GenericMicrophone::Save() {
    Owner().SetActive(true);
    WriteFile();
}

// The flag is cleared last in the condition: a call refused because the recorder is busy leaves it
// set, and a later call can still load.
void GenericMicrophone::Load() {
    if (isRecording || isPlaying || filePath.empty() || !std::exchange(locationHasBeenChanged, false)) {
        return;
    }
    // Dropped before the file is looked for, so a location without a file ends with no clip.
    audioClip = nullptr;
    if (Files::Exists(filePath)) {
        Guarded("Loading " + filePath,
                [this] { audioClip = AudioClip::FromFileData(fileName, Files::ReadBytes(filePath)); });
    }
}

// Stops first because Load refuses to work during a run. The clip in memory is dropped, so a take
// that should be kept has to be saved before this call.
void GenericMicrophone::SetAudioFileLocation(std::string location) {
    Stop();
    audioFileLocation = std::move(location);
    audioClip = nullptr;
    LocateFile();
}

// Removes the stored file as well as the clip, and clears the flag so that WriteFile has nothing
// left to write.
void GenericMicrophone::DeleteAudioClip() {
    clipHasBeenModified = false;
    audioClip = nullptr;
    if (!filePath.empty()) {
        Files::Delete(filePath);
    }
}

// Finds the button by identity. An unset button is null and matches no sender, so any of the six
// may be missing.
void GenericMicrophone::OnNotify(ISubject& sender, const Boxed& args) {
    if (args != ButtonComponent::ButtonState::ButtonFire) {
        return;
    }
    if (playPauseUIButton == &sender) {
        playPauseUIButton->IsOn() ? Stop() : Play();
    } else if (recStopUIButton == &sender) {
        recStopUIButton->IsOn() ? Stop() : Record();
    } else if (recUIButton == &sender) {
        Record();
    } else if (playUIButton == &sender) {
        Play();
    } else if (stopUIButton == &sender) {
        Stop();
    } else if (playDefaultUIButton == &sender) {
        PlayDefault();
    }
}

void GenericMicrophone::OnCreate() {
    audioSource = Owner().GetOrAddComponent<AudioSource>();
    audioSource->SetPlaysOnEnable(false);
    m_SubjectsList = {playUIButton, playPauseUIButton, recStopUIButton, recUIButton, stopUIButton, playDefaultUIButton};
}

// LocateFile also loads, so a recording kept from an earlier run can be played at once.
void GenericMicrophone::OnStart() {
    SubjectObserver::OnStart();
    LocateFile();
    ScriptManager::Instance().RegisterListener(LISTENER_KEY, this);
}

void GenericMicrophone::OnUpdate() {
    // Keeps the raw level at 0 while idle or paused; the smoothed one holds its last value.
    m_CurrentVolume = 0.0f;
    if (isPaused || PauseManager::IsPaused() || (!isRecording && !isPlaying)) {
        return;
    }
    currentClipTime += Time::Delta();
    // An open-ended recording has a clipDuration of 0 and would end on its first frame without the
    // test of suggestedClipLength.
    if ((suggestedClipLength != 0 || isPlaying) && currentClipTime >= clipDuration) {
        EndAtFullLength();
        return;
    }
    if (volumeMeter) {
        MeasureLevel();
    }
    // Returns after Stop, so that the loud level is not drawn over the meter that Stop may just
    // have emptied.
    if (isRecording && suggestedClipLength == 0 && m_LowPassFilteredVolume >= STOP_LEVEL) {
        Stop();
        return;
    }
    // Remembers when the loudest moment came; EndAtFullLength centres the kept part on it.
    if (isRecording && trimTime > 0.0f && m_LowPassFilteredVolume > maxVolume) {
        maxVolume = m_LowPassFilteredVolume;
        maxTime = currentClipTime;
    }
    if (volumeMeter) {
        volumeMeter->UpdateMeter(m_LowPassFilteredVolume);
    }
    NotifyObservers(m_LowPassFilteredVolume);
}

void GenericMicrophone::OnDestroy() {
    SubjectObserver::OnDestroy();
    // Otherwise the device would stay open and the game silent.
    Stop();
    // Comes after Stop, so the file gets the take as Stop has trimmed it.
    if (m_GenerateFile) {
        WriteFile();
    }
    if (!ScriptManager::IsInstanceNull()) {
        ScriptManager::Instance().UnregisterListener(LISTENER_KEY);
    }
}

void GenericMicrophone::ResetRecordButtons() {
    if (recUIButton) {
        recUIButton->CancelButton();
    }
    if (recStopUIButton) {
        recStopUIButton->SetButtonOn(true);
    }
}

void GenericMicrophone::ResetPlayButtons() {
    if (playUIButton) {
        playUIButton->CancelButton();
    }
    if (playPauseUIButton) {
        playPauseUIButton->SetButtonOn(true);
    }
}

// Record holds the sounds and EndRecording lets them go, so a new way out of a recording must pass
// through Stop or the game stays silent.
void GenericMicrophone::HoldGameSounds(bool isHeld) const {
    if (!m_IsUsingAudioManager || AudioManager::IsInstanceNull()) {
        return;
    }
    AudioManager& audio = AudioManager::Instance();
    if (isHeld) {
        audio.PauseAllLoopingSFX();
        audio.PauseAllSFX(true);
        audio.PauseSFX();
        audio.PauseUISFX();
        audio.PauseVOSFX();
        audio.PauseMusic();
    } else {
        audio.PlayAllLoopingSFX();
        audio.ResumeSFX();
        audio.ResumeUISFX();
        audio.ResumeVOSFX();
        audio.PlayMusic();
    }
}

// An earlier routine is stopped first, so two delayed starts cannot both open the device.
void GenericMicrophone::StartCapture() {
    clipDuration = static_cast<float>(suggestedClipLength);
    isPaused = false;
    m_CaptureRoutine.Stop();
    m_CaptureRoutine = StartRoutine(Capture());
}

Routine GenericMicrophone::Capture() {
    co_await Seconds(CAPTURE_DELAY);
    audioClip = Microphone::Current().Start(deviceName, loop, suggestedClipLength, frequency);
    // Stop also brings back the buttons and the game's sounds, which Record changed before the
    // device was opened.
    if (!audioClip) {
        Log::Warning("The microphone could not be opened.");
        Stop();
    }
}

// The routine is stopped first; otherwise a stop during the delay would be followed by the device
// opening.
void GenericMicrophone::EndRecording() {
    m_CaptureRoutine.Stop();
    Microphone::Current().Stop();
    // Cuts the unused end off a take that was stopped early: 4 seconds of a suggested 10 become
    // Trim(0, 4). With a suggested length of 0 the test fails, and a full-length take, which
    // EndAtFullLength has handled, is not cut twice.
    if (m_GenerateFile && currentClipTime < static_cast<float>(suggestedClipLength)) {
        Trim(0.0f, currentClipTime);
    }
    ResetRecordButtons();
    HoldGameSounds(false);
}

void GenericMicrophone::StartPlayback(const AudioClipPtr& clip) {
    isPlaying = true;
    // OnUpdate ends the playback by this length rather than by asking the source.
    clipDuration = clip->Length();
    audioSource->SetClip(clip);
    audioSource->SetVolume(1.0f);
    audioSource->Play();
}

void GenericMicrophone::EndAtFullLength() {
    if (m_GenerateFile && isRecording && trimTime > 0.0f && audioClip) {
        // With a trimTime of 4 and a 10-second clip, a peak at 6 keeps seconds 4 to 8. A peak at 1
        // starts from 0, and one at 9 starts at 7 and keeps only the 3 seconds that are left.
        const float start = std::max(0.0f, maxTime - trimTime / 2.0f);
        Trim(start, std::min(trimTime, audioClip->Length() - start));
    }
    Stop();
}

// Reads the device while recording and the source's output while playing, so one meter serves
// both.
void GenericMicrophone::MeasureLevel() {
    std::vector<float> samples(numberOfSamples);
    if (isRecording) {
        Microphone::Current().ReadLatest(samples);
    } else {
        audioSource->ReadOutput(samples);
    }
    m_CurrentVolume = RootMeanSquare(samples) * volumeCoefficient;
    const float fall = Time::Delta() / LOW_PASS_KERNEL_WIDTH_IN_SECONDS;
    // Rises at once and falls gradually: from 1.0 to a silent frame of 0.03 seconds, fall is 0.1
    // and the level becomes 0.9.
    m_LowPassFilteredVolume = std::max(m_CurrentVolume, Math::Lerp(m_LowPassFilteredVolume, m_CurrentVolume, fall));
}

// Replaces the clip with the given part of it, both arguments in seconds. A part under a second,
// or under one block of samples, deletes the clip and its file.
void GenericMicrophone::Trim(float start, float length) {
    if (!audioClip) {
        return;
    }
    const int sampleCount = Math::TruncateToInt(length * static_cast<float>(frequency));
    if (length < SHORTEST_RECORDING || sampleCount < numberOfSamples) {
        DeleteAudioClip();
        return;
    }
    const int startSample = Math::TruncateToInt(start * static_cast<float>(frequency));
    // The old clip stays alive in recorded as the source of the copy, while audioClip is already
    // the silent one being filled.
    const AudioClipPtr recorded =
        std::exchange(audioClip, AudioClip::CreateSilent("Trim", sampleCount, audioClip->Channels(), frequency));
    // Whole blocks only: the few samples after the last one stay silent.
    std::vector<float> block(static_cast<size_t>(numberOfSamples) * recorded->Channels());
    // At 22050 per second, 1.5 seconds are 33075 samples: 129 blocks of 256 are copied and 51
    // samples remain.
    for (int offset = 0; offset + numberOfSamples < sampleCount; offset += numberOfSamples) {
        if (recorded->SampleCount() < startSample + offset + numberOfSamples) {
            Log::Error("MAJOR ERROR IN MICROPHONE reading during the trim phase!");
            break;
        }
        recorded->ReadSamples(startSample + offset, block);
        audioClip->WriteSamples(offset, block);
    }
}

// Dropping the root makes "/Microphone" the same as "Microphone". An empty filePath stands for no
// usable place, and Load, WriteFile and DeleteAudioClip then leave the disk alone.
void GenericMicrophone::LocateFile() {
    const Files::Path file = Files::Path(audioFileLocation).relative_path() / (fileName + FILE_EXTENSION);
    filePath = Files::Inside(Folders::PersistentData(), file).value_or(Files::Path());
    locationHasBeenChanged = true;
    Load();
}

// A running recording is stopped first, since that may trim or delete the clip. The flag is
// cleared only when there is both a clip and a path, and a clip that was merely loaded is not
// written back.
void GenericMicrophone::WriteFile() {
    if (isRecording) {
        Stop();
    }
    if (audioClip && !filePath.empty() && std::exchange(clipHasBeenModified, false)) {
        Files::Write(filePath, EncodeWav(*audioClip));
    }
}
