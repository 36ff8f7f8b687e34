/*
 * Passes film settings and playback commands to the Android plug-in and remembers the last value
 * of each setting. State() gives the shared record and constructs the plug-in object on first use,
 * so a call to it has to come before any call to the plug-in. Most setters store their value and
 * send it at once, but the scale type is only stored and goes out with Play. The getters answer
 * from the record and never ask the player.
 */
#include "video/movie_player/native_movie_player_worker.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/plugins.h"

#include <cmath>

namespace {

// Methods are called by their names as text, so the compiler does not notice a misspelt name or a
// wrong argument.
constexpr PluginClass MOVIE_PLAYER(NativeMoviePlayerWorker_Android::PLUGIN_CLASS);
constexpr float MILLISECONDS = 1000.0f;

/// The last value given to each setting, and the plug-in object, made at the bridge's first use.
struct WorkerState {
    bool m_UseActionButton = false;
    bool m_ShowActionButtonAtStart = false;
    bool m_IsActionButtonAlwaysVisible = false;
    bool m_UseNativeControls = false;
    bool m_ShowNativeControlsAtStart = false;
    // The defaults here are what the getters return until a setter is called; they are not sent to
    // the player by themselves. Only the scale type and the volume go out with Play without having
    // been set.
    bool m_CanSkip = true;
    bool m_UseSkipButton = true;
    bool m_ShowSkipButtonAtStart = false;
    bool m_IsSkipButtonAlwaysVisible = false;
    bool m_UseFullScreenTransparentSkipButton = false;
    bool m_ShowWatermark = false;
    bool m_LoadFromDocumentsDirectory = false;
    bool m_UseSeparateAudioFile = true;
    bool m_AreNativeControlsAlwaysVisible = false;
    float m_SkipDelay = 0.0f;
    float m_Volume = 1.0f;
    NativeMoviePlayer::eScaleType m_ScaleType = NativeMoviePlayer::eScaleType::NONE;
    bool m_HasMoviePlayer = false;
};

// Everything that needs the plug-in passes through here first. Even a getter may be the first use
// and so construct the object.
WorkerState& State() {
    WorkerState& state = PerApp<WorkerState>::Get();
    if (!state.m_HasMoviePlayer) {
        // Set before the constructor call, so the call is made once for this record.
        state.m_HasMoviePlayer = true;
        MOVIE_PLAYER.Call(Plugins::CONSTRUCTOR);
    }
    return state;
}

} // namespace

using Variable = NativeMoviePlayerWorker_Android::MoviePlayerVariables;

// Sends the variable as its number, so the enum's values are part of the agreement with the
// plug-in and must not be renumbered. It does not call State() itself: the setters do that first,
// when they store their value.
void NativeMoviePlayerWorker_Android::SetBooleanVariable(MoviePlayerVariables variable, bool value) {
    MOVIE_PLAYER.Call("SetBooleanVariable", static_cast<int>(variable), value);
}

// The skip family sends its always-visible flag as the toggle and its show-at-start flag as the visible switch, the
// other two families the other way round: the player reads exactly these numbers.

void NativeMoviePlayerWorker_Android::SetCanSkip(bool value) {
    // Storing first is more than bookkeeping: it makes sure the plug-in object exists before the
    // value is sent.
    State().m_CanSkip = value;
    SetBooleanVariable(Variable::SkipEnabled, value);
}

void NativeMoviePlayerWorker_Android::SetIsSkipButtonAlwaysVisible(bool value) {
    State().m_IsSkipButtonAlwaysVisible = value;
    SetBooleanVariable(Variable::SkipToggleEnabled, value);
}

void NativeMoviePlayerWorker_Android::SetShowSkipButtonAtStart(bool value) {
    State().m_ShowSkipButtonAtStart = value;
    SetBooleanVariable(Variable::SkipVisible, value);
}

void NativeMoviePlayerWorker_Android::SetUseFullScreenTransparentSkipButton(bool value) {
    State().m_UseFullScreenTransparentSkipButton = value;
    SetBooleanVariable(Variable::UseFullscreenTransparentSkipButton, value);
}

void NativeMoviePlayerWorker_Android::SetUseActionButton(bool value) {
    State().m_UseActionButton = value;
    SetBooleanVariable(Variable::ActionEnabled, value);
}

void NativeMoviePlayerWorker_Android::SetShowActionButtonAtStart(bool value) {
    State().m_ShowActionButtonAtStart = value;
    SetBooleanVariable(Variable::ActionToggleEnabled, value);
}

void NativeMoviePlayerWorker_Android::SetIsActionButtonAlwaysVisible(bool value) {
    State().m_IsActionButtonAlwaysVisible = value;
    SetBooleanVariable(Variable::ActionVisible, value);
}

void NativeMoviePlayerWorker_Android::SetUseNativeControls(bool value) {
    State().m_UseNativeControls = value;
    SetBooleanVariable(Variable::NativeControlsEnabled, value);
}

void NativeMoviePlayerWorker_Android::SetShowNativeControlsAtStart(bool value) {
    State().m_ShowNativeControlsAtStart = value;
    SetBooleanVariable(Variable::NativeControlsToggleEnabled, value);
}

void NativeMoviePlayerWorker_Android::SetAreNativeControlsAlwaysVisible(bool value) {
    State().m_AreNativeControlsAlwaysVisible = value;
    SetBooleanVariable(Variable::NativeControlsVisible, value);
}

void NativeMoviePlayerWorker_Android::SetLoadFromDocumentsDirectory(bool value) {
    State().m_LoadFromDocumentsDirectory = value;
    SetBooleanVariable(Variable::LoadFromDocuments, value);
}

void NativeMoviePlayerWorker_Android::SetUseSeparateAudioFile(bool value) {
    State().m_UseSeparateAudioFile = value;
    SetBooleanVariable(Variable::UseSeparateAudioFile, value);
}

void NativeMoviePlayerWorker_Android::SetUseSkipButton(bool value) {
    State().m_UseSkipButton = value;
    SetBooleanVariable(Variable::UseSkipButton, value);
}

void NativeMoviePlayerWorker_Android::SetShowWatermark(bool value) {
    State().m_ShowWatermark = value;
    Log::Info("NativeMoviePlayerWorker_Android: SetShowWatermark is not implmented!");
}

void NativeMoviePlayerWorker_Android::SetSkipDelay(float seconds) {
    State().m_SkipDelay = seconds;
    // The player takes whole milliseconds: 1.5 seconds goes out as 1500, and a fraction of a
    // millisecond is cut off, not rounded. The record keeps seconds, so SkipDelay() returns the
    // value as it was given.
    MOVIE_PLAYER.Call("SetDelayValue", static_cast<int>(std::trunc(seconds * MILLISECONDS)));
}

void NativeMoviePlayerWorker_Android::SetVolume(float volume) {
    // Kept as well as sent, because Play and PlayURL send it again for each film.
    State().m_Volume = volume;
    MOVIE_PLAYER.Call("SetVolume", volume);
}

void NativeMoviePlayerWorker_Android::SetScaleType(NativeMoviePlayer::eScaleType scaleType) {
    // Nothing is sent here, so a change during a film reaches the player with the next Play.
    State().m_ScaleType = scaleType;
}

// This and the getters below return what was last set through this class, or the default; a change
// made inside the player does not show up here.
bool NativeMoviePlayerWorker_Android::UseActionButton() {
    return State().m_UseActionButton;
}
bool NativeMoviePlayerWorker_Android::ShowActionButtonAtStart() {
    return State().m_ShowActionButtonAtStart;
}
bool NativeMoviePlayerWorker_Android::IsActionButtonAlwaysVisible() {
    return State().m_IsActionButtonAlwaysVisible;
}
bool NativeMoviePlayerWorker_Android::UseNativeControls() {
    return State().m_UseNativeControls;
}
bool NativeMoviePlayerWorker_Android::ShowNativeControlsAtStart() {
    return State().m_ShowNativeControlsAtStart;
}
bool NativeMoviePlayerWorker_Android::AreNativeControlsAlwaysVisible() {
    return State().m_AreNativeControlsAlwaysVisible;
}
bool NativeMoviePlayerWorker_Android::CanSkip() {
    return State().m_CanSkip;
}
bool NativeMoviePlayerWorker_Android::UseSkipButton() {
    return State().m_UseSkipButton;
}
bool NativeMoviePlayerWorker_Android::ShowSkipButtonAtStart() {
    return State().m_ShowSkipButtonAtStart;
}
bool NativeMoviePlayerWorker_Android::IsSkipButtonAlwaysVisible() {
    return State().m_IsSkipButtonAlwaysVisible;
}
bool NativeMoviePlayerWorker_Android::UseFullScreenTransparentSkipButton() {
    return State().m_UseFullScreenTransparentSkipButton;
}
bool NativeMoviePlayerWorker_Android::LoadFromDocumentsDirectory() {
    return State().m_LoadFromDocumentsDirectory;
}
bool NativeMoviePlayerWorker_Android::UseSeparateAudioFile() {
    return State().m_UseSeparateAudioFile;
}
bool NativeMoviePlayerWorker_Android::ShowWatermark() {
    return State().m_ShowWatermark;
}
// In seconds, not the milliseconds sent to the player.
float NativeMoviePlayerWorker_Android::SkipDelay() {
    return State().m_SkipDelay;
}
float NativeMoviePlayerWorker_Android::Volume() {
    return State().m_Volume;
}
NativeMoviePlayer::eScaleType NativeMoviePlayerWorker_Android::ScaleType() {
    return State().m_ScaleType;
}

void NativeMoviePlayerWorker_Android::Play(const std::string& videoPath, const std::optional<std::string>& audioPath,
                                           const std::string& callbackObjectName) {
    // Also makes sure the plug-in object exists before the calls below.
    const WorkerState& state = State();
    // The receiver's name, the scale and the volume all go ahead of PlayFromAsset, so the film
    // starts with them in place and its reports have somewhere to go.
    MOVIE_PLAYER.Call("SetCallbackObjectName", callbackObjectName);
    MOVIE_PLAYER.Call("SetScale", static_cast<int>(state.m_ScaleType));
    MOVIE_PLAYER.Call("SetVolume", state.m_Volume);
    // Both arguments are always sent: a missing audio path goes out as an empty string.
    MOVIE_PLAYER.Call("PlayFromAsset", videoPath, audioPath.value_or(""));
}

// Differs from Play in two ways: the stored scale type is not sent, and the volume follows the
// start of the film instead of preceding it.
void NativeMoviePlayerWorker_Android::PlayURL(const std::string& url, const std::string& callbackObjectName) {
    const WorkerState& state = State();
    MOVIE_PLAYER.Call("SetCallbackObjectName", callbackObjectName);
    MOVIE_PLAYER.Call("PlayURL", url);
    MOVIE_PLAYER.Call("SetVolume", state.m_Volume);
}

bool NativeMoviePlayerWorker_Android::AssetExists(const std::string& path) {
    // Called only to have the plug-in object made, since this question may come before any film or
    // setting.
    State();
    return MOVIE_PLAYER.Call<bool>("AssetExists", path);
}

void NativeMoviePlayerWorker_Android::Close() {
    // The device's player would play on behind the game, and report again, if the game's own skip left it running.
    State();
    // Also sent when no film was started, as the view calls this on every closing.
    MOVIE_PLAYER.Call("Close");
}

// These four do nothing on this player. The view calls SetAlpha on each update of a fade, so its
// fade runs to the end without changing the picture.
void NativeMoviePlayerWorker_Android::Pause() {}
void NativeMoviePlayerWorker_Android::Resume() {}
void NativeMoviePlayerWorker_Android::Resize() {}
void NativeMoviePlayerWorker_Android::SetAlpha(float) {}

// This and the three below return fixed zeros whatever is playing, so they cannot be used to
// follow a film's progress or to divide by its length or size.
float NativeMoviePlayerWorker_Android::Alpha() {
    return 0.0f;
}
float NativeMoviePlayerWorker_Android::Duration() {
    return 0.0f;
}
float NativeMoviePlayerWorker_Android::PlaybackTime() {
    return 0.0f;
}
Vector2 NativeMoviePlayerWorker_Android::Resolution() {
    return {0.0f, 0.0f};
}
