/*
 * Runs one film from the opening of its view to the follow-up action that leads on. OnViewLoaded
 * takes the film and an optional callback from the parameters, and PlayVideoResource sends the
 * settings to the worker before starting playback. The reports of completion and skipping share
 * m_SkippedOrCompleted, so that only the first of them triggers the follow-up. OnUpdate drives the
 * fade, the resize after a rotation, the delayed restart after a return from the background, and
 * the way on when there is no film to show. Closing the view stops the player and tells the
 * callback.
 */
#include "video/movie_player/native_movie_player_view.h"

#include "audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "flow/navigation/flow_manager.h"
#include "native/device/hardware_manager.h"
#include "video/movie_player/movie_resource.h"
#include "video/movie_player/native_movie_player_worker.h"

#include <algorithm>

namespace {

using OrvikStudios::VideoResources::AppDataVideoResource;
using OrvikStudios::VideoResources::LocalVideoResource;
using MovieResource = OrvikStudios::VideoResources::VideoResource;
using Worker = NativeMoviePlayerWorker_Android;

// Kept outside the view, so the action component can reach the hook through the view's statics
// without holding a view.
struct ActionHook {
    Callback<> m_OnActionButtonFire;
};

// A size without height gives 0 instead of a division by zero; in ChooseScaleType such an entry
// fits any display ratio from 0 up.
float Ratio(Vector2 size) {
    return size.y == 0.0f ? 0.0f : size.x / size.y;
}

} // namespace

void NativeMoviePlayerView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_EditorControls", m_EditorControls);
    fields.AddMethod("OnMovieCompleted", this, &NativeMoviePlayerView::OnMovieCompleted);
    // The reports arrive by name: the skip component sends exactly "OnMovieSkipped", so renaming
    // one of these strings cuts off its sender.
    fields.AddMethod("OnMovieSkipped", this, &NativeMoviePlayerView::OnMovieSkipped);
    fields.AddMethod("OnActionFired", this, &NativeMoviePlayerView::OnActionFired);
}

Callback<> NativeMoviePlayerView::OnActionButtonFire() {
    return PerApp<ActionHook>::Get().m_OnActionButtonFire;
}

void NativeMoviePlayerView::SetOnActionButtonFire(Callback<> hook) {
    PerApp<ActionHook>::Get().m_OnActionButtonFire = std::move(hook);
}

float NativeMoviePlayerView::GetDisplayAspectRatio() {
    return HardwareManager::Instance().ScreenRatio();
}

void NativeMoviePlayerView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    const Boxed given = parameters ? parameters->Get(VIDEO_RESOURCE_PARAMETER_KEY) : Boxed();
    if (!parameters || !parameters->Contains(VIDEO_RESOURCE_PARAMETER_KEY)) {
        Log::Error("You must pass a VideoResource using VIDEO_RESOURCE_PARAMETER_KEY! ({})", Owner().Path());
        GoOnWithoutFilm();
        return;
    }
    const auto resource = given.Shared<MovieResource>();
    // Read before the film is checked, so a caller that passed an empty resource still hears that
    // the view closed.
    if (const Boxed observer = parameters->Get(OBSERVER_KEY);
        const auto* callback = observer.TryAs<Callback<std::string>>()) {
        m_MovieActionCallback = *callback;
    }
    if (!resource) {
        Log::Error("VideoResource is invalid. ({})", Owner().Path());
        GoOnWithoutFilm();
        return;
    }
    if (m_EditorControls) {
        m_EditorControls->Owner().SetActive(false);
    }
    NativeMoviePlayer::SetVolume(resource->Volume());
    PlayVideoResource(resource, true);
}

NativeMoviePlayer::eScaleType NativeMoviePlayerView::ChooseScaleType() const {
    // The film's scale type is carried over by number, so both enums have to number their cases
    // alike.
    auto scaleType = static_cast<NativeMoviePlayer::eScaleType>(static_cast<int>(m_VideoResource->ScaleType()));
    if (!m_VideoResource->IsUsingAdjustableScaling()) {
        return scaleType;
    }
    // This is a reference to the film's list, so the list stays sorted after the call.
    auto& scales = m_VideoResource->AspectRatioScales();
    std::ranges::stable_sort(scales, {},
                             [](const MovieResource::AspectRatioScaleType& entry) { return Ratio(entry.ScreenSize); });
    const float display = GetDisplayAspectRatio();
    for (const MovieResource::AspectRatioScaleType& entry : scales) {
        // The last entry not wider than the display wins. With entries for 4:3 (1.33) and 16:9
        // (1.78), a display of 1.6 takes the 4:3 one and a display of 2.0 the 16:9 one. Below 1.33
        // none fits and the film's own scale type stays. Of equal ratios, the one listed later
        // wins, as the sort is stable.
        if (Ratio(entry.ScreenSize) <= display) {
            scaleType = static_cast<NativeMoviePlayer::eScaleType>(static_cast<int>(entry.ScaleType));
        }
    }
    return scaleType;
}

// Serves both the first start and a restart, and sends every setting again each time. The settings
// go out before the film's type is checked, but Worker::Play is reached only for a
// LocalVideoResource.
void NativeMoviePlayerView::PlayVideoResource(NativeMoviePlayer::MovieResourcePtr resource, bool fadeIn) {
    m_VideoResource = std::move(resource);
    const MovieResource& film = *m_VideoResource;
    Worker::SetAreNativeControlsAlwaysVisible(film.AreNativeControlsAlwaysVisible());
    Worker::SetIsActionButtonAlwaysVisible(film.IsActionButtonAlwaysVisible());
    Worker::SetIsSkipButtonAlwaysVisible(film.IsSkipButtonAlwaysVisible());
    Worker::SetLoadFromDocumentsDirectory(dynamic_cast<const AppDataVideoResource*>(&film) != nullptr);
    Worker::SetShowActionButtonAtStart(film.ShowActionButtonAtStart());
    Worker::SetShowNativeControlsAtStart(film.ShowNativeControlsAtStart());
    Worker::SetShowSkipButtonAtStart(film.ShowSkipButtonAtStart());
    Worker::SetUseActionButton(film.UseActionButton());
    Worker::SetUseFullScreenTransparentSkipButton(film.UseFullScreenTransparentSkipButton());
    Worker::SetUseNativeControls(film.UseNativeControls());
    Worker::SetUseSeparateAudioFile(film.UseSeparateAudioFile());
    Worker::SetUseSkipButton(film.UseSkipButton());
    Worker::SetCanSkip(film.CanSkip());
    Worker::SetSkipDelay(film.SkipDelay());
    NativeMoviePlayer::SetScaleType(static_cast<int>(ChooseScaleType()));

    const auto* local = dynamic_cast<const LocalVideoResource*>(&film);
    if (local == nullptr) {
        Log::Error("Unsupported VideoResource type. ({})", Owner().Path());
        GoOnWithoutFilm();
        return;
    }
    std::optional<std::string> audioPath;
    if (!AudioManager::IsInstanceNull() && AudioManager::Instance().IsMusicMuted()) {
        audioPath = local->GetMutedAudioPath();
    }
    // Covers both music that is not muted and a film with no audio path for the muted case: either
    // way the normal audio file is used.
    if (!audioPath || audioPath->empty()) {
        audioPath = local->AudioFilePath();
    }
    // The name of the view's object goes along as the receiver of the player's reports.
    Worker::Play(local->VideoFilePath(), audioPath, Owner().Name());
    NativeMoviePlayer::Resize();
    if (fadeIn && film.FadeInDuration() > 0.0f) {
        FadeIn(film.FadeInDuration());
    }
}

void NativeMoviePlayerView::FadeIn(float duration) {
    // Asking again for a fade that is already running does not start it over. A fade the other way
    // replaces it and counts from 0.
    if (m_FadeType == eFadeType::IN) {
        return;
    }
    m_FadeType = eFadeType::IN;
    m_FadeDuration = duration;
    m_CurrentFadeRatio = 0.0f;
}

void NativeMoviePlayerView::FadeOut(float duration) {
    if (m_FadeType == eFadeType::OUT) {
        return;
    }
    m_FadeType = eFadeType::OUT;
    m_FadeDuration = duration;
    m_CurrentFadeRatio = 0.0f;
}

void NativeMoviePlayerView::OnMovieCompleted() {
    if (!m_VideoResource) {
        Log::Error("Reached OnMovieCompleted() but m_VideoResource is null. This should never happen! ({})",
                   Owner().Path());
        return;
    }
    // A report that comes after the film ended, or after the game's own skip, must not go on a second time.
    if (m_SkippedOrCompleted) {
        return;
    }
    m_VideoResource->SetViewCount(m_VideoResource->GetViewCount() + 1);
    // Set before FollowUp, so that a report arriving while the action runs is turned away. The
    // last-skipped flag is also set first, for whatever the action starts to read.
    m_SkippedOrCompleted = true;
    NativeMoviePlayer::SetLastMovieSkipped(false);
    FollowUp(false);
    NativeMoviePlayerTelemetry::OnPlaybackCompleted(m_VideoResource->VideoFileName());
}

void NativeMoviePlayerView::OnMovieSkipped() {
    if (!m_VideoResource) {
        Log::Error("Reached OnMovieSkipped() but m_VideoResource is null. This should never happen! ({})",
                   Owner().Path());
        return;
    }
    if (m_SkippedOrCompleted) {
        return;
    }
    // A skip leaves the view count alone; only a completed film raises it.
    m_SkippedOrCompleted = true;
    NativeMoviePlayer::SetLastMovieSkipped(true);
    FollowUp(true);
    NativeMoviePlayerTelemetry::OnPlaybackSkipped(m_VideoResource->VideoFileName());
}

void NativeMoviePlayerView::OnActionFired() {
    // A hook replaces the follow-up entirely. Without one, the action button leads on with SKIPPED
    // set to true, unless the film has already ended or been skipped.
    if (const Callback<> hook = OnActionButtonFire()) {
        hook();
        return;
    }
    if (m_VideoResource && !m_SkippedOrCompleted) {
        FollowUp(true);
    }
}

void NativeMoviePlayerView::FollowUp(bool isSkipped) {
    // The conditional yields a string of its own, which the reference keeps alive to the end of
    // the function, so the action's name outlasts any change to the film during the call. With no
    // film stored the view just closes; a film of an unsupported type is already stored, so its
    // own action runs.
    const std::string& action =
        m_VideoResource ? m_VideoResource->OnSkipOrCompleteAction() : std::string(FlowManager::FLOW_ACTION_CLOSE);
    static_cast<void>(FlowManager::Instance().TriggerAction(
        action, MakeTable({{std::string(SKIPPED_PARAMETER), isSkipped}}), {}, eSceneLoadMode::Additive));
}

void NativeMoviePlayerView::GoOnWithoutFilm() {
    // Without a film the start-up would wait on an empty screen for good: it goes on as for a skipped one, once the
    // flow has finished opening this view.
    m_SkippedOrCompleted = true;
    m_IsGoingOnWithoutFilm = true;
    NativeMoviePlayer::SetLastMovieSkipped(true);
}

void NativeMoviePlayerView::OnViewClosed() {
    View::OnViewClosed();
    // The device's player stops with the view, so that nothing plays on behind the next screen.
    Worker::Close();
    if (m_MovieActionCallback) {
        // Emptied before the call, so the callback cannot run twice even if it leads back here.
        const NativeMoviePlayer::MovieEventCallback callback = std::exchange(m_MovieActionCallback, {});
        callback(std::string(ON_MOVIE_PLAYER_CLOSED));
    }
    // The hook is shared and would otherwise outlive this view and act on the next film. Clearing
    // comes after the callback, so a hook set inside the callback is dropped too.
    SetOnActionButtonFire({});
}

void NativeMoviePlayerView::OnUpdate() {
    View::OnUpdate();
    UpdateFade();
    UpdateOrientation();
    UpdateRestart();
    if (m_IsGoingOnWithoutFilm && State() == eStateId::OPENED && !FlowManager::Instance().IsBusy()) {
        // Cleared first, so the follow-up is triggered once.
        m_IsGoingOnWithoutFilm = false;
        FollowUp(true);
    }
}

void NativeMoviePlayerView::UpdateFade() {
    if (!m_VideoResource || m_FadeType == eFadeType::NONE) {
        return;
    }
    // A duration of 0 jumps straight to the end and avoids the division. With 0.5 seconds and
    // updates of 0.25, the ratio goes 0.5, then 1.0, and the fade ends on the second update.
    m_CurrentFadeRatio = m_FadeDuration == 0.0f ? 1.0f : m_CurrentFadeRatio + Time::Delta() / m_FadeDuration;
    // A long frame may push the ratio past 1; the cap keeps alpha between 0 and 1 and makes the
    // last value exactly 1 or 0.
    const float ratio = std::min(m_CurrentFadeRatio, 1.0f);
    Worker::SetAlpha(m_FadeType == eFadeType::IN ? ratio : 1.0f - ratio);
    if (m_CurrentFadeRatio >= 1.0f) {
        m_CurrentFadeRatio = 0.0f;
        m_FadeDuration = 0.0f;
        m_FadeType = eFadeType::NONE;
    }
}

void NativeMoviePlayerView::UpdateOrientation() {
    const eScreenOrientation orientation = ScreenRotation::Current().Orientation();
    // The stored orientation starts out empty and so differs from any real one: the first update
    // always resizes.
    if (m_PreviousDeviceOrientation != orientation) {
        m_PreviousDeviceOrientation = orientation;
        NativeMoviePlayer::Resize();
    }
}

void NativeMoviePlayerView::UpdateRestart() {
    if (!m_RestartMovie || !m_VideoResource) {
        return;
    }
    m_RestartTimer -= Time::Delta();
    if (m_RestartTimer <= 0.0f) {
        m_RestartMovie = false;
        // A film that ended or was skipped during the delay is not started again, though the
        // request is still used up.
        if (!m_SkippedOrCompleted) {
            // The parameter is taken by value, so passing the member hands over a copy and the
            // film survives being assigned to itself. There is no second fade-in.
            PlayVideoResource(m_VideoResource, false);
        }
    }
}

void NativeMoviePlayerView::OnApplicationFocus(bool hasFocus) {
    hasFocus ? NativeMoviePlayer::Resume() : NativeMoviePlayer::Pause();
}

void NativeMoviePlayerView::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        m_IsInBackground = true;
        return;
    }
    // Only a real return from the background restarts the film, not a change of focus.
    if (std::exchange(m_IsInBackground, false)) {
        // Another return from the background within the delay starts the count again.
        m_RestartTimer = RESTART_DELAY;
        m_RestartMovie = true;
    }
}
