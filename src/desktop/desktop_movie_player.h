#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

class AudioClip;
class AudioSource;
class Camera;
class SpriteRenderer;
class VideoPlayer;
struct Touch;

/// Stands for a phone's full-screen movie player. It brings its own camera and takes all input, draws the film over
/// the game in the asked scale mode with its separate sound, shows its own skip button, and reports to the object
/// that the game names: "OnMovieCompleted", "OnMovieSkipped" or "OnActionFired".
class DesktopMoviePlayer : public Component {
public:
    /// How the picture is fitted to the screen: the numbers the game sends.
    enum class eScale { NONE = 0, FIT_BEST = 1, FIT_HEIGHT = 2, FIT_WIDTH = 3, FULL_SCREEN = 4 };

    /// Answers the movie player's plug-in calls.
    static void Install();

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    static void Play(const std::string& videoPath, const std::string& audioPath);
    static void Close();
    /// The film shown makes way for another: it stays up, still, until the other's first picture shows.
    static void Retire();

    void Present(const std::string& videoPath, const std::string& audioPath);
    void Report(const char* method);
    /// Tells the film player how the picture is drawn over the screen.
    void FollowScreen();
    void FitPicture();
    void Follow(const Touch& touch);
    void UpdateButtons();
    [[nodiscard]] bool CanSkip() const;
    void OnFilmEnded();
    void OnFilmFailed(std::string message);
    /// Covers the game once the film's first picture is there, and starts the separate sound with it.
    void ShowOnceReady();
    /// Stays up, still, so that no bare frame shows between this film and the next.
    void BecomeCover();

    Ref<Camera> m_Camera;
    Ref<VideoPlayer> m_Player;
    Ref<SpriteRenderer> m_Picture;
    Ref<AudioSource> m_Sound;
    Ref<SceneObject> m_SkipButton;
    Ref<SceneObject> m_ActionButton;

    std::shared_ptr<AudioClip> m_SeparateSound;
    std::string m_CallbackObjectName;
    /// The frame it stopped in, as the cover of the next film.
    int64_t m_CoverSince = -1;
    bool m_IsShowing = false;
    float m_Elapsed = 0.0f;
    bool m_IsSkipButtonShown = false;
    bool m_IsReported = false;
    std::optional<int> m_PressedButton;
};
