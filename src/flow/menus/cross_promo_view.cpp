/*
 * Runs a landing page around the cross-promotion drawer: loading starts the fade, the telemetry,
 * the drawer and the music, and closing ends the timed event and disables the drawer. If no drawer
 * exists at loading, the view subscribes to the configuration event and enables the drawer when
 * that arrives. When the page is to be skipped, loading sets up none of this and opening fires the
 * next action at once. Sending the application to the background fires the same action.
 */
#include "flow/menus/cross_promo_view.h"

#include "audio/audio_manager.h"
#include "core/startup/framework_settings.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/action_ui_button.h"
#include "network/core/apps/app_distributor.h"
#include "network/core/orvik_network_service.h"
#include "network/cross_promo/cross_promo_drawer.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/drawer_user_activity.h"
#include "telemetry/orvik_telemetry.h"

namespace {

using Orvik::CrossPromo::CrossPromoConfiguration;
using Orvik::CrossPromo::CrossPromoDrawer;

constexpr std::string_view TIME_SPENT_EVENT = "CrossPromo.CrossPromoScene.TimeSpent";
constexpr std::string_view IMPRESSIONS_EVENT = "CrossPromo.CrossPromoScene.Impressions";
constexpr std::string_view CONTINUE_EVENT = "CrossPromo.CrossPromoScene.ContinueButtonPressed";

} // namespace

void CrossPromoView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_CenterContinueButton", m_CenterContinueButton);
    fields.Add("m_WhiteScreenRenderer", m_WhiteScreenRenderer);
    fields.Add("m_FadeDuration", m_FadeDuration);
}

void CrossPromoView::OnCreate() {
    View::OnCreate();
    // The drawer may be gone already: asking for its instance would make a new one.
    if (const CrossPromoDrawer* drawer = CrossPromoDrawer::Find(); drawer && drawer->Configuration()) {
        // A loaded configuration overrides the duration set through Describe.
        m_FadeDuration = drawer->Configuration()->CrossPromoSceneFadeInTime();
    }
    DrawerUserActivity::AddTelemetry("entry_point", LANDING_PAGE);
    if (m_CenterContinueButton) {
        m_CenterContinueButton->ButtonFiredResponse.Add(this, &CrossPromoView::OnContinueButtonFired);
    }
}

void CrossPromoView::OnDestroy() {
    View::OnDestroy();
    if (m_CenterContinueButton) {
        m_CenterContinueButton->ButtonFiredResponse.Remove(this, &CrossPromoView::OnContinueButtonFired);
    }
    // Repeated here for a view destroyed while it still waits for a configuration.
    CrossPromoDrawer::ConfigurationUpdated().Remove(this, &CrossPromoView::ConfigurationUpdated);
}

// Without a drawer or its configuration the answer is no, so the page shows by default. Both
// OnViewLoaded and OnViewOpened ask this: the first to leave the page idle, the second to move on.
bool CrossPromoView::ShouldSkipLandingPage() const {
    const CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    if (!drawer || !drawer->Configuration()) {
        return false;
    }
    return drawer->Configuration()->SkipLandingPage() || drawer->ShouldSkipLocation(LANDING_PAGE);
}

void CrossPromoView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    if (ShouldSkipLandingPage()) {
        return;
    }
    if (m_WhiteScreenRenderer) {
        m_WhiteScreenMaterial = m_WhiteScreenRenderer->OwnMaterial();
        // OnUpdate fades only with both the material and this flag set, so a view without a white
        // renderer never starts a fade.
        m_ActivateFade = true;
        m_FadeTimer = 0.0f;
    }
    OrvikTelemetry::StartTimedEvent(TIME_SPENT_EVENT);
    OrvikTelemetry::LogEvent(IMPRESSIONS_EVENT);
    if (CrossPromoDrawer* drawer = CrossPromoDrawer::Find()) {
        drawer->Enable(std::string(LANDING_PAGE));
    } else {
        // The drawer may come later; ConfigurationUpdated then does what the branch above would
        // have done.
        CrossPromoDrawer::ConfigurationUpdated().Add(this, &CrossPromoView::ConfigurationUpdated);
    }
    PlayCrossPromoMusic();
}

void CrossPromoView::ConfigurationUpdated(CrossPromoConfiguration&) {
    CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    if (!drawer) {
        return;
    }
    drawer->Enable(std::string(LANDING_PAGE));
    PlayCrossPromoMusic();
    // One configuration is enough: dropping the subscription keeps later updates from enabling the
    // drawer and starting the music again.
    CrossPromoDrawer::ConfigurationUpdated().Remove(this, &CrossPromoView::ConfigurationUpdated);
}

void CrossPromoView::OnViewOpened() {
    View::OnViewOpened();
    if (ShouldSkipLandingPage()) {
        // Moving on waits for the opened step, although the decision to skip was already acted on
        // while loading.
        TriggerLandingPageNextAction();
    }
}

void CrossPromoView::OnViewClosed() {
    View::OnViewClosed();
    OrvikTelemetry::EndTimedEvent(TIME_SPENT_EVENT);
    DrawerUserActivity::CloseOVLandingPage();
    AgeGateTelemetry::ClearAgeGateTelemetry();
    // A configuration that arrives after closing must not enable the drawer or start the music
    // again.
    CrossPromoDrawer::ConfigurationUpdated().Remove(this, &CrossPromoView::ConfigurationUpdated);
    if (CrossPromoDrawer* drawer = CrossPromoDrawer::Find()) {
        drawer->Disable();
    }
}

void CrossPromoView::OnUpdate() {
    if (!m_WhiteScreenMaterial || !m_ActivateFade) {
        return;
    }
    m_FadeTimer += Time::Delta();
    float alpha = 0.0f;
    // With a duration of 2 seconds, 0.5 seconds in gives an alpha of 1 - 0.5 / 2 = 0.75, and from
    // 2 seconds on it is 0 and the fade stops. A duration of zero ends on the first update, before
    // the division is reached.
    if (m_FadeTimer >= m_FadeDuration) {
        m_FadeTimer = 0.0f;
        m_ActivateFade = false;
    } else {
        alpha = 1.0f - m_FadeTimer / m_FadeDuration;
    }
    m_WhiteScreenMaterial->SetMainColor(m_WhiteScreenMaterial->MainColor().WithAlpha(alpha));
}

void CrossPromoView::OnApplicationPause(bool isPaused) {
    if (!isPaused) {
        return;
    }
    const IAppDistributor* distributor = OrvikNetworkService::Distributer();
    // The reason is recorded before the action below, which may close the view; an open store view
    // is told apart from the player leaving the application.
    DrawerUserActivity::AddTelemetry("close_reason",
                                     distributor && distributor->StoreViewActive() ? "PromptOpen" : "CloseApp");
    TriggerLandingPageNextAction();
}

void CrossPromoView::TriggerLandingPageNextAction() {
    // With no flow manager, as may happen during shutdown, the call does nothing.
    if (FlowManager* flow = FlowManager::Find()) {
        static_cast<void>(flow->TriggerAction(std::string(NEXT_ACTION), nullptr, {}, eSceneLoadMode::Additive));
    }
}

void CrossPromoView::PlayCrossPromoMusic() {
    const auto settings = FrameworkSettings::GetOrDefault<CrossPromoSettings>();
    // Whether the audio manager exists is asked before Instance is used, so a missing one, missing
    // settings or an empty track name leaves the current music as it is.
    if (!settings || settings->m_CrossPromoSceneMusic.empty() || AudioManager::IsInstanceNull()) {
        return;
    }
    AudioManager::Instance().PlayMusic(settings->m_CrossPromoSceneMusic, true, 1.0f);
    AudioManager::Instance().SetMusicAsLooping(true);
}

void CrossPromoView::OnContinueButtonFired() {
    OrvikTelemetry::LogEvent(CONTINUE_EVENT);
}
