/*
 * Declares the tray's component, which is driven by method calls and answers through events. Two
 * independent flags describe it: SetVisible decides whether the tray may be seen, while Show and
 * Hide decide whether it is open. The scene fills the references through Describe, and OnStart
 * then records the authored scales from which later rescaling works. The remaining fields carry
 * the edge, label side, inverse scale and open time from one call to the next.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

class LocalizedText;
class MeshRenderer;
class Timer;
class UIButton;
class UIPanel;

namespace Orvik::CrossPromo {

class CrossPromoConfiguration;
class ResettableRepositionToResizeCam;

/// The drawer's tray on screen: laid out at the top or bottom edge, slid in and out with the buttons that fit its
/// state, scaled to the screen's shape, labelled as an advertisement, and timed while it stays open.
class CrossPromoUI : public Component {
public:
    /// The screen edge that carries the tray.
    enum class eScreenPosition : int32_t { BOTTOM = 0, TOP = 1 };

    static constexpr float HIDDEN_POSITION_DIFFERENCE = 160.0f;
    static constexpr std::string_view LOG_TAG = "CrossPromoDrawer";
    static constexpr std::string_view TRAY_IN_SFX = "Audio/SFX/ORV_CP_TrayIN";
    static constexpr std::string_view TRAY_OUT_SFX = "Audio/SFX/ORV_CP_TrayOUT";
    // Added to the text's whole width, not to each side: 25 leaves 12.5 at either end of the
    // centred backdrop, before the inverse tray scale is applied.
    static constexpr float LABEL_MARGIN_X = 25.0f;
    static constexpr float LABEL_MARGIN_Y = 10.0f;
    static constexpr std::string_view NO_STYLE_WARNING =
        "There currently is no Style set to choose material colours with for your tray. Is your OUIStyle scriptable "
        "asset missing a reference?";

    Event<> TrayOpened;
    // Raised by Hide only if the main panel was not hidden already.
    Event<> TrayClosed;
    Event<> TrayButtonFired;
    Event<> HideButtonFired;
    // Carries the instant flag given to SetVisible, and is raised on each such call even if the
    // tray was already visible.
    Event<bool> Visible;
    Event<bool> Invisible;
    // Carries the scale, not its inverse, once the panels and repositioners have taken it.
    Event<float> TrayScaleChange;

    CrossPromoUI();
    ~CrossPromoUI() override;

    void Describe(Fields& fields) override;

    void SetToAnchor(eScreenPosition screenPosition);
    void SetToTopAnchor();
    void SetToBottomAnchor();
    void SetVisible(bool visible, bool instant);
    void Show();
    void Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent);
    void SetCloseButtonVisible(bool visible);
    void UpdateTrayButton();
    void UpdateAdvertisementText(const CrossPromoConfiguration& config);
    void UpdateTrayScale(const CrossPromoConfiguration& config);
    void SetupBackground();
    void OnConfigurationUpdated(CrossPromoConfiguration& config);
    void OnPanelAnimationComplete(bool isHidden);
    void OnTrayButtonFired();
    void OnHideButtonFired();
    void OnTimerDone();

    [[nodiscard]] bool IsVisible() const { return m_IsVisible; }
    [[nodiscard]] bool IsTrayOpen() const { return m_IsTrayOpen; }
    [[nodiscard]] eScreenPosition CurrentPosition() const { return m_CurrentPosition; }
    [[nodiscard]] float InverseTrayScaler() const { return m_InverseTrayScaler; }
    // Sum of the finished timer rounds, so it stays at zero until the first round ends.
    [[nodiscard]] float TotalTimeSpent() const { return m_TotalTimeSpent; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void PlaceUnder(Transform& anchor, float hiddenDifference);
    void SetActive(SceneObject* object, bool active) const;
    [[nodiscard]] bool AllowsTrayToClose() const;
    [[nodiscard]] std::array<Ref<UIPanel>, 3> Panels() const;
    [[nodiscard]] std::array<Ref<UIButton>, 4> TrayButtons() const;
    [[nodiscard]] std::array<Ref<ResettableRepositionToResizeCam>, 3> Repositioners() const;

    Ref<MeshRenderer> m_Background;
    std::vector<Ref<MeshRenderer>> m_DarkenedBackgrounds;
    Ref<MeshRenderer> m_AdvertisementTextBackground;
    Ref<LocalizedText> m_AdvertisementText;
    Ref<Transform> m_Root;
    Ref<SceneObject> m_TouchBlocker;
    Ref<UIPanel> m_Panel;
    Ref<UIPanel> m_TopPanel;
    Ref<UIPanel> m_BottomPanel;
    Ref<Transform> m_ScrollLimitParent;
    Ref<ResettableRepositionToResizeCam> m_TrayButtonParent;
    Ref<ResettableRepositionToResizeCam> m_AdvertisementTextResize;
    Ref<ResettableRepositionToResizeCam> m_HideButtonResize;
    // Laid out for a label on the left at the top edge; x is negated for the right and y for the
    // bottom.
    Vector3 m_AdTextWithButtonPosition{-735.0f, 65.95f, -2.0f};
    // Lies 88.5 further from the middle than the position with a button, as no room is kept for
    // one.
    Vector3 m_AdTextNoButtonPosition{-823.5f, 65.95f, -2.0f};
    Ref<Transform> m_TopScreenAnchor;
    Ref<Transform> m_BottomScreenAnchor;
    Ref<Transform> m_HideButtonAnchor;
    Ref<Transform> m_HideOffscreenAnchor;
    Ref<SceneObject> m_TopShowTrayButtonParent;
    Ref<SceneObject> m_TopHideTrayButtonParent;
    Ref<SceneObject> m_BottomShowTrayButtonParent;
    Ref<SceneObject> m_BottomHideTrayButtonParent;
    Ref<UIButton> m_TopShowTrayButton;
    Ref<UIButton> m_TopHideTrayButton;
    Ref<UIButton> m_BottomShowTrayButton;
    Ref<UIButton> m_BottomHideTrayButton;
    Ref<UIButton> m_HideButtonBottom;
    Ref<UIButton> m_HideButtonTop;
    eScreenPosition m_CurrentPosition = eScreenPosition::BOTTOM;
    // The initial scales keep their default of one where a panel has no parent or no scroll limit
    // is set.
    Vector3 m_InitialTopPanelScale{1.0f, 1.0f, 1.0f};
    Vector3 m_InitialBottomPanelScale{1.0f, 1.0f, 1.0f};
    Vector3 m_InitialScrollLimitsScale{1.0f, 1.0f, 1.0f};
    bool m_InitialSizesSet = false;
    // Stays 1 until UpdateTrayScale first gets past its checks.
    float m_InverseTrayScaler = 1.0f;
    // The label side last applied, as an integer; -1 until there has been one.
    int32_t m_AdTextLastPosition = -1;
    bool m_IsVisible = true;
    bool m_IsTrayOpen = false;
    // Null until the first Show, then reused for later openings.
    std::shared_ptr<Timer> m_TimeSpentInView;
    // Kept across openings; only OnTimerDone adds to it.
    float m_TotalTimeSpent = 0.0f;
};

} // namespace Orvik::CrossPromo
