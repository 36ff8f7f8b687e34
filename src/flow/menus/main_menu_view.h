#pragma once

#include <set>

#include "core/timing/timer.h"
#include "flow/menus/cross_promo_view.h"

class HintAnimation;
struct Touch;
class RendererFader;
class UIButton;
class UIPanel;
class WorldMapView;

/// The title screen, shown over the paused map. The narrator says the title, then invites an idle child to play.
class MainMenuView : public CrossPromoView {
public:
    enum class eNextScene { ParentNews, WorldMap, Settings, None };

    static constexpr const char* WORLD_MAP_FROM_KEY = "WORLD_MAP_VIEW";
    static constexpr const char* CLOSE_VIEW_KEY = "CLOSE";
    static constexpr const char* GO_TO_SETTINGS_KEY = "GO_TO_SETTINGS";
    static constexpr float INTRO_VO_DELAY = 1.0f;
    static constexpr float INACTIVITY_DELAY = 15.0f;
    static constexpr float SMOOTH_APPEARANCE_TIME = 0.5f;
    static constexpr float MAX_ALPHA = 1.0f;
    static constexpr float MIN_ALPHA = 0.0f;
    static constexpr float SETTINGS_APPEARANCE_TIME = 0.3f;
    /// The longest that the veil waits for the map under it to be read whole before it lifts.
    static constexpr float MAP_DETAIL_WAIT = 0.8f;

    void OnViewLoaded(const TablePtr& parameters) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;
    void ForceEnablePlayButtonAnimation();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void OnFocusLost() override;
    void OnFocusGain() override;

    virtual void Show();
    virtual void Hide();
    virtual void ShowPlayButton();
    virtual void HidePlayButton();
    virtual void OnPlayButtonShown();
    virtual void OnPlayButtonHidden();
    using CrossPromoView::CloseView;
    /// Asks the flow manager to close the menu.
    virtual void CloseView();
    virtual void OnSettingButtonClicked();
    virtual void GoToSettings();

private:
    Routine HideOnceMapIsWhole();
    void ChooseParticles();
    void FadePlayButton(float alpha, const Callback<>& onFaded);
    void SetPlayButtonAlpha(float alpha);
    void HideSettingsButton();
    void ShowSettingsButton();
    void StartPlayHint();
    void StopPlayHint();
    void TakeEarlyPlayTap();
    [[nodiscard]] bool IsOverPlayButton(const Touch& touch) const;
    /// A clip over the menu must not sign on over the next screen.
    static void StopSignLanguageVideo();
    void PlayIntroVO();
    void PlayInactivityVO();
    void OnIntroVOComplete() { m_InactivityTimer.Start(); }
    void RestartInactivityTimer() { m_InactivityTimer.Restart(); }

    Ref<HintAnimation> m_PlayHint;
    std::vector<Ref<UIPanel>> m_UIPanels;
    Ref<Renderer> m_PlayButtonRenderer;
    Ref<RendererFader> m_Background;
    Ref<UIButton> m_PlayButton;
    Ref<UIButton> m_Settings;
    Vector3 m_SettingsScale{1.0f, 1.0f, 1.0f};
    bool m_IsAdvertismentHubDisplayed = false;

    Timer m_InactivityTimer{INACTIVITY_DELAY};
    Timer m_IntroVoiceoverDelayTimer{INTRO_VO_DELAY};
    eNextScene m_NextScene = eNextScene::None;
    Ref<WorldMapView> m_WorldmapView;
    /// Fingers that came down on the play button while the menu was still coming in, when the flow reads no touch.
    std::set<int> m_EarlyPlayFingers;
    bool m_IsPlayTakenEarly = false;
};
