/*
 * Describes a film's settings to the engine, counts its viewings and works out where its picture
 * and sound files lie. The base class holds the settings and the preferences-backed count, while
 * the two local kinds turn the file names into paths. App-data paths are joined directly from the
 * data folder. Packaged sound files go through a search over extensions and locales that asks the
 * native worker which assets exist.
 */
#include "video/movie_player/movie_resource.h"

#include "core/singletons/core_services.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "localization/i_localization_service.h"
#include "video/movie_player/native_movie_player.h"
#include "video/movie_player/native_movie_player_worker.h"

#include <fmt/format.h>

#include <algorithm>

namespace OrvikStudios::VideoResources {

namespace {

// The order sets the precedence, because GetLocalizedFilePath lets the last matching extension
// win; swapping the two would favor "mp3".
const std::vector<std::string> SOUND_EXTENSIONS = {"mp3", "wav"};

/// Packaged paths always use "/", whatever the platform.
std::string JoinPackaged(std::string_view root, std::string_view file) {
    // Without the case for an empty root the path would begin with "/".
    return root.empty() ? std::string(file) : fmt::format("{}/{}", root, file);
}

} // namespace

void VideoResource::AspectRatioScaleType::Describe(Fields& fields) {
    fields.Add("ScreenSize", ScreenSize);
    fields.Add("ScaleType", ScaleType);
}

// Some members, such as m_SkipDelay and the two clear colors, have no setter, so this is how they
// get anything but their defaults.
void VideoResource::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_VideoFileName", m_VideoFileName);
    fields.Add("m_IsUsingAdjustableScaling", m_IsUsingAdjustableScaling);
    fields.Add("m_ScaleType", m_ScaleType);
    fields.Add("m_AspectRatioScales", m_AspectRatioScales);
    fields.Add("m_LoadingMode", m_LoadingMode);
    fields.Add("m_GLClearOnLoad", m_GLClearOnLoad);
    fields.Add("m_ClearOnLoadColor", m_ClearOnLoadColor);
    fields.Add("m_GLClearOnClose", m_GLClearOnClose);
    fields.Add("m_ClearOnCloseColor", m_ClearOnCloseColor);
    fields.Add("m_AudioFileName", m_AudioFileName);
    fields.Add("m_Volume", m_Volume);
    fields.Add("m_OnSkipOrCompleteAction", m_OnSkipOrCompleteAction);
    fields.Add("m_AreNativeControlsAlwaysVisible", m_AreNativeControlsAlwaysVisible);
    fields.Add("m_ShowNativeControlsAtStart", m_ShowNativeControlsAtStart);
    fields.Add("m_UseNativeControls", m_UseNativeControls);
    fields.Add("m_IsActionButtonAlwaysVisible", m_IsActionButtonAlwaysVisible);
    fields.Add("m_ShowActionButtonAtStart", m_ShowActionButtonAtStart);
    fields.Add("m_UseActionButton", m_UseActionButton);
    fields.Add("m_IsSkipButtonAlwaysVisible", m_IsSkipButtonAlwaysVisible);
    fields.Add("m_ShowSkipButtonAtStart", m_ShowSkipButtonAtStart);
    fields.Add("m_UseFullScreenTransparentSkipButton", m_UseFullScreenTransparentSkipButton);
    fields.Add("m_UseSkipButton", m_UseSkipButton);
    fields.Add("m_ViewsBeforeSkipEnabled", m_ViewsBeforeSkipEnabled);
    fields.Add("m_SkipDelay", m_SkipDelay);
    fields.Add("m_FadeInDuration", m_FadeInDuration);
    fields.Add("m_FadeOutDuration", m_FadeOutDuration);
}

// Loading fills m_Volume without passing through the setter, so the range is enforced here: a
// stored 1.5 becomes 1.
void VideoResource::OnAfterLoad() {
    SetVolume(m_Volume);
}

void VideoResource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
}

// With no sound name set, the film "Intro" looks for its sound under "Intro" as well.
std::string VideoResource::GetAudioFileName() const {
    return m_AudioFileName.empty() ? m_VideoFileName : m_AudioFileName;
}

// A film never counted reads as 0, so with the default m_ViewsBeforeSkipEnabled of 1 CanSkip() is
// false until a count of 1 is stored. The key comes from the video's file name
// ("Intro_ViewCount"): resources naming the same film share a count, and renaming the film starts
// again at 0.
int VideoResource::GetViewCount() const {
    return Preferences::GetInt(ViewCountKey(), 0);
}

// Replaces the count instead of adding to it, so the caller has to pass the new total.
void VideoResource::SetViewCount(int count) {
    Preferences::SetInt(ViewCountKey(), count);
    Preferences::Flush();
}

std::optional<std::string> AppDataVideoResource::GetMutedAudioPath() const {
    return (Folders::Data() / fmt::format("{}.mp3", MUTED_AUDIO_FILE_NAME)).string();
}

// AudioFileName() already falls back to the video's name, so no separate check for an empty sound
// name is needed.
std::optional<std::string> AppDataVideoResource::GetAudioPath() const {
    return (Folders::Data() / fmt::format("{}.mp3", AudioFileName())).string();
}

std::string AppDataVideoResource::GetVideoPath() const {
    return (Folders::Data() / fmt::format("{}.mov", VideoFileName())).string();
}

std::optional<std::string> StreamingAssetsVideoResource::GetMutedAudioPath() const {
    return GetAudioFilePath(MUTED_AUDIO_FILE_NAME);
}

std::optional<std::string> StreamingAssetsVideoResource::GetAudioPath() const {
    return GetAudioFilePath(AudioFileName());
}

std::string StreamingAssetsVideoResource::GetVideoPath() const {
    return GetVideoFilePath(VideoFileName());
}

std::string StreamingAssetsVideoResource::GetVideoFilePath(std::string_view name) {
    return JoinPackaged(NativeMoviePlayer::MODULE_KEY, fmt::format("{}.mp4", name));
}

std::optional<std::string> StreamingAssetsVideoResource::GetAudioFilePath(std::string_view name) {
    return GetLocalizedFilePath(NativeMoviePlayer::MODULE_KEY, name, SOUND_EXTENSIONS);
}

// For "Intro" with the locales "fr" and "en", this tries Intro_fr.mp3, Intro_en.mp3 and Intro.mp3,
// then the same three as ".wav". The extension outweighs the language: if Intro_fr.mp3 and
// Intro.wav both exist, the result is Intro.wav.
std::optional<std::string>
StreamingAssetsVideoResource::GetLocalizedFilePath(std::string_view root, std::string_view name,
                                                   const std::vector<std::string>& extensions) {
    std::vector<std::string> identifiers = GetFallbackLocaleIdentifiers();
    // The empty identifier stands for the plain file name. It has to come last, or the plain file
    // would be found before the localized ones.
    identifiers.emplace_back();
    std::optional<std::string> found;
    for (const std::string& extension : extensions) {
        // An empty extension would give a name ending in a bare dot.
        if (extension.empty()) {
            continue;
        }
        for (const std::string& identifier : identifiers) {
            const std::string file = identifier.empty() ? fmt::format("{}.{}", name, extension)
                                                        : fmt::format("{}_{}.{}", name, identifier, extension);
            const std::string candidate = JoinPackaged(root, file);
            if (NativeMoviePlayerWorker_Android::AssetExists(candidate)) {
                // A later extension's match replaces this one.
                found = candidate;
                // Leaves only the locale loop. Without it the plain file, tried last, would
                // replace a localized match of the same extension.
                break;
            }
        }
    }
    return found;
}

// The order matters, since the file search takes the first locale that matches. With no service or
// no locale the list is empty and only plain names are tried.
std::vector<std::string> StreamingAssetsVideoResource::GetFallbackLocaleIdentifiers() {
    std::vector<std::string> identifiers;
    const auto service = CoreServices::Get<ILocalizationService>();
    if (!service || !service->GetLocale()) {
        return identifiers;
    }
    for (const Locale& locale : service->GetFallbacks(*service->GetLocale())) {
        // An empty ID would be taken for the plain-name entry in GetLocalizedFilePath and cut the
        // locale search short.
        if (!locale.ID().empty()) {
            identifiers.push_back(locale.ID());
        }
    }
    return identifiers;
}

} // namespace OrvikStudios::VideoResources
