/*
 * Keeps the tray's state, its timers and its items in one component, with the place it currently
 * serves. Init attaches a UI, Enable selects a place, and Disable lets it go; between those calls
 * the On... methods react to the UI, the connection and finished downloads. The wanted state and
 * what is on screen are separate: a tray can be in SHOW while it is empty or its UI is invisible.
 * Several flags carry work over from one event to a later one, so they should be changed together
 * with the method that reads them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/values/ordered_map.h"
#include "engine/base/event.h"
#include "engine/platform/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "network/cross_promo/cross_promo_configuration.h"

// Declared outside the namespace on purpose: inside Orvik::CrossPromo these lines would name two
// different types.
class MomentumScrollBehaviour;
class ScrollItemController;

namespace Orvik::CrossPromo {

class CrossPromoItem;
class CrossPromoUI;

/// Runs the drawer's tray at one place at a time: builds an item for each listed app, has their icons fetched,
/// decides from the place's rules whether the tray starts hidden, closed or open, opens and scrolls it by itself, and
/// logs its openings and closings.
class CrossPromoController : public Component {
public:
    // Each hidden state stands for one pair of Hide arguments: whether to hide at once and whether
    // the tray button goes too. SHOW means the tray is meant to be open, which Show carries out
    // only when there is content.
    enum class eState : int32_t {
        HIDE_WITH_TRAY_BUTTON = 0,
        HIDE_IMMEDIATE_WITH_TRAY_BUTTON = 1,
        HIDE_WITHOUT_TRAY_BUTTON = 2,
        HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON = 3,
        SHOW = 4
    };
    // Both reasons are written to the events through EnumName, so renaming a value would change
    // the logged text.
    enum class eTelemetryOpenReason : int32_t { automatic = 0, player = 1, startOpen = 2 };
    enum class eTelemetryCloseReason : int32_t { automatic = 0, player = 1 };

    static constexpr float SELF_SCROLL_PAUSE_SECONDS = 3.0f;
    static constexpr float ACCELERATION_SECONDS = 2.0f;
    static constexpr std::string_view LOG_TAG = "CrossPromoDrawer";
    static constexpr std::string_view ITEM_TEMPLATE = "Prefabs/CrossPromoScrollDataItem";
    /// An item's icon is named after its app: "Icon_KIT".
    static constexpr std::string_view ITEM_NAME_PREFIX = "Icon_";
    static constexpr std::string_view DISPLAY_EVENT = "DisplayCrossPromoDrawer";
    static constexpr std::string_view CLOSE_EVENT = "CloseCrossPromoDrawer";

    /// The codes of the apps tapped since the tray was last hidden.
    Event<const std::vector<std::string>&> OnCrossPromoControllerCloseAction;

    void Describe(Fields& fields) override;

    void Init(CrossPromoUI* crossPromoUI);
    // One place runs at a time; call Disable before enabling another, or this does it with a
    // warning.
    void Enable(const std::string& location, CrossPromoConfiguration& config);
    void Disable();
    // The flag repeats a state that is already held, for when its effect could not take place the
    // first time.
    void ChangeState(eState newState, bool forceChange = false);
    void Hide(bool hideImmediately, bool hideTrayButton);
    void Show();
    void StopScrolling();

    [[nodiscard]] bool PauseScrolling() const { return m_PauseScrolling; }
    // Applies until the next Show or Hide, as both set the pause themselves.
    void SetPauseScrolling(bool paused);
    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    [[nodiscard]] bool TrayHasContent() const;
    [[nodiscard]] const std::shared_ptr<CrossPromoLocation>& CurrentLocation() const { return m_CurrentLocation; }
    [[nodiscard]] const std::string& CurrentLocationName() const { return m_CurrentLocationName; }
    [[nodiscard]] eState CurrentState() const { return m_State; }
    [[nodiscard]] int CurrentNumberOfActiveItems() const { return m_CurrentNumberOfActiveItems; }
    // May hold items of apps that are no longer listed, switched off, so its size can exceed
    // CurrentNumberOfActiveItems.
    [[nodiscard]] const OrderedMap<std::string, Ref<CrossPromoItem>>& Items() const { return m_CrossPromoItems; }

    [[nodiscard]] static bool IsFrequencyValid(int configFrequency, int currentFrequency);
    [[nodiscard]] static bool IsRunning2xResolution();

    void OnTrayScaleChange(float trayScaler);
    void OnSetVisible(bool instant);
    void OnSetInvisible(bool instant);
    void OnTrayButtonFired();
    void OnHideButtonFired();
    void OnIconItemFired(const std::string& appName);
    void OnInternetReachabilityChanged(bool isReachable);
    void OnDownloadComplete();

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    // Can return null, so callers check it before use or hand it to DownloadTextures, which
    // throws.
    static std::shared_ptr<CrossPromoConfiguration> DrawerConfiguration();

    void DownloadTextures(const std::shared_ptr<CrossPromoConfiguration>& configuration);
    void EvaluateStartState(bool trayCanStartOpen, int currentCount, int closedUntilCount, int hiddenUntilCount,
                            int configFrequency);
    void EnterState(eState state);
    void ApplyState();
    void UpdateScrollData(const CrossPromoConfiguration& config);
    void CreateItem(const std::string& code, const SceneObject& itemTemplate, SceneObject& parent,
                    const CrossPromoConfiguration& config);
    void ApplyTextures(const CrossPromoConfiguration& config);
    void SelfScroll();
    void SelfOpen();
    void StartSelfScroll();
    void ResetScrollerWhenVisible();
    Routine AccelerateScrolling(MomentumScrollBehaviour* scrollBehaviour, float velocity, float timeToVelocity);
    void SendTrayOpenTelemetry(eTelemetryOpenReason openReason);
    void SendTrayCloseTelemetry(eTelemetryCloseReason closeReason);
    void UnbindUI();

    Ref<ScrollItemController> m_ScrollItemController;
    float m_ScrollSpeed = 50.0f;
    Ref<SceneObject> m_ScrollTouchController;
    Ref<CrossPromoUI> m_CrossPromoUI;
    // Starts at the full wait, so the first self-scroll needs no pause unless StopScrolling has
    // set the timer to 0 before.
    float m_ScrollTimer = SELF_SCROLL_PAUSE_SECONDS;
    float m_AutoOpenTimer = 0.0f;
    eState m_State = eState::HIDE_WITHOUT_TRAY_BUTTON;
    bool m_HasScrollControllerReset = false;
    bool m_PauseScrolling = true;
    // True until Enable reaches an available tray with a connection, or the connection returns to
    // an active place.
    bool m_PauseAutoOpen = true;
    bool m_IsActive = false;
    // Keyed by app code. An entry can turn null when its item is destroyed elsewhere, hence the
    // null checks on lookup.
    OrderedMap<std::string, Ref<CrossPromoItem>> m_CrossPromoItems;
    bool m_TrayHasContent = false;
    std::shared_ptr<CrossPromoLocation> m_CurrentLocation;
    // Outlives the place pointer: Disable does not clear it, so the last close event still has a
    // name.
    std::string m_CurrentLocationName;
    float m_InitialScrollItemPadding = 0.0f;
    eTelemetryOpenReason m_CurrentOpenReason = eTelemetryOpenReason::automatic;
    DateTime m_TrayOpenTime;
    // Filled by taps, counted by the close event and emptied by Hide.
    std::vector<std::string> m_CurrentAppNamesTapped;
    int m_CurrentNumberOfActiveItems = 0;
    // Set when a scroller reset was asked for while the UI was invisible.
    bool m_ResetScrollControllerUponVisible = false;
};

} // namespace Orvik::CrossPromo
