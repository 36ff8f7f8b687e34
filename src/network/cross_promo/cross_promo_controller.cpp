/*
 * Drives the tray from three sides: calls to Init, Enable and Disable, the events of the UI, and
 * the timers run in OnUpdate. Init binds the UI and starts the icon download; its completion
 * reloads the configuration, builds the items and gives them their textures. State changes pass
 * through ChangeState, which stores the new state and lets ApplyState turn it into Hide or Show.
 * Close events are logged before the state changes, because Hide empties the list of tapped apps
 * that they count. The configuration is looked up through the drawer each time it is needed, so it
 * can be null once the drawer is gone.
 */
#include "network/cross_promo/cross_promo_controller.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/logging/deorvik.h"
#include "engine/assets/assets.h"
#include "engine/base/enum_names.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "input_ui/scene_ui/ui_button.h"
#include "native/device/hardware_manager.h"
#include "native/device/orvik_internet_reachability.h"
#include "native/utilities/utils.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/cross_promo/cross_promo_drawer.h"
#include "network/cross_promo/cross_promo_item.h"
#include "network/cross_promo/cross_promo_ui.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/drawer_user_activity.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"
#include "trays/scroller/behaviours/momentum_scroll_behaviour.h"
#include "trays/scroller/scroll_item_controller.h"

namespace Orvik::CrossPromo {
namespace {

// Starting and stopping the acceleration go by this name, so both must use the same text.
constexpr std::string_view ACCELERATION_ROUTINE = "AccelerateScrolling";

} // namespace

// The scroller and the touch object are marked Required because methods such as OnStart and
// OnSetVisible use them without a null check.
void CrossPromoController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ScrollItemController", m_ScrollItemController, Required);
    fields.Add("m_ScrollSpeed", m_ScrollSpeed);
    fields.Add("m_ScrollTouchController", m_ScrollTouchController, Required);
}

// Null when there is no drawer. The returned pointer shares ownership, so the configuration stays
// alive for as long as the caller holds it, even if the drawer goes meanwhile.
std::shared_ptr<CrossPromoConfiguration> CrossPromoController::DrawerConfiguration() {
    const CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    return drawer ? drawer->Configuration() : nullptr;
}

void CrossPromoController::OnStart() {
    m_ScrollItemController->SetScrollVelocity(m_ScrollSpeed);
    // Kept as the unscaled base that OnTrayScaleChange multiplies.
    m_InitialScrollItemPadding = m_ScrollItemController->FixedPadding();
    OrvikInternetReachability::Instance().RegisterCallback(
        {this, &CrossPromoController::OnInternetReachabilityChanged});
}

void CrossPromoController::OnDestroy() {
    // Asks first whether the instance still exists, so that teardown does not reach for a
    // reachability object that has already gone.
    if (!OrvikInternetReachability::IsInstanceNull()) {
        OrvikInternetReachability::Instance().UnRegisterCallback(
            {this, &CrossPromoController::OnInternetReachabilityChanged});
    }
    UnbindUI();
    StopRoutines(ACCELERATION_ROUTINE);
}

// Removes the same five handlers that Init adds, so the UI cannot call a controller that has been
// destroyed or given another UI. A handler added in Init needs its counterpart here.
void CrossPromoController::UnbindUI() {
    if (!m_CrossPromoUI) {
        return;
    }
    m_CrossPromoUI->TrayScaleChange.Remove(this, &CrossPromoController::OnTrayScaleChange);
    m_CrossPromoUI->Visible.Remove(this, &CrossPromoController::OnSetVisible);
    m_CrossPromoUI->Invisible.Remove(this, &CrossPromoController::OnSetInvisible);
    m_CrossPromoUI->TrayButtonFired.Remove(this, &CrossPromoController::OnTrayButtonFired);
    m_CrossPromoUI->HideButtonFired.Remove(this, &CrossPromoController::OnHideButtonFired);
}

void CrossPromoController::OnUpdate() {
    SelfScroll();
    SelfOpen();
}

// Accepts null, which leaves the controller without a UI. The drawer and its configuration must
// already be in place, because DownloadTextures throws without them.
void CrossPromoController::Init(CrossPromoUI* crossPromoUI) {
    OrvikNetworkContentProvider::RequiresCachedAssetCleanup();
    // Must come before the pointer is replaced: the handlers have to leave the old UI, and a
    // second Init with the same UI would otherwise bind them twice.
    UnbindUI();
    m_CrossPromoUI = crossPromoUI;
    if (m_CrossPromoUI) {
        m_CrossPromoUI->TrayScaleChange.Add(this, &CrossPromoController::OnTrayScaleChange);
        m_CrossPromoUI->Visible.Add(this, &CrossPromoController::OnSetVisible);
        m_CrossPromoUI->Invisible.Add(this, &CrossPromoController::OnSetInvisible);
        m_CrossPromoUI->TrayButtonFired.Add(this, &CrossPromoController::OnTrayButtonFired);
        m_CrossPromoUI->HideButtonFired.Add(this, &CrossPromoController::OnHideButtonFired);
    }
    DownloadTextures(DrawerConfiguration());
}

void CrossPromoController::DownloadTextures(const std::shared_ptr<CrossPromoConfiguration>& configuration) {
    if (!configuration) {
        throw std::invalid_argument("configuration");
    }
    const std::vector<std::string> addresses = configuration->GetRemoteTextureUris();
    // With nothing to fetch, no completion follows, so no items are built on this path.
    if (addresses.empty()) {
        return;
    }
    OrvikNetworkContentProvider::Download(addresses, {this, &CrossPromoController::OnDownloadComplete}, true);
}

// Makes a place the current one and decides how its tray starts. An unknown name, or the place
// that is already running, is logged and changes nothing; a different running place is disabled
// first.
void CrossPromoController::Enable(const std::string& location, CrossPromoConfiguration& config) {
    const auto found = config.Locations().find(location);
    if (location.empty() || found == config.Locations().end()) {
        Deorvik::LogError(LOG_TAG, fmt::format("Location '{0}' was triggered to be Enabled but that location was not "
                                               "found in the CrossPromo.json",
                                               location));
        return;
    }
    // A shared copy, so the place outlives a reload that replaces the configuration's table.
    const std::shared_ptr<CrossPromoLocation> newLocation = found->second;
    if (m_CurrentLocation == newLocation) {
        Deorvik::LogError(LOG_TAG, fmt::format("Location '{0}' has already been Enabled and another Enable on this "
                                               "location was attempted. Make sure to call Disable() before trying to "
                                               "Enable another location.",
                                               location));
        return;
    }
    if (m_CurrentLocation) {
        Deorvik::LogWarning(LOG_TAG,
                            fmt::format("Location '{0}' has already been Enabled and an Enable on location {1} "
                                        "was attempted. Calling Disable() on Location '{0}'. Make sure to "
                                        "Disable a location before Enabling another.",
                                        m_CurrentLocationName, location));
        Disable();
    }
    if (!newLocation->Enabled()) {
        Disable();
        return;
    }
    // Set before the checks below, so a place enabled while offline is already active when the
    // connection returns; OnInternetReachabilityChanged then shows its tray button.
    m_IsActive = true;
    m_CurrentLocation = newLocation;
    m_CurrentLocationName = location;
    if (m_CrossPromoUI) {
        m_CrossPromoUI->SetToAnchor(newLocation->TrayOrientation());
    }
    if (!newLocation->TrayIsAvailable()) {
        return;
    }
    // Counted before the connection is checked, so an offline start adds to it too.
    ++newLocation->CurrentCountTrayWasAvailable;
    if (!OrvikInternetReachability::Instance().IsInternetReachable()) {
        return;
    }
    m_PauseAutoOpen = false;
    // The place chooses which saved counter its thresholds are measured against: game loops, or
    // launches for any other type. A counter that was never saved reads as 0.
    const std::string_view countKey = newLocation->FrequencyCountType() == CrossPromoLocation::FrequencyType::GAME_LOOPS
                                          ? CrossPromoDrawer::GAME_LOOPS_COUNT_KEY
                                          : CrossPromoDrawer::LAUNCH_COUNT_KEY;
    const int count = SaveManager::Instance().Load(countKey, 0);
    EvaluateStartState(newLocation->TrayCanStartOpen(), count, newLocation->TrayClosedUntilCount(),
                       newLocation->TrayHiddenUntilCount(), newLocation->TrayOpenFrequency());
}

// Tests the hidden threshold first, then the closed one, then the opening frequency. With hidden
// until 2, closed until 5 and frequency 3, count 1 hides the button too, count 3 shows only the
// button, and counts 5, 8 and 11 open the tray. Counts 6 and 7 enter no state, so the tray stays
// as it was.
void CrossPromoController::EvaluateStartState(bool trayCanStartOpen, int currentCount, int closedUntilCount,
                                              int hiddenUntilCount, int configFrequency) {
    if (currentCount < hiddenUntilCount) {
        EnterState(eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
        return;
    }
    if (currentCount < closedUntilCount) {
        EnterState(eState::HIDE_WITH_TRAY_BUTTON);
        return;
    }
    // The test for 0 has to stand before the remainder, which would otherwise divide by zero; a
    // frequency of 0 thus means never start open. With -1 the remainder is always 0, so the tray
    // opens at every count from the closed threshold on.
    if (trayCanStartOpen && configFrequency != 0 && (currentCount - closedUntilCount) % configFrequency == 0) {
        // Relies on Enable having set the current place before it calls this method.
        ++m_CurrentLocation->CurrentCountTrayStartedOpen;
        SendTrayOpenTelemetry(eTelemetryOpenReason::startOpen);
        EnterState(eState::SHOW);
    }
}

// Clears the place but leaves its name, which the close event below still reports.
void CrossPromoController::Disable() {
    m_CurrentLocation = nullptr;
    m_PauseAutoOpen = true;
    m_IsActive = false;
    if (m_CrossPromoUI && !m_CrossPromoUI->IsVisible()) {
        m_CrossPromoUI->SetVisible(true, true);
    }
    // Must run before EnterState, which overwrites the state tested here and, through Hide, drops
    // the taps that the event counts.
    if (m_State == eState::SHOW) {
        SendTrayCloseTelemetry(eTelemetryCloseReason::automatic);
    }
    EnterState(eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    const auto configuration = DrawerConfiguration();
    // With this setting on, as it is by default, disabling also destroys the controller's own
    // object and the drawer's.
    if (configuration && configuration->DestroyCrossPromoOnDisable()) {
        ::Destroy(&Owner());
        if (CrossPromoDrawer* drawer = CrossPromoDrawer::Find()) {
            ::Destroy(&drawer->Owner());
        }
    }
}

// Entering the state already held does nothing unless forced. OnDownloadComplete forces SHOW when
// icons arrive for a tray that was told to open while it was still empty.
void CrossPromoController::ChangeState(eState newState, bool forceChange) {
    if (newState == m_State && !forceChange) {
        return;
    }
    // Stored first, because ApplyState acts on the field and not on an argument.
    m_State = newState;
    ApplyState();
}

void CrossPromoController::EnterState(eState state) {
    ChangeState(state, false);
}

// Carries out the stored state again without changing it, which also lets OnSetVisible restore the
// display.
void CrossPromoController::ApplyState() {
    switch (m_State) {
    case eState::HIDE_WITH_TRAY_BUTTON:
        Hide(false, false);
        break;
    case eState::HIDE_IMMEDIATE_WITH_TRAY_BUTTON:
        Hide(true, false);
        break;
    case eState::HIDE_WITHOUT_TRAY_BUTTON:
        Hide(false, true);
        break;
    case eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON:
        Hide(true, true);
        break;
    case eState::SHOW:
        Show();
        break;
    }
}

void CrossPromoController::Hide(bool hideImmediately, bool hideTrayButton) {
    // Self-opening counts its full time again from each hide.
    m_AutoOpenTimer = 0.0f;
    StopScrolling();
    // Keeps SelfScroll from starting again while the tray is hidden.
    m_PauseScrolling = true;
    if (m_CrossPromoUI) {
        m_CrossPromoUI->Hide(hideImmediately, hideTrayButton, TrayHasContent());
    }
    // The list is taken out before the event is raised, so a handler that leads to another tap or
    // hide works on a fresh list. A moved-from vector has no guaranteed content, hence the
    // explicit clear. The event is raised even when nothing was tapped.
    const std::vector<std::string> tapped = std::move(m_CurrentAppNamesTapped);
    m_CurrentAppNamesTapped.clear();
    OnCrossPromoControllerCloseAction.Raise(tapped);
}

void CrossPromoController::Show() {
    // The state is already SHOW at this point even though nothing appears; it is applied again
    // once content arrives.
    if (!TrayHasContent()) {
        return;
    }
    const auto configuration = DrawerConfiguration();
    const bool autoScrolling = configuration && configuration->AutoScrollingEnabled();
    if (!autoScrolling) {
        StopScrolling();
    }
    m_PauseScrolling = !autoScrolling;
    if (m_CrossPromoUI) {
        m_CrossPromoUI->Show();
    }
    // The scroller is reset only at the first showing, so later openings keep the position the
    // player left.
    if (!m_HasScrollControllerReset) {
        m_HasScrollControllerReset = true;
        ResetScrollerWhenVisible();
    }
}

// Puts the reset off while the UI is invisible by setting a flag, which OnSetVisible picks up.
// Without a UI the reset happens at once.
void CrossPromoController::ResetScrollerWhenVisible() {
    if (m_CrossPromoUI && !m_CrossPromoUI->IsVisible()) {
        m_ResetScrollControllerUponVisible = true;
        return;
    }
    m_ResetScrollControllerUponVisible = false;
    m_ScrollItemController->ResetScrollController();
}

// Unpausing only clears the flag. SelfScroll then starts the movement after its usual wait, since
// StopScrolling has set that timer back to 0.
void CrossPromoController::SetPauseScrolling(bool paused) {
    m_PauseScrolling = paused;
    if (paused) {
        StopScrolling();
    }
}

// True without a single icon if the configuration does not ask to hide an empty tray. Otherwise,
// or with no configuration, it depends on what ApplyTextures last found.
bool CrossPromoController::TrayHasContent() const {
    const auto configuration = DrawerConfiguration();
    return (configuration && !configuration->HideTrayIfNoContent()) || m_TrayHasContent;
}

// A frequency of 0 never passes and -1 always does. For 3, a count of 6 passes and 7 does not; a
// count of 0 passes for every frequency but 0.
bool CrossPromoController::IsFrequencyValid(int configFrequency, int currentFrequency) {
    return configFrequency != 0 && (configFrequency == -1 || currentFrequency % configFrequency == 0);
}

bool CrossPromoController::IsRunning2xResolution() {
    return HardwareManager::Instance().IsRunning2xResolution();
}

void CrossPromoController::SelfOpen() {
    const auto configuration = DrawerConfiguration();
    if (!configuration || configuration->AutoOpenTime() == 0.0f || m_PauseAutoOpen || m_State == eState::SHOW) {
        return;
    }
    // Time adds up only while the tray is closed and self-opening is not paused. A pause keeps the
    // time gathered so far, and a hide clears it.
    m_AutoOpenTimer += Time::Delta();
    if (m_AutoOpenTimer > configuration->AutoOpenTime()) {
        m_AutoOpenTimer = 0.0f;
        SendTrayOpenTelemetry(eTelemetryOpenReason::automatic);
        EnterState(eState::SHOW);
    }
}

// The wait grows only while the scroller stands still, so the pause is measured from the end of a
// movement and not from its start.
void CrossPromoController::SelfScroll() {
    if (m_PauseScrolling || !m_CrossPromoUI || !m_CrossPromoUI->IsVisible() ||
        !m_ScrollItemController->IsScrollable() || m_ScrollItemController->IsScrolling()) {
        return;
    }
    m_ScrollTimer += Time::Delta();
    if (m_ScrollTimer > SELF_SCROLL_PAUSE_SECONDS) {
        StartSelfScroll();
        m_ScrollTimer = 0.0f;
    }
}

void CrossPromoController::StartSelfScroll() {
    if (!m_ScrollItemController->IsScrollable()) {
        return;
    }
    // Self-scrolling needs a momentum behaviour; with any other kind the cast gives null and the
    // tray simply stays still.
    auto* momentum = dynamic_cast<MomentumScrollBehaviour*>(m_ScrollItemController->GetScrollBehaviour());
    if (!momentum) {
        return;
    }
    // Ends an earlier run first, as two at once would both push the same scroller.
    StopRoutines(ACCELERATION_ROUTINE);
    StartRoutine(AccelerateScrolling(momentum, m_ScrollSpeed, ACCELERATION_SECONDS), std::string(ACCELERATION_ROUTINE));
}

// Raises the speed evenly from its present value to the target, one step per frame. From 0 to 50
// in 2 seconds the increment is 25 per second, so a frame of 0.1 seconds adds 2.5. Whole frames
// are added, so the last step can go slightly past the target. The time must not be 0, as it is a
// divisor.
Routine CrossPromoController::AccelerateScrolling(MomentumScrollBehaviour* scrollBehaviour, float velocity,
                                                  float timeToVelocity) {
    float speed = scrollBehaviour->CurrentVelocity();
    float elapsed = 0.0f;
    const float increment = (velocity - speed) / timeToVelocity;
    // Taken from the target speed, so the direction stays fixed even while the present speed still
    // has the other sign.
    const bool forward = velocity >= 0.0f;
    // The behaviour belongs to the scroller, which outlives this routine only while the scroller is there.
    while (elapsed < timeToVelocity && !m_PauseScrolling && (!m_CrossPromoUI || m_CrossPromoUI->IsVisible()) &&
           m_ScrollItemController && m_ScrollItemController->GetScrollBehaviour() == scrollBehaviour) {
        elapsed += Time::Delta();
        speed += increment * Time::Delta();
        scrollBehaviour->ScrollLoop(speed, forward);
        // Control returns here a frame later, when the tray may have been hidden or the scroller
        // replaced; that is why the loop checks all its conditions again before each step.
        co_await NextFrame();
    }
}

void CrossPromoController::StopScrolling() {
    // The routine has to end before the scroller is stopped, or its next step would set it moving
    // again.
    StopRoutines(ACCELERATION_ROUTINE);
    m_ScrollItemController->StopScroll();
    m_ScrollTimer = 0.0f;
}

// Opens a closed tray and closes an open one. Closing needs a current place that allows it;
// otherwise the press is ignored.
void CrossPromoController::OnTrayButtonFired() {
    if (m_State != eState::SHOW) {
        SendTrayOpenTelemetry(eTelemetryOpenReason::player);
        EnterState(eState::SHOW);
        return;
    }
    if (m_CurrentLocation && m_CurrentLocation->AllowTrayToClose()) {
        OnHideButtonFired();
    }
}

void CrossPromoController::OnHideButtonFired() {
    // Logged before the change of state, while the tapped apps are still listed.
    SendTrayCloseTelemetry(eTelemetryCloseReason::player);
    EnterState(eState::HIDE_WITH_TRAY_BUTTON);
}

void CrossPromoController::OnSetVisible(bool instant) {
    m_ScrollTouchController->SetActive(true);
    // Becoming visible does not change the state, so EnterState would do nothing here; ApplyState
    // repeats the stored one instead. An instant change skips this.
    if (!instant) {
        ApplyState();
    }
    if (m_ResetScrollControllerUponVisible) {
        ResetScrollerWhenVisible();
    }
}

void CrossPromoController::OnSetInvisible(bool) {
    StopScrolling();
    m_ScrollTouchController->SetActive(false);
}

void CrossPromoController::OnTrayScaleChange(float trayScaler) {
    // Scaling starts from the stored base, so repeated changes do not build up: a base of 10 gives
    // 15 at scale 1.5, and then 20 at scale 2, not 30.
    m_ScrollItemController->SetFixedPadding(m_InitialScrollItemPadding * trayScaler);
    ResetScrollerWhenVisible();
}

// Losing the connection hides the tray with its button, closes the store and ends all routines.
// When it returns, an active tray comes back closed with its button, even if it was open before,
// and the textures are requested again.
void CrossPromoController::OnInternetReachabilityChanged(bool isReachable) {
    if (!isReachable) {
        m_PauseAutoOpen = true;
        if (m_State == eState::SHOW) {
            SendTrayCloseTelemetry(eTelemetryCloseReason::automatic);
        }
        EnterState(eState::HIDE_WITHOUT_TRAY_BUTTON);
        Utils::CloseStore();
        StopAllRoutines();
        return;
    }
    if (m_IsActive) {
        m_PauseAutoOpen = false;
        EnterState(eState::HIDE_WITH_TRAY_BUTTON);
    }
    DownloadTextures(DrawerConfiguration());
}

// Matches the items to the listed apps: creates the absent ones and switches off those no longer
// listed, which remain in the table.
void CrossPromoController::UpdateScrollData(const CrossPromoConfiguration& config) {
    const SceneObject* itemTemplate = Assets::LoadTemplate(ITEM_TEMPLATE);
    // Falls back to the initial list while the scroller has no data of its own yet.
    ScrollData* trayList = m_ScrollItemController->GetScrollData() ? m_ScrollItemController->GetScrollData()
                                                                   : m_ScrollItemController->InitialScrollData();
    std::vector<std::string> stale;
    for (const auto& [code, item] : m_CrossPromoItems) {
        stale.push_back(code);
    }
    if (!trayList) {
        return;
    }
    for (const auto& [code, app] : config.AppDetails()) {
        // The list starts with every known code and loses each one the configuration still names;
        // what remains is no longer listed.
        std::erase(stale, code);
        const auto existing = m_CrossPromoItems.find(code);
        if ((existing == m_CrossPromoItems.end() || !existing->second) && itemTemplate) {
            CreateItem(code, *itemTemplate, trayList->Owner(), config);
        }
    }
    for (const std::string& code : stale) {
        if (CrossPromoItem* item = m_CrossPromoItems[code].Get()) {
            if (auto* entry = item->ParentScrollDataItem()) {
                entry->Owner().SetActive(false);
            }
        }
    }
    // With items for A, B and C and a configuration listing B, C and D, D is created, making four;
    // A is left over, so three count as active.
    m_CurrentNumberOfActiveItems = static_cast<int>(m_CrossPromoItems.size() - stale.size());
    trayList->RefreshComponentList();
}

void CrossPromoController::CreateItem(const std::string& code, const SceneObject& itemTemplate, SceneObject& parent,
                                      const CrossPromoConfiguration& config) {
    SceneObject& object = Instantiate(itemTemplate, &parent);
    object.GetTransform().SetLocalScale(Vector3(1.0f));
    if (auto* entry = object.GetComponent<ScrollDataItem>()) {
        entry->SetItemId(code);
    }
    CrossPromoItem* item = object.GetComponentInChildren<CrossPromoItem>(true);
    if (item) {
        item->Owner().SetName(std::string(ITEM_NAME_PREFIX) + code);
        // Removing first guarantees a single binding, so one tap is not reported twice.
        item->ButtonFired.Remove(this, &CrossPromoController::OnIconItemFired);
        item->ButtonFired.Add(this, &CrossPromoController::OnIconItemFired);
    }
    // If empty trays are to be hidden, the item starts inactive and ApplyTextures switches it on
    // once there is an icon.
    object.SetActive(!config.HideTrayIfNoContent());
    if (item && !config.HideTrayIfNoContent() && config.DisableAppButtonUntilLoaded()) {
        item->Button()->SetActive(false);
    }
    // Replaces an entry whose item has gone as well as adding a new one.
    m_CrossPromoItems.insert_or_assign(code, Ref<CrossPromoItem>(item));
}

// The order matters: the configuration is reloaded first, items are then made for its apps, and
// only after that are textures applied, since ApplyTextures skips an app without an item.
void CrossPromoController::OnDownloadComplete() {
    const auto configuration = DrawerConfiguration();
    if (!configuration) {
        return;
    }
    configuration->Load(configuration->Key());
    configuration->SaveAppCycleSettings();
    UpdateScrollData(*configuration);
    // Read after the reload, so it follows the new settings, but before ApplyTextures, which
    // starts by clearing the content flag.
    const bool hadContent = TrayHasContent();
    ApplyTextures(*configuration);
    // Without an active place the items are prepared but the tray's state is left alone.
    if (!m_IsActive) {
        return;
    }
    if (TrayHasContent()) {
        if (hadContent || m_State == eState::HIDE_WITH_TRAY_BUTTON) {
            return;
        }
        if (m_State == eState::SHOW) {
            // The earlier Show returned early for lack of content, so the same state must be
            // forced through again.
            ChangeState(eState::SHOW, true);
        } else {
            EnterState(eState::HIDE_WITH_TRAY_BUTTON);
        }
        return;
    }
    if (m_State == eState::SHOW) {
        SendTrayCloseTelemetry(eTelemetryCloseReason::automatic);
    }
    EnterState(eState::HIDE_WITHOUT_TRAY_BUTTON);
}

void CrossPromoController::ApplyTextures(const CrossPromoConfiguration& config) {
    // Worked out anew on each pass; a single icon is enough to set it.
    m_TrayHasContent = false;
    std::vector<std::string> displayed;
    bool refresh = false;
    ScrollData* trayList = m_ScrollItemController->GetScrollData();
    // An empty path gives null without asking the provider.
    const auto texture = [](const std::string& path) {
        return path.empty() ? nullptr : OrvikNetworkContentProvider::GetTextureForUri(path);
    };
    for (const auto& [code, app] : config.AppDetails()) {
        const auto found = m_CrossPromoItems.find(code);
        CrossPromoItem* item = found == m_CrossPromoItems.end() ? nullptr : found->second.Get();
        if (!item || !app) {
            continue;
        }
        item->SetStore(app->StoreKey());
        app->CalculateWeightedCreative();
        const auto icon = texture(app->TrayIconImagePath());
        if (icon) {
            m_TrayHasContent = true;
        }
        item->SetTextures(icon, texture(config.MaskImagePath()), texture(config.HighlightImagePath()));
        ScrollDataItem* entry = item->ParentScrollDataItem();
        SceneObject* itemObject = entry ? &entry->Owner() : &item->Owner();
        if (config.HideTrayIfNoContent()) {
            itemObject->SetActive(m_TrayHasContent);
        }
        // Active if the icon is there, or if the configuration does not require waiting for it.
        item->Button()->SetActive(icon || !config.DisableAppButtonUntilLoaded());
        if (icon) {
            displayed.push_back(code);
            continue;
        }
        // An app whose icon did not come leaves the tray; a later pass makes it a fresh item.
        if (entry) {
            entry->SetEnabled(false);
        }
        if (trayList) {
            trayList->RefreshComponentList();
        }
        ::Destroy(itemObject);
        // Erasing inside the loop is allowed because the loop walks the configuration's table, not
        // this one.
        m_CrossPromoItems.erase(code);
        refresh = refresh || config.HideTrayIfNoContent();
    }
    DrawerUserActivity::AddTelemetry("nb_icons_displayed", std::to_string(displayed.size()));
    std::string list;
    for (const std::string& code : displayed) {
        // Codes are joined by commas with none in front, as in "KIT,ZEP"; with no icons the text
        // stays empty.
        list += (list.empty() ? "" : ",") + code;
    }
    DrawerUserActivity::AddTelemetry("list_icons_displayed", list);
    if (refresh && trayList) {
        trayList->RefreshComponentList();
    }
}

// Reports the app's place among the items, counted from 1: with KIT and ZEP in that order, a tap
// on ZEP gives "2". A code without an item gives "0". Repeated taps on one app are each kept, so
// the close event counts taps and not different apps.
void CrossPromoController::OnIconItemFired(const std::string& appName) {
    if (!appName.empty()) {
        m_CurrentAppNamesTapped.push_back(appName);
    }
    int position = 0;
    int index = 1;
    for (const auto& [code, item] : m_CrossPromoItems) {
        if (code == appName) {
            position = index;
            break;
        }
        ++index;
    }
    const std::string text = std::to_string(position);
    DrawerUserActivity::AddTelemetry("app_position", text);
    DrawerUserActivity::AddDrawerAppTappedPosition(text);
    AgeGateTelemetry::AddProperty("parent_position_number", text);
}

// Also stores the reason and the time for the matching close event, so it has to be called at each
// opening.
void CrossPromoController::SendTrayOpenTelemetry(eTelemetryOpenReason openReason) {
    m_CurrentOpenReason = openReason;
    m_TrayOpenTime = WallClock::LocalNow();
    OrvikTelemetry::LogEvent(DISPLAY_EVENT, {{"location", m_CurrentLocationName},
                                             {"open_reason", EnumName(openReason)},
                                             {"nb_icon_displayed", std::to_string(m_CurrentNumberOfActiveItems)}});
}

void CrossPromoController::SendTrayCloseTelemetry(eTelemetryCloseReason closeReason) {
    const double seconds = WallClock::LocalNow().SecondsSince(m_TrayOpenTime);
    // Rounds to whole seconds; in the default rounding mode a half goes to the even number, so 2.5
    // becomes 2 and 3.5 becomes 4.
    const auto duration = static_cast<long long>(std::nearbyint(seconds));
    OrvikTelemetry::LogEvent(CLOSE_EVENT, {{"location", m_CurrentLocationName},
                                           {"duration", std::to_string(duration)},
                                           {"open_reason", EnumName(m_CurrentOpenReason)},
                                           {"close_reason", EnumName(closeReason)},
                                           {"nb_icon_displayed", std::to_string(m_CurrentNumberOfActiveItems)},
                                           {"nb_icon_tapped", std::to_string(m_CurrentAppNamesTapped.size())}});
}

} // namespace Orvik::CrossPromo
