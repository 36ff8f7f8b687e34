#pragma once

#include "engine/platform/screen_rotation.h"
#include "flow/views/view.h"
#include "video/movie_player/native_movie_player.h"

#include <optional>

/// The screen of "PLAY_MOVIE": it sends a film's settings to the movie player, starts the film and takes the
/// player's reports, each of which triggers the film's follow-up action. Its object is named "NativeMoviePlayer", so
/// that the reports reach it.
class NativeMoviePlayerView : public View {
public:
    static constexpr std::string_view VIDEO_RESOURCE_PARAMETER_KEY = "VIDEO_RESOURCE";
    static constexpr std::string_view OBSERVER_KEY = "OBSERVER_KEY";
    static constexpr std::string_view SKIPPED_PARAMETER = "SKIPPED";
    static constexpr std::string_view ON_MOVIE_PLAYER_CLOSED = "ON_MOVIE_PLAYER_CLOSED";
    static constexpr float RESTART_DELAY = 1.0f;

    enum class eFadeType { NONE = 0, IN = 1, OUT = 2 };

    void Describe(Fields& fields) override;

    void OnViewLoaded(const TablePtr& parameters) override;
    void PlayVideoResource(NativeMoviePlayer::MovieResourcePtr resource, bool fadeIn);
    void FadeIn(float duration);
    void FadeOut(float duration);

    // The movie player's reports, which the game's own components may also send.
    void OnMovieCompleted();
    void OnMovieSkipped();
    void OnActionFired();

    [[nodiscard]] static float GetDisplayAspectRatio();
    /// Takes the place of the action button's own behaviour; nothing in the game sets it.
    [[nodiscard]] static Callback<> OnActionButtonFire();
    static void SetOnActionButtonFire(Callback<> hook);

    [[nodiscard]] const NativeMoviePlayer::MovieResourcePtr& Resource() const { return m_VideoResource; }
    [[nodiscard]] bool IsSkippedOrCompleted() const { return m_SkippedOrCompleted; }

protected:
    void OnViewClosed() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

private:
    [[nodiscard]] NativeMoviePlayer::eScaleType ChooseScaleType() const;
    void FollowUp(bool isSkipped);
    /// Without a film to show, the flow goes on as for a skipped one.
    void GoOnWithoutFilm();
    void UpdateFade();
    void UpdateOrientation();
    void UpdateRestart();

    Ref<Transform> m_EditorControls;
    NativeMoviePlayer::MovieResourcePtr m_VideoResource;
    std::optional<eScreenOrientation> m_PreviousDeviceOrientation;
    eFadeType m_FadeType = eFadeType::NONE;
    bool m_RestartMovie = false;
    bool m_SkippedOrCompleted = false;
    float m_CurrentFadeRatio = 0.0f;
    float m_FadeDuration = 0.0f;
    float m_RestartTimer = 0.0f;
    NativeMoviePlayer::MovieEventCallback m_MovieActionCallback;
    bool m_IsInBackground = false;
    bool m_IsGoingOnWithoutFilm = false;
};
