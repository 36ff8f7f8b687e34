#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/scene/scene.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvikStudios::VideoResources {

/// One film for the movie player: its files, its scaling, the player's buttons, when it may be skipped, its volume,
/// its fades and the flow action that follows it. Its complete viewings are counted in the preferences.
class VideoResource : public Asset {
public:
    enum class eScaleType { NONE = 0, FIT_BEST = 1, FIT_HEIGHT = 2, FIT_WIDTH = 3, FULLSCREEN = 4 };

    /// A screen ratio, as a width and a height, and the scale mode that suits it.
    struct AspectRatioScaleType {
        void Describe(Fields& fields);

        Vector2 ScreenSize{4.0f, 3.0f};
        eScaleType ScaleType = eScaleType::FIT_BEST;
    };

    static constexpr std::string_view VIEW_COUNT_SUFFIX = "_ViewCount";

    void Describe(Fields& fields) override;

    [[nodiscard]] virtual std::vector<AspectRatioScaleType>& AspectRatioScales() { return m_AspectRatioScales; }
    [[nodiscard]] virtual bool IsUsingAdjustableScaling() const { return m_IsUsingAdjustableScaling; }
    void SetIsUsingAdjustableScaling(bool value) { m_IsUsingAdjustableScaling = value; }
    [[nodiscard]] virtual eScaleType ScaleType() const { return m_ScaleType; }
    void SetScaleType(eScaleType value) { m_ScaleType = value; }
    [[nodiscard]] virtual eSceneLoadMode LoadingMode() const { return m_LoadingMode; }
    void SetLoadingMode(eSceneLoadMode value) { m_LoadingMode = value; }
    [[nodiscard]] virtual bool AreNativeControlsAlwaysVisible() const { return m_AreNativeControlsAlwaysVisible; }
    void SetAreNativeControlsAlwaysVisible(bool value) { m_AreNativeControlsAlwaysVisible = value; }
    [[nodiscard]] virtual bool IsActionButtonAlwaysVisible() const { return m_IsActionButtonAlwaysVisible; }
    void SetIsActionButtonAlwaysVisible(bool value) { m_IsActionButtonAlwaysVisible = value; }
    [[nodiscard]] virtual bool IsSkipButtonAlwaysVisible() const { return m_IsSkipButtonAlwaysVisible; }
    void SetIsSkipButtonAlwaysVisible(bool value) { m_IsSkipButtonAlwaysVisible = value; }
    [[nodiscard]] virtual bool ShowActionButtonAtStart() const { return m_ShowActionButtonAtStart; }
    void SetShowActionButtonAtStart(bool value) { m_ShowActionButtonAtStart = value; }
    [[nodiscard]] virtual bool ShowNativeControlsAtStart() const { return m_ShowNativeControlsAtStart; }
    void SetShowNativeControlsAtStart(bool value) { m_ShowNativeControlsAtStart = value; }
    [[nodiscard]] virtual bool ShowSkipButtonAtStart() const { return m_ShowSkipButtonAtStart; }
    void SetShowSkipButtonAtStart(bool value) { m_ShowSkipButtonAtStart = value; }
    [[nodiscard]] virtual bool UseActionButton() const { return m_UseActionButton; }
    void SetUseActionButton(bool value) { m_UseActionButton = value; }
    [[nodiscard]] virtual bool UseFullScreenTransparentSkipButton() const {
        return m_UseFullScreenTransparentSkipButton;
    }
    void SetUseFullScreenTransparentSkipButton(bool value) { m_UseFullScreenTransparentSkipButton = value; }
    [[nodiscard]] virtual bool UseNativeControls() const { return m_UseNativeControls; }
    void SetUseNativeControls(bool value) { m_UseNativeControls = value; }
    /// Exactly when a sound file of its own is named.
    [[nodiscard]] virtual bool UseSeparateAudioFile() const { return !m_AudioFileName.empty(); }
    [[nodiscard]] virtual bool CanSkip() const { return ViewCount() >= m_ViewsBeforeSkipEnabled; }
    [[nodiscard]] virtual bool UseSkipButton() const { return m_UseSkipButton; }
    void SetUseSkipButton(bool value) { m_UseSkipButton = value; }
    [[nodiscard]] virtual float FadeInDuration() const { return m_FadeInDuration; }
    void SetFadeInDuration(float value) { m_FadeInDuration = value; }
    [[nodiscard]] virtual float FadeOutDuration() const { return m_FadeOutDuration; }
    void SetFadeOutDuration(float value) { m_FadeOutDuration = value; }
    [[nodiscard]] virtual int ViewsBeforeSkipEnabled() const { return m_ViewsBeforeSkipEnabled; }
    void SetViewsBeforeSkipEnabled(int value) { m_ViewsBeforeSkipEnabled = value; }
    /// The separate sound file's name, or the picture's.
    [[nodiscard]] virtual std::string AudioFileName() const { return GetAudioFileName(); }
    void SetAudioFileName(std::string value) { m_AudioFileName = std::move(value); }
    [[nodiscard]] virtual const std::string& VideoFileName() const { return m_VideoFileName; }
    void SetVideoFileName(std::string value) { m_VideoFileName = std::move(value); }
    [[nodiscard]] virtual const std::string& OnSkipOrCompleteAction() const { return m_OnSkipOrCompleteAction; }
    void SetOnSkipOrCompleteAction(std::string value) { m_OnSkipOrCompleteAction = std::move(value); }
    [[nodiscard]] virtual int ViewCount() const { return GetViewCount(); }
    [[nodiscard]] virtual float SkipDelay() const { return m_SkipDelay; }

    [[nodiscard]] bool GLClearOnLoad() const { return m_GLClearOnLoad; }
    [[nodiscard]] const Color& ClearOnLoadColor() const { return m_ClearOnLoadColor; }
    [[nodiscard]] bool GLClearOnClose() const { return m_GLClearOnClose; }
    [[nodiscard]] const Color& ClearOnCloseColor() const { return m_ClearOnCloseColor; }
    [[nodiscard]] float Volume() const { return m_Volume; }
    /// Kept within 0 to 1.
    void SetVolume(float volume);
    [[nodiscard]] std::string ViewCountKey() const { return m_VideoFileName + std::string(VIEW_COUNT_SUFFIX); }
    [[nodiscard]] std::string GetAudioFileName() const;
    [[nodiscard]] int GetViewCount() const;
    /// Stored and written to disk at once.
    void SetViewCount(int count);

protected:
    void OnAfterLoad() override;

private:
    std::string m_VideoFileName = "Intro";
    bool m_IsUsingAdjustableScaling = false;
    eScaleType m_ScaleType = eScaleType::FIT_BEST;
    std::vector<AspectRatioScaleType> m_AspectRatioScales;
    eSceneLoadMode m_LoadingMode = eSceneLoadMode::Additive;
    bool m_GLClearOnLoad = true;
    Color m_ClearOnLoadColor = Color::WHITE;
    bool m_GLClearOnClose = true;
    Color m_ClearOnCloseColor = Color::CLEAR;
    std::string m_AudioFileName;
    float m_Volume = 1.0f;
    std::string m_OnSkipOrCompleteAction = "CLOSE";
    bool m_AreNativeControlsAlwaysVisible = true;
    bool m_ShowNativeControlsAtStart = true;
    bool m_UseNativeControls = false;
    bool m_IsActionButtonAlwaysVisible = false;
    bool m_ShowActionButtonAtStart = false;
    bool m_UseActionButton = false;
    bool m_IsSkipButtonAlwaysVisible = true;
    bool m_ShowSkipButtonAtStart = true;
    bool m_UseFullScreenTransparentSkipButton = false;
    bool m_UseSkipButton = true;
    int m_ViewsBeforeSkipEnabled = 1;
    float m_SkipDelay = 0.0f;
    float m_FadeInDuration = 0.0f;
    float m_FadeOutDuration = 0.0f;
};

/// A film whose files are on the device.
class LocalVideoResource : public VideoResource {
public:
    static constexpr std::string_view MUTED_AUDIO_FILE_NAME = "Muted";

    /// None when the sound file is not there.
    [[nodiscard]] virtual std::optional<std::string> GetMutedAudioPath() const = 0;
    [[nodiscard]] virtual std::optional<std::string> GetAudioPath() const = 0;
    [[nodiscard]] virtual std::string GetVideoPath() const = 0;

    [[nodiscard]] std::optional<std::string> AudioFilePath() const { return GetAudioPath(); }
    [[nodiscard]] std::string VideoFilePath() const { return GetVideoPath(); }
};

/// Files in the app's data folder: the picture ".mov", the sound ".mp3".
class AppDataVideoResource : public LocalVideoResource {
public:
    [[nodiscard]] std::optional<std::string> GetMutedAudioPath() const override;
    [[nodiscard]] std::optional<std::string> GetAudioPath() const override;
    [[nodiscard]] std::string GetVideoPath() const override;
};

/// Files among the packaged streaming assets, under "NativeMoviePlayer", with sound files per language.
class StreamingAssetsVideoResource : public LocalVideoResource {
public:
    [[nodiscard]] std::optional<std::string> GetMutedAudioPath() const override;
    [[nodiscard]] std::optional<std::string> GetAudioPath() const override;
    [[nodiscard]] std::string GetVideoPath() const override;

    /// The picture, "NativeMoviePlayer/{name}.mp4"; never per language.
    [[nodiscard]] static std::string GetVideoFilePath(std::string_view name);
    /// The sound, ".wav" winning over ".mp3".
    [[nodiscard]] static std::optional<std::string> GetAudioFilePath(std::string_view name);
    /// The first "{name}_{locale}.{extension}", then "{name}.{extension}", that exists, for each extension in turn; a
    /// later extension's match wins.
    [[nodiscard]] static std::optional<std::string> GetLocalizedFilePath(std::string_view root, std::string_view name,
                                                                         const std::vector<std::string>& extensions);
    [[nodiscard]] static std::vector<std::string> GetFallbackLocaleIdentifiers();
};

/// A film streamed from an address. No kind of it exists, and the movie view plays none.
class HTTPVideoResource : public VideoResource {
public:
    [[nodiscard]] virtual std::string GetURL() const = 0;
    [[nodiscard]] std::string URL() const { return GetURL(); }
};

} // namespace OrvikStudios::VideoResources
