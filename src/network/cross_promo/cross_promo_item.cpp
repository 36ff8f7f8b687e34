/*
 * Turns a tap on an icon into telemetry, an optional interest poll, an optional age gate and a
 * store page. OnButtonFired either opens the page at once or goes through ShowAgeGate, whose
 * outcome comes back in AgeGateSucceeded and OnAgeGateClosed. The item looks the drawer up at each
 * use, since there may be none or it may have no configuration yet. While a gate is open the item
 * holds the flow's back button handler, and both outcomes give it back through RestoreBackButton.
 */
#include "network/cross_promo/cross_promo_item.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/platform/device_facts.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "network/core/apps/app_distributor.h"
#include "network/core/orvik_network_configuration.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"
#include "network/cross_promo/cross_promo_drawer.h"
#include "network/hub/gate/orvik_network_hub_user_interest_service.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/drawer_user_activity.h"
#include "network/telemetry/orvik_network_telemetry.h"
#include "settings/age_gates/age_gate_builder.h"
#include "settings/age_gates/challenges/picture_challenges.h"
#include "telemetry/orvik_telemetry.h"
#include "trays/scroller/item_container.h"

namespace Orvik::CrossPromo {
namespace {

using OrvikStudios::AgeGates::AgeGateBuilder;
using OrvikStudios::AgeGates::eChallengeType;
using OrvikStudios::AgeGates::eResult;
using OrvikStudios::AgeGates::Challenges::PictureChallengeKeys;

constexpr std::string_view TAP_EVENT = "TapIconCrossPromoDrawer";
// Fourth value of the campaign token. It contains an underscore itself, so splitting a token on
// underscores yields one piece more than the values put in.
constexpr std::string_view CAMPAIGN_KIND = "Ico_Dra";

// Null both when there is no drawer and when the drawer has not created its configuration.
std::shared_ptr<CrossPromoConfiguration> DrawerConfiguration() {
    const CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    return drawer ? drawer->Configuration() : nullptr;
}

std::string CurrentLocationName() {
    const CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    return drawer ? drawer->CurrentLocationName() : std::string();
}

// A null texture leaves the slot as it was and does not clear it.
void SetTextureOf(MeshRenderer& renderer, std::string_view slot, const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        return;
    }
    if (Material* material = renderer.OwnMaterial()) {
        material->SetTexture(slot, texture);
    }
}

} // namespace

void CrossPromoItem::Describe(Fields& fields) {
    Component::Describe(fields);
    // These references are marked Required because the code below uses them without a null check.
    fields.Add("m_Button", m_Button, Required);
    fields.Add("m_Image", m_Image, Required);
    fields.Add("m_Highlight", m_Highlight, Required);
}

void CrossPromoItem::OnCreate() {
    m_Button->ButtonFiredResponse.Add(this, &CrossPromoItem::OnButtonFired);
    SceneObject* parent = Owner().Parent();
    if (!parent) {
        return;
    }
    // An entry directly on the parent wins over one reached through a container. The lookup
    // happens only here, so an item moved to another parent later keeps its first entry, and one
    // that finds none has an empty app code.
    if (auto* entry = parent->GetComponent<ScrollDataItem>()) {
        m_ParentScrollDataItem = entry;
    } else if (auto* container = parent->GetComponent<ItemContainer>()) {
        m_ParentScrollDataItem = container->GetScrollDataItem();
    }
}

void CrossPromoItem::OnDestroy() {
    m_Button->ButtonFiredResponse.Remove(this, &CrossPromoItem::OnButtonFired);
    ButtonFired.Clear();
}

void CrossPromoItem::SetTextures(std::shared_ptr<Texture> icon, std::shared_ptr<Texture> mask,
                                 std::shared_ptr<Texture> highlight) {
    // The icon has three uses: the picture on the button, the image for the gate and the poll, and
    // the sign that loading is done, which OnButtonFired tests.
    m_AgeGateImage = icon;
    m_AgeGateMask = mask;
    SetTextureOf(*m_Image, "_MainTex", icon);
    SetTextureOf(*m_Image, "_SrcTex", mask);
    // The highlight is applied only together with an icon, so it does not change for an app whose
    // picture is not there.
    if (icon) {
        SetTextureOf(*m_Highlight, "_MainTex", highlight);
    }
}

int CrossPromoItem::ScreenScale() {
    float dpi = DeviceFacts::Current().dpi;
    // A platform that cannot tell its density counts as the reference one and gets scale 1. Other
    // values are rounded down: 326 / 132 is about 2.47 and gives 2.
    if (dpi <= 0.0f) {
        dpi = REFERENCE_DPI;
    }
    return static_cast<int>(std::floor(dpi / REFERENCE_DPI));
}

// Side length of a square icon for this screen. With a standard of 300 the multiple is 300 / 128 =
// 2, and at screen scale 2 the side is 2 * 2 * 128 = 512. Without a configuration the multiple is
// 1.
Vector3 CrossPromoItem::GetButtonResolution() {
    const auto config = DrawerConfiguration();
    const int standard = config ? config->StandardImageResolution() : REFERENCE_RESOLUTION;
    // Images come in whole multiples of the reference resolution.
    const int multiple = standard / REFERENCE_RESOLUTION;
    const auto side = static_cast<float>(ScreenScale() * multiple * REFERENCE_RESOLUTION);
    return {side, side, 1.0f};
}

std::string CrossPromoItem::AppCode() const {
    return m_ParentScrollDataItem ? m_ParentScrollDataItem->ItemId() : std::string();
}

void CrossPromoItem::OnButtonFired() {
    const auto config = DrawerConfiguration();
    // With this option on, a tap before the icon has arrived is dropped completely: no event, no
    // telemetry.
    if (config && config->DisableAppButtonUntilLoaded() && !m_AgeGateImage) {
        return;
    }
    const std::string code = AppCode();
    // Raised before the app is looked up, so listeners also hear of taps on codes the
    // configuration does not know.
    ButtonFired.Raise(code);
    const auto app = config ? config->Item(code) : nullptr;
    if (!config || !app) {
        return;
    }
    const std::string iconPath = app->TrayIconImagePath();
    // The name is the part before the first underscore: "puzzle_icon" gives "puzzle". Without an
    // underscore `find` returns npos and the whole path is used.
    DrawerUserActivity::AddTelemetry("app_name", iconPath.substr(0, iconPath.find('_')));
    DrawerUserActivity::AddTelemetry("app_name_details", iconPath);
    OrvikTelemetry::LogEvent(TAP_EVENT, {{"app", code}});
    DrawerUserActivity::IconTapped(code, iconPath);
    if (app->CheckUserInterest()) {
        // The poll opens over the tray; the visit to the store goes on behind it.
        OrvikNetwork::Hub::OrvikNetworkHubUserInterestService::PresentPopup(m_AgeGateImage, "Drawer",
                                                                            TappableHubAsset::eType::Ico);
    }
    // An app without a store key has no page to open, so no gate is asked for either.
    if (m_StoreKey.empty()) {
        return;
    }
    const CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    // The gate is left out when the configuration does not ask for it, or when the drawer's
    // suppress flag is set, as it can be after a gate was passed.
    if (!config->ShowAgeGate() || (drawer && drawer->SuppressExitGate())) {
        OpenProductPage(eStoreLoading::OPEN_STORE);
        return;
    }
    ShowAgeGate(code, iconPath, app->AppFullTitle(), *config);
}

void CrossPromoItem::ShowAgeGate(const std::string& code, const std::string& iconPath, const std::string& fullTitle,
                                 const CrossPromoConfiguration& config) {
    AgeGateBuilder builder;
    builder.SetChallengeType(eChallengeType::EXIT_SHAPE_IMAGE);
    // Both handlers are attached before the gate is shown, so no outcome can come too early for
    // them.
    builder.Succeeded().Add(this, &CrossPromoItem::AgeGateSucceeded);
    builder.Closed().Add(this, &CrossPromoItem::OnAgeGateClosed);
    LooseTable& challenge = *builder.ChallengeParameters();
    // With the option off the key stays unset, which differs from setting it to an empty image.
    if (config.ShowAgeGateImage()) {
        challenge.Set(PictureChallengeKeys::IMAGE_SHAPE_GATE, Boxed(m_AgeGateImage));
    }
    challenge.Set(PictureChallengeKeys::MESSAGE_DISPLAY_DELAY_DURATION, Boxed(config.AgeGateMessageDisplayDelay()));
    challenge.Set(PictureChallengeKeys::APP_NAME, Boxed(fullTitle));
    const TablePtr flowParameters = builder.CreateFlowParameters();
    const std::string location = CurrentLocationName();
    flowParameters->Set(AgeGateBuilder::FlowParameterKeys::AGE_GATE_FIRING_LOCATION, Boxed(location));

    // The properties have to be in place before OpenExitGate reports the opening.
    AgeGateTelemetry::AddProperty("entry_point", "Drawer");
    AgeGateTelemetry::AddProperty("entry_point_details", location);
    AgeGateTelemetry::AddProperty("creative_name", iconPath);
    AgeGateTelemetry::AddProperty("app_name", code);
    AgeGateTelemetry::AddProperty("hub_type", "Drawer");
    m_AgeGateDurationTracker.Begin();
    AgeGateTelemetry::OpenExitGate();

    // The handler is taken away so that a back press does not reach it while the gate is open.
    // Only a non-empty one is saved: a second gate opened over the first finds the slot empty and
    // must not replace the saved handler with nothing.
    if (FlowManager* flow = FlowManager::Find(); flow && flow->OnBackButtonPressed) {
        m_SavedAndroidBackButtonPressed = flow->OnBackButtonPressed;
        m_HasSavedBackButton = true;
        flow->OnBackButtonPressed = nullptr;
    }
    builder.ShowAgeGate(flowParameters);
}

void CrossPromoItem::RestoreBackButton() {
    FlowManager* flow = FlowManager::Find();
    // If the flow manager is missing the flag stays set, so a later call can still put the handler
    // back.
    if (!flow || !m_HasSavedBackButton) {
        return;
    }
    // The kept handler stays in the item afterwards, as a later gate takes a fresh one.
    flow->OnBackButtonPressed = m_SavedAndroidBackButtonPressed;
    // Both outcomes of a gate call this method. Clearing the flag makes the second call do
    // nothing, so it cannot overwrite a handler installed in between.
    m_HasSavedBackButton = false;
}

void CrossPromoItem::AgeGateSucceeded() {
    RestoreBackButton();
    OpenProductPage(eStoreLoading::OPEN_STORE);
    if (CrossPromoDrawer* drawer = CrossPromoDrawer::Find(); drawer && drawer->Configuration()) {
        // Set only after a passed gate, so later taps may skip it until the drawer is disabled.
        drawer->SetSuppressExitGate(drawer->Configuration()->SuppressExitGate());
    }
}

void CrossPromoItem::OnAgeGateClosed(eResult result) {
    RestoreBackButton();
    // Reason and duration are added before CloseExitGate, which reports them. The duration runs
    // from the Begin in ShowAgeGate.
    AgeGateTelemetry::AddProperty("close_reason", EnumName(result));
    AgeGateTelemetry::AddProperty("duration", fmt::format("{}", m_AgeGateDurationTracker.End()));
    AgeGateTelemetry::CloseExitGate();
}

// Rebuilds the campaign parameters on each call, as tiers and location may have changed since a
// preload. The page itself needs a distributor and a store key; without either, the telemetry is
// still recorded but nothing opens.
void CrossPromoItem::OpenProductPage(eStoreLoading loadType) {
    m_StoreParameters.clear();
    const OrvikNetworkUser* user = OrvikNetworkService::User();
    // With prefix P, tiers A and B and location Home, the token is "P_A_B_Ico_Dra_Home". When no
    // user is known, the tier comes from the locale alone.
    const std::string token =
        fmt::format("{}_{}_{}_{}_{}", OrvikNetworkConfiguration::CampaignTokenPrefix(),
                    user ? user->PlayerTierByLocale() : PlayerDefinition::CountryTierByLocale(),
                    RevenueDefinition::GetPlayerSpendingTier(), CAMPAIGN_KIND, CurrentLocationName());
    m_StoreParameters.Set("utm_campaign", Boxed(token));
    m_StoreParameters.Set("utm_medium", Boxed(std::string("Ico")));
    m_StoreParameters.Set("utm_source", Boxed(std::string("Drawer")));
    // A preload shows the player nothing, so it does not count as a prompt.
    if (loadType != eStoreLoading::PRELOAD_STORE) {
        DrawerUserActivity::PromptStore(token);
    }
    IAppDistributor* distributor = OrvikNetworkService::Distributer();
    switch (loadType) {
    case eStoreLoading::OPEN_STORE:
        DrawerUserActivity::OpenOVPromptDrawer();
        if (distributor && !m_StoreKey.empty()) {
            distributor->OpenProductPage(m_StoreKey, &m_StoreParameters);
        }
        break;
    case eStoreLoading::OPEN_PRELOADED_STORE:
        DrawerUserActivity::OpenOVPromptDrawer();
        if (distributor && !m_StoreKey.empty()) {
            distributor->OpenPreloadedProductPage(m_StoreKey, &m_StoreParameters);
        }
        break;
    case eStoreLoading::PRELOAD_STORE:
        if (distributor && !m_StoreKey.empty()) {
            distributor->PreloadProductPage(m_StoreKey, &m_StoreParameters);
        }
        break;
    }
}

} // namespace Orvik::CrossPromo
