#include "flow/menus/cross_promo_view.h"

#include "audio/audio_manager.h"
#include "core/startup/framework_settings.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/effects/renderer_color.h"
#include "input_ui/scene_ui/action_ui_button.h"
#include "network/cross_promo/cross_promo_settings.h"
#include "telemetry/orvik_telemetry.h"

namespace {

constexpr std::string_view TIME_SPENT_EVENT = "CrossPromo.CrossPromoScene.TimeSpent";
constexpr std::string_view IMPRESSIONS_EVENT = "CrossPromo.CrossPromoScene.Impressions";
constexpr std::string_view CONTINUE_EVENT = "CrossPromo.CrossPromoScene.ContinueButtonPressed";
constexpr const char* NEXT_ACTION = "NEXT_ACTION";

} // namespace

void CrossPromoView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_CenterContinueButton", m_CenterContinueButton);
    fields.Add("m_WhiteScreenRenderer", m_WhiteScreenRenderer);
    fields.Add("m_FadeDuration", m_FadeDuration);
}

void CrossPromoView::OnCreate() {
    View::OnCreate();
    if (m_CenterContinueButton) {
        m_CenterContinueButton->ButtonFiredResponse.Add(this, &CrossPromoView::OnContinueButtonFired);
    }
}

void CrossPromoView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    m_ActivateFade = true;
    OrvikTelemetry::StartTimedEvent(TIME_SPENT_EVENT);
    OrvikTelemetry::LogEvent(IMPRESSIONS_EVENT);
    PlayCrossPromoMusic();
}

void CrossPromoView::OnViewClosed() {
    View::OnViewClosed();
    OrvikTelemetry::EndTimedEvent(TIME_SPENT_EVENT);
}

void CrossPromoView::OnUpdate() {
    if (!m_ActivateFade || !m_WhiteScreenRenderer) {
        return;
    }
    m_FadeTimer += Time::Delta();
    if (m_FadeTimer >= m_FadeDuration) {
        m_FadeTimer = 0.0f;
        m_ActivateFade = false;
    }
    RendererColor::SetAlpha(m_WhiteScreenRenderer, m_ActivateFade ? 1.0f - m_FadeTimer / m_FadeDuration : 0.0f);
}

void CrossPromoView::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        TriggerLandingPageNextAction();
    }
}

void CrossPromoView::TriggerLandingPageNextAction() {
    FlowManager::Instance().TriggerAction(NEXT_ACTION);
}

void CrossPromoView::PlayCrossPromoMusic() {
    const auto settings = FrameworkSettings::GetOrDefault<CrossPromoSettings>();
    if (settings->m_CrossPromoSceneMusic.empty()) {
        return;
    }
    AudioManager::Instance().PlayMusic(settings->m_CrossPromoSceneMusic, true, 1.0f);
    AudioManager::Instance().SetMusicAsLooping(true);
}

void CrossPromoView::OnContinueButtonFired() {
    OrvikTelemetry::LogEvent(CONTINUE_EVENT);
}
