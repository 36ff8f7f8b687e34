#include "flow/menus/main_menu_view.h"

#include "recipe_engine/step_flows/step_manager.h"
#include "settings/age_gates/age_gate_builder.h"

#include "audio/audio_manager.h"
#include "audio/narrators/sign_language_window.h"
#include "audio/narrators/vo_constants.h"
#include "core/pause/pause_manager.h"
#include "core/singletons/core_services.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/feedback/faders.h"
#include "flow/menus/i_advertisement_activity.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/effects/renderer_color.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch/touch_manager.h"
#include "worldmap/screen/world_map_view.h"

void MainMenuView::Describe(Fields& fields) {
    CrossPromoView::Describe(fields);
    fields.Add("m_PlayHint", m_PlayHint, Required);
    fields.Add("m_UIPanels", m_UIPanels);
    fields.Add("m_PlayButtonRenderer", m_PlayButtonRenderer, Required);
    fields.Add("m_Background", m_Background);
    fields.Add("m_PlayButton", m_PlayButton, Required);
    fields.Add("m_Settings", m_Settings, Required);
    fields.Add("m_IsAdvertismentHubDisplayed", m_IsAdvertismentHubDisplayed);
    fields.AddMethod("ForceEnablePlayButtonAnimation", this, &MainMenuView::ForceEnablePlayButtonAnimation);
}

void MainMenuView::OnStart() {
    CrossPromoView::OnStart();
    SetPlayButtonAlpha(MIN_ALPHA);
    HideSettingsButton();
}

// The menu does without the landing page's fade from white.
void MainMenuView::OnUpdate() {
    m_InactivityTimer.Update();
    m_IntroVoiceoverDelayTimer.Update();
    TakeEarlyPlayTap();
}

// While the menu comes in the flow reads no touch, yet the play button already shows: a child taps it as soon as she
// sees it. Such a tap is kept, and the button fires for it once the menu is there.
void MainMenuView::TakeEarlyPlayTap() {
    if (m_NextScene != eNextScene::None || TouchManager::IsInstanceNull()) {
        m_EarlyPlayFingers.clear();
        m_IsPlayTakenEarly = false;
        return;
    }
    const bool isReadingTouches = TouchManager::Instance().IsHandlingTouches();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == eTouchPhase::Began) {
            // Only once it has begun to show: a press on the bare map before the menu finds nothing there.
            if (!isReadingTouches && RendererColor::Alpha(m_PlayButtonRenderer) > MIN_ALPHA &&
                IsOverPlayButton(touch)) {
                m_EarlyPlayFingers.insert(touch.id);
            }
        } else if (touch.IsOver() && m_EarlyPlayFingers.erase(touch.id) > 0) {
            m_IsPlayTakenEarly = m_IsPlayTakenEarly || (touch.phase == eTouchPhase::Ended && IsOverPlayButton(touch));
        }
    }
    const FlowManager& flow = FlowManager::Instance();
    if (m_IsPlayTakenEarly && isReadingTouches && !flow.IsBusy() && flow.CurrentView() == this) {
        m_IsPlayTakenEarly = false;
        m_PlayButton->OnButtonFire();
    }
}

bool MainMenuView::IsOverPlayButton(const Touch& touch) const {
    const TouchEvent event{touch.id, touch.position, touch.deltaPosition, touch.deltaTime, touch.tapCount, touch.phase};
    std::vector<sTouchHit> hits = TouchManager::Instance().GetTouchHits(event);
    if (hits.empty()) {
        return false;
    }
    const sTouchHit& first = *std::min_element(hits.begin(), hits.end());
    return first.HitObject() == &m_PlayButton->Owner();
}

void MainMenuView::OnViewLoaded(const TablePtr& parameters) {
    CrossPromoView::OnViewLoaded(parameters);
    m_InactivityTimer.m_OnDone = {this, &MainMenuView::PlayInactivityVO};
    m_PlayButton->RegisterObserver(this);
    m_Settings->RegisterObserver(this);
    ChooseParticles();
    StepManager::Instance().EndCustomization();
    m_WorldmapView = parameters ? parameters->Get(WORLD_MAP_FROM_KEY).Object<WorldMapView>() : nullptr;
    if (m_WorldmapView) {
        m_WorldmapView->ActivateFilters(false);
    }
}

void MainMenuView::ChooseParticles() {
    for (const ParticleEmitter* particles : Owner().GetComponentsInChildren<ParticleEmitter>(true)) {
        SceneObject& object = particles->Owner();
        if (object.Name() == "BalloonParticles") {
            object.SetActive(true);
        } else if (object.Name() == "SnowflakeParticles") {
            object.SetActive(false);
        }
    }
}

void MainMenuView::StartOpeningSequence() {
    AudioManager::Instance().PauseWorldMapSFX();
    if (m_Background) {
        m_Background->Show({this, &MainMenuView::Show});
    } else {
        Show();
    }
}

void MainMenuView::Show() {
    for (const Ref<UIPanel>& panel : m_UIPanels) {
        panel->Show(true, false, false);
    }
    ShowPlayButton();
}

void MainMenuView::ShowPlayButton() {
    FadePlayButton(MAX_ALPHA, {this, &MainMenuView::OnPlayButtonShown});
}

void MainMenuView::OnPlayButtonShown() {
    StartPlayHint();
    ShowSettingsButton();
    CrossPromoView::StartOpeningSequence();
}

void MainMenuView::OnViewOpened() {
    CrossPromoView::OnViewOpened();
    m_IntroVoiceoverDelayTimer.m_OnDone = {this, &MainMenuView::PlayIntroVO};
    m_IntroVoiceoverDelayTimer.Start();
}

void MainMenuView::PlayIntroVO() {
    VOController& narrator = VOController::Instance();
    if (!m_IsAdvertismentHubDisplayed && !narrator.IsVOPlaying()) {
        narrator.PlayVO(VOConstants::MainMenu_Intro, {this, &MainMenuView::OnIntroVOComplete});
    }
}

void MainMenuView::PlayInactivityVO() {
    VOController::Instance().PlayVO(VOConstants::MainMenu_Inactivity, {this, &MainMenuView::RestartInactivityTimer});
}

void MainMenuView::OnNotify(ISubject& sender, const Boxed& args) {
    CrossPromoView::OnNotify(sender, args);
    if (m_PlayButton->IsFired(sender, args)) {
        m_InactivityTimer.Stop();
        m_NextScene = eNextScene::WorldMap;
        if (m_WorldmapView) {
            m_WorldmapView->ShowInFullDetail();
        }
        CloseView();
    } else if (m_Settings->IsFired(sender, args)) {
        m_InactivityTimer.Stop();
        OnSettingButtonClicked();
        m_NextScene = eNextScene::Settings;
    }
}

void MainMenuView::OnSettingButtonClicked() {
    // An ad on its way would come up over the gate; with no ad service this never holds.
    if (const auto* ads = CoreServices::Get<IAdvertisementActivity>(); ads && ads->IsAttemptingToShowAd()) {
        return;
    }
    StopSignLanguageVideo();
    // The settings are for grown-ups: the gate comes first, and only its success opens them.
    OrvikStudios::AgeGates::AgeGateBuilder gate;
    gate.SetShowLeavingAgeGate(true);
    gate.Succeeded().Add(this, &MainMenuView::GoToSettings);
    gate.ShowAgeGate();
}

void MainMenuView::GoToSettings() {
    // Called as the gate closes: its thanks stay on the screen until the grown-ups' corner is read, rather than the
    // menu showing whole between the two.
    FlowManager::Instance().KeepPictureUntilNextView();
    if (m_WorldmapView) {
        m_WorldmapView->CloseWorldMapView();
    }
    FlowManager::Instance().TriggerAction(GO_TO_SETTINGS_KEY);
}

void MainMenuView::CloseView() {
    StopPlayHint();
    StopSignLanguageVideo();
    if (m_WorldmapView && m_WorldmapView->InfoMenuBackground() != nullptr) {
        m_WorldmapView->InfoMenuBackground()->SetActive(false);
    }
    FlowManager::Instance().TriggerAction(CLOSE_VIEW_KEY);
}

void MainMenuView::StopSignLanguageVideo() {
    if (ISignLanguageWindow* window = SignLanguageWindow::Find(); window && window->IsVideoPlaying()) {
        window->Stop();
    }
}

void MainMenuView::StartClosingSequence() {
    if (m_NextScene == eNextScene::WorldMap && m_WorldmapView) {
        StartRoutine(HideOnceMapIsWhole());
    } else {
        Hide();
    }
}

Routine MainMenuView::HideOnceMapIsWhole() {
    // The map under the veil was read coarser than it shows bare: lifting at once would show it blurred for a moment,
    // then sharp. The button fades at once, so that the tap is answered meanwhile.
    const float giveUpAt = Time::UnscaledNow() + MAP_DETAIL_WAIT;
    StopPlayHint();
    FadePlayButton(MIN_ALPHA, {});
    co_await NextFrame();
    co_await Until([giveUpAt] { return !Texture::IsAnyShownAwaitingDetail() || Time::UnscaledNow() >= giveUpAt; });
    for (const Ref<UIPanel>& panel : m_UIPanels) {
        panel->Hide(true, false, false);
    }
    // The veil lifts as long as the button would have faded with it.
    co_await RealSeconds(SMOOTH_APPEARANCE_TIME);
    OnPlayButtonHidden();
}

void MainMenuView::Hide() {
    for (const Ref<UIPanel>& panel : m_UIPanels) {
        panel->Hide(true, false, false);
    }
    HidePlayButton();
}

void MainMenuView::HidePlayButton() {
    StopPlayHint();
    FadePlayButton(MIN_ALPHA, {this, &MainMenuView::OnPlayButtonHidden});
}

void MainMenuView::OnPlayButtonHidden() {
    CrossPromoView::StartClosingSequence();
}

void MainMenuView::OnViewClosed() {
    CrossPromoView::OnViewClosed();
    if (m_NextScene == eNextScene::ParentNews || m_NextScene == eNextScene::WorldMap) {
        AudioManager::Instance().StopMusic(true);
    }
}

void MainMenuView::OnFocusLost() {
    CrossPromoView::OnFocusLost();
    if (m_InactivityTimer.IsStarted()) {
        m_InactivityTimer.Pause();
    }
    PauseManager::Instance().Pause();
}

void MainMenuView::OnFocusGain() {
    CrossPromoView::OnFocusGain();
    if (m_InactivityTimer.IsPaused()) {
        m_InactivityTimer.Resume();
    }
    StartPlayHint();
}

void MainMenuView::FadePlayButton(float alpha, const Callback<>& onFaded) {
    Tween::Value(*this, RendererColor::Alpha(m_PlayButtonRenderer), alpha, SMOOTH_APPEARANCE_TIME,
                 {this, &MainMenuView::SetPlayButtonAlpha})
        .Eased(eEase::Linear)
        .OnComplete(onFaded);
}

void MainMenuView::SetPlayButtonAlpha(float alpha) {
    RendererColor::SetAlpha(m_PlayButtonRenderer, alpha);
}

// The grown-ups' button comes last: shown over the bare map, before the menu, a child's first press would find it.
void MainMenuView::HideSettingsButton() {
    m_SettingsScale = m_Settings->Owner().GetTransform().LocalScale();
    m_Settings->Owner().SetActive(false);
}

void MainMenuView::ShowSettingsButton() {
    if (m_Settings->Owner().IsActiveSelf()) {
        return;
    }
    Transform& transform = m_Settings->Owner().GetTransform();
    transform.SetLocalScale({0.0f, 0.0f, m_SettingsScale.z});
    m_Settings->Owner().SetActive(true);
    Tween::Scale(transform, m_SettingsScale, SETTINGS_APPEARANCE_TIME).Eased(eEase::OutBack);
}

void MainMenuView::StartPlayHint() {
    m_PlayHint->StartAnimation();
}

void MainMenuView::StopPlayHint() {
    m_PlayHint->StopAnimation();
}

void MainMenuView::ForceEnablePlayButtonAnimation() {
    if (auto* player = m_PlayHint->Owner().GetComponentInChildren<ClipPlayer>(true)) {
        player->SetEnabled(true);
    }
}
