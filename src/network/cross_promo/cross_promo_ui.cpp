/*
 * Runs the promo tray's on-screen side: the drawer's configuration sets its scale, label and slide
 * time, the drawer's controller supplies the state that picks the buttons, and button presses are
 * passed on as events. OnStart must record the authored scales before UpdateTrayScale will do
 * anything, because each rescale starts from them. Show and Hide slide three panels that share one
 * configured duration, and the main panel's completion callback finishes the tidying after an
 * animated hide. A timer started by Show feeds the open time into a running total for telemetry.
 */
#include "network/cross_promo/cross_promo_ui.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_manager.h"
#include "core/colors/color_extensions.h"
#include "core/logging/deorvik.h"
#include "core/timing/timer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_renderer.h"
#include "input_ui/canvas/oui_style.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "input_ui/scene_ui/text/localized_text.h"
#include "input_ui/scene_ui/ui_button.h"
#include "network/cross_promo/cross_promo_drawer.h"
#include "network/cross_promo/resettable_reposition_to_resize_cam.h"
#include "network/telemetry/drawer_user_activity.h"

namespace Orvik::CrossPromo {
namespace {

constexpr float DARKEN_AMOUNT = 0.5f;
// Length of one timer round. The total grows only when a round ends in OnTimerDone.
constexpr float TIME_SPENT_TICK_SECONDS = 1.0f;

// Null while there is no drawer or it has no controller, so callers test the result before use.
CrossPromoController* DrawerController() {
    const CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    return drawer ? drawer->Controller() : nullptr;
}

} // namespace

CrossPromoUI::CrossPromoUI() = default;
CrossPromoUI::~CrossPromoUI() = default;

// References marked Required are used without a null test nearly everywhere outside OnDestroy; the
// unmarked ones may stay empty and are tested before use. A new field should follow the same
// split.
void CrossPromoUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Background", m_Background);
    fields.Add("m_DarkenedBackgrounds", m_DarkenedBackgrounds);
    fields.Add("m_AdvertisementTextBackground", m_AdvertisementTextBackground, Required);
    fields.Add("m_AdvertisementText", m_AdvertisementText, Required);
    fields.Add("m_Root", m_Root, Required);
    fields.Add("m_TouchBlocker", m_TouchBlocker);
    fields.Add("m_Panel", m_Panel, Required);
    fields.Add("m_TopPanel", m_TopPanel, Required);
    fields.Add("m_BottomPanel", m_BottomPanel, Required);
    fields.Add("m_ScrollLimitParent", m_ScrollLimitParent);
    fields.Add("m_TrayButtonParent", m_TrayButtonParent, Required);
    fields.Add("m_AdvertisementTextResize", m_AdvertisementTextResize, Required);
    fields.Add("m_HideButtonResize", m_HideButtonResize, Required);
    fields.Add("m_AdTextWithButtonPosition", m_AdTextWithButtonPosition);
    fields.Add("m_AdTextNoButtonPosition", m_AdTextNoButtonPosition);
    fields.Add("m_TopScreenAnchor", m_TopScreenAnchor, Required);
    fields.Add("m_BottomScreenAnchor", m_BottomScreenAnchor, Required);
    fields.Add("m_HideButtonAnchor", m_HideButtonAnchor, Required);
    fields.Add("m_HideOffscreenAnchor", m_HideOffscreenAnchor, Required);
    fields.Add("m_TopShowTrayButtonParent", m_TopShowTrayButtonParent, Required);
    fields.Add("m_TopHideTrayButtonParent", m_TopHideTrayButtonParent, Required);
    fields.Add("m_BottomShowTrayButtonParent", m_BottomShowTrayButtonParent, Required);
    fields.Add("m_BottomHideTrayButtonParent", m_BottomHideTrayButtonParent, Required);
    fields.Add("m_TopShowTrayButton", m_TopShowTrayButton, Required);
    fields.Add("m_TopHideTrayButton", m_TopHideTrayButton, Required);
    fields.Add("m_BottomShowTrayButton", m_BottomShowTrayButton, Required);
    fields.Add("m_BottomHideTrayButton", m_BottomHideTrayButton, Required);
    fields.Add("m_HideButtonBottom", m_HideButtonBottom, Required);
    fields.Add("m_HideButtonTop", m_HideButtonTop, Required);
}

void CrossPromoUI::OnStart() {
    CrossPromoDrawer::ConfigurationUpdated().Add(this, &CrossPromoUI::OnConfigurationUpdated);
    m_HideOffscreenAnchor->Owner().SetActive(false);
    m_HideButtonAnchor->Owner().SetActive(false);
    for (const Ref<UIButton>& button : TrayButtons()) {
        button->ButtonFiredResponse.Add(this, &CrossPromoUI::OnTrayButtonFired);
    }
    for (const Ref<UIButton>& button : {m_HideButtonBottom, m_HideButtonTop}) {
        button->ButtonFiredResponse.Add(this, &CrossPromoUI::OnHideButtonFired);
    }
    m_Panel->PanelAnimationComplete = {this, &CrossPromoUI::OnPanelAnimationComplete};
    // The scale is read from the panel's parent because that is the object UpdateTrayScale later
    // writes to.
    if (m_TopPanel->Owner().Parent()) {
        m_InitialTopPanelScale = m_TopPanel->Owner().Parent()->GetTransform().LocalScale();
    }
    if (m_BottomPanel->Owner().Parent()) {
        m_InitialBottomPanelScale = m_BottomPanel->Owner().Parent()->GetTransform().LocalScale();
    }
    if (m_ScrollLimitParent) {
        m_InitialScrollLimitsScale = m_ScrollLimitParent->LocalScale();
    }
    // Opens the gate in UpdateTrayScale. Before this point the initial scales still hold their
    // default of one and would replace the authored ones.
    m_InitialSizesSet = true;
    // Switched off as components: UpdateTrayScale and UpdateAdvertisementText call Refresh on them
    // directly, after handing over a new scaler or start position.
    for (const Ref<ResettableRepositionToResizeCam>& repositioner : Repositioners()) {
        repositioner->SetEnabled(false);
    }
    SetupBackground();
}

void CrossPromoUI::OnDestroy() {
    // The event is reached without a drawer instance and is not tied to this object's lifetime, so
    // the handler has to be taken off by hand.
    CrossPromoDrawer::ConfigurationUpdated().Remove(this, &CrossPromoUI::OnConfigurationUpdated);
    // The buttons may be torn down in the same batch as this UI.
    for (UIButton* button : TrayButtons()) {
        if (button) {
            button->ButtonFiredResponse.Remove(this, &CrossPromoUI::OnTrayButtonFired);
        }
    }
    for (UIButton* button : {m_HideButtonBottom.Get(), m_HideButtonTop.Get()}) {
        if (button) {
            button->ButtonFiredResponse.Remove(this, &CrossPromoUI::OnHideButtonFired);
        }
    }
    // The timer's callback points back at this object, so it must not go on running.
    if (m_TimeSpentInView) {
        m_TimeSpentInView->Stop();
    }
}

void CrossPromoUI::OnUpdate() {
    // There is no timer until the first Show creates it.
    if (m_TimeSpentInView) {
        m_TimeSpentInView->Update();
    }
}

void CrossPromoUI::SetupBackground() {
    const OrvikStudios::OrvikUI::OUIStyle* style = OrvikStudios::OrvikUI::OUIStyle::Instance();
    if (!style || !style->Style()) {
        Deorvik::LogWarning(LOG_TAG, NO_STYLE_WARNING);
        return;
    }
    const Color primary = style->Style()->PrimaryColor().ToColor();
    if (m_Background) {
        if (Material* material = m_Background->OwnMaterial()) {
            material->SetColor("_Color", primary);
        }
    }
    // The first entry has to be filled for any darkening to happen, since its material serves the
    // whole list.
    if (m_DarkenedBackgrounds.empty() || !m_DarkenedBackgrounds.front()) {
        return;
    }
    Material* darkened = m_DarkenedBackgrounds.front()->OwnMaterial();
    if (!darkened) {
        return;
    }
    darkened->SetColor("_Color", ColorExtensions::Darken(primary, DARKEN_AMOUNT));
    // Read after the colour is set, then handed to each filled entry, so the others need no
    // colouring of their own.
    const std::shared_ptr<Material> shared = m_DarkenedBackgrounds.front()->SharedMaterial();
    for (MeshRenderer* renderer : m_DarkenedBackgrounds) {
        if (renderer) {
            renderer->SetSharedMaterial(shared);
        }
    }
}

// Use this to change edge: the two anchor methods move the root but leave m_CurrentPosition alone,
// and the label, tray button and close button all read that field. It is set first because
// UpdateAdvertisementText flips the label's height by it.
void CrossPromoUI::SetToAnchor(eScreenPosition screenPosition) {
    m_CurrentPosition = screenPosition;
    if (screenPosition == eScreenPosition::TOP) {
        SetToTopAnchor();
    } else {
        SetToBottomAnchor();
    }
    if (const CrossPromoDrawer* drawer = CrossPromoDrawer::Find(); drawer && drawer->Configuration()) {
        UpdateAdvertisementText(*drawer->Configuration());
    }
}

// The top hides the panel by +160 in y and the bottom by -160, so it leaves in opposite directions
// at the two edges.
void CrossPromoUI::SetToTopAnchor() {
    PlaceUnder(*m_TopScreenAnchor, HIDDEN_POSITION_DIFFERENCE);
}

void CrossPromoUI::SetToBottomAnchor() {
    PlaceUnder(*m_BottomScreenAnchor, -HIDDEN_POSITION_DIFFERENCE);
}

// Resets the panel to its origin before giving it the new hidden offset, so that no shift from the
// previous edge is carried over. The main panel ends up hidden, which is the state Show requires
// before it will open the tray.
void CrossPromoUI::PlaceUnder(Transform& anchor, float hiddenDifference) {
    m_Panel->GetTransform().SetLocalPosition({});
    m_Panel->SetHiddenPositionDiff({0.0f, hiddenDifference, 0.0f});
    m_Panel->HideImmediate(true);
    m_Root->Owner().SetParent(&anchor.Owner(), false);
}

void CrossPromoUI::OnConfigurationUpdated(CrossPromoConfiguration& config) {
    for (const Ref<UIPanel>& panel : Panels()) {
        panel->SetAnimationDuration(config.TrayPopUpTime());
    }
    // Scale comes before the label, because the label's backdrop is sized with the
    // m_InverseTrayScaler set here.
    UpdateTrayScale(config);
    UpdateAdvertisementText(config);
}

void CrossPromoUI::UpdateTrayScale(const CrossPromoConfiguration& config) {
    // A zero scaler or target ratio would lead to a division by zero below, so such a
    // configuration leaves the current scale as it is.
    if (CrossPromoDrawer::IsInstanceNull() || !m_InitialSizesSet || config.TrayScaler() == 0.0f ||
        config.TrayTargetAspectRatio() == 0.0f) {
        return;
    }
    // Taking the longer and shorter side makes the ratio the same in portrait and landscape.
    const float longSide = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
    const float shortSide = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    if (shortSide <= 0.0f) {
        return;
    }
    // With a scaler of 1, a target ratio of 1.6 and a 2400 by 1200 screen, the ratio is 2, the
    // scale 1.25 and the inverse 0.8.
    const float scale = config.TrayScaler() * (longSide / shortSide / config.TrayTargetAspectRatio());
    m_InverseTrayScaler = 1.0f / scale;
    // Multiplied from the recorded scale rather than the present one, so repeated configuration
    // updates do not compound.
    if (m_BottomPanel->Owner().Parent()) {
        m_BottomPanel->Owner().Parent()->GetTransform().SetLocalScale(m_InitialBottomPanelScale * scale);
    }
    if (m_TopPanel->Owner().Parent()) {
        m_TopPanel->Owner().Parent()->GetTransform().SetLocalScale(m_InitialTopPanelScale * scale);
    }
    // The limits take the inverse, so their factor and that of the panels multiply to one.
    if (m_ScrollLimitParent) {
        m_ScrollLimitParent->SetLocalScale(m_InitialScrollLimitsScale * m_InverseTrayScaler);
    }
    // Only the width is corrected: a view 1000 wide at an inverse of 0.8 is laid out as 800, with
    // its height unchanged. SetScaler merely stores the value, so the forced Refresh is what moves
    // the piece.
    for (const Ref<ResettableRepositionToResizeCam>& repositioner : Repositioners()) {
        repositioner->SetScaler({m_InverseTrayScaler, 1.0f});
        repositioner->Refresh(true);
    }
    TrayScaleChange.Raise(scale);
}

// Puts the label on its configured side and edge, sets its text, then fits the backdrop around it.
// It depends on the current location as well as the configuration, so it is also called when the
// tray opens or changes edge.
void CrossPromoUI::UpdateAdvertisementText(const CrossPromoConfiguration& config) {
    const auto side = config.AdTextPosition();
    const bool isRight = side == CrossPromoConfiguration::eAdTextPosition::RIGHT;
    auto* textRenderer = m_AdvertisementText->Owner().GetComponent<TextRenderer>();
    if (static_cast<int32_t>(side) != m_AdTextLastPosition && textRenderer) {
        textRenderer->SetAnchor(isRight ? eTextAnchor::MiddleRight : eTextAnchor::MiddleLeft);
    }
    // Only a label on the right has to leave room for the close button. With the default
    // positions, a closable tray at the bottom with its label on the right gives (735, -65.95,
    // -2).
    Vector3 position = AllowsTrayToClose() && isRight ? m_AdTextWithButtonPosition : m_AdTextNoButtonPosition;
    if (isRight) {
        position.x = -position.x;
    }
    // The label hangs from the hem that faces the screen, clear of the icons; the positions are laid out for the top.
    if (m_CurrentPosition == eScreenPosition::BOTTOM) {
        position.y = -position.y;
    }
    // Setting the start position moves nothing by itself; the forced Refresh applies it.
    m_AdvertisementTextResize->SetStartPosition(position);
    m_AdvertisementTextResize->Refresh(true);
    m_AdvertisementText->SetDefaultText(config.AdText());
    m_AdvertisementText->SetKey(config.AdTextLocalizationKey());
    if (textRenderer) {
        // Measured last, since world bounds depend on both the text and its place. Text 200 by 30
        // with an inverse scale of 0.8 gets a backdrop of (25 + 200) * 0.8 = 180 by (10 + 30) *
        // 0.8 = 32. The backdrop keeps its own depth.
        const Bounds bounds = textRenderer->WorldBounds();
        Transform& backdrop = m_AdvertisementTextBackground->GetTransform();
        backdrop.SetPosition({bounds.center.x, bounds.center.y, backdrop.Position().z});
        backdrop.SetLocalScale({(LABEL_MARGIN_X + bounds.size.x) * m_InverseTrayScaler,
                                (LABEL_MARGIN_Y + bounds.size.y) * m_InverseTrayScaler, backdrop.LocalScale().z});
    }
    m_AdTextLastPosition = static_cast<int32_t>(side);
}

// Governs whether the tray may be seen at all, apart from whether it is open. An instant return
// brings back the buttons, with the close button and offscreen anchor only if the controller is in
// SHOW. A gradual return starts with all three panels hidden, so that a later Show can slide them
// in.
void CrossPromoUI::SetVisible(bool visible, bool instant) {
    // Set before anything else, because SetCloseButtonVisible reads it.
    m_IsVisible = visible;
    SceneObject& trayButtons = m_TrayButtonParent->Owner();
    if (visible) {
        const CrossPromoController* controller = DrawerController();
        if (instant && controller && controller->CurrentState() == CrossPromoController::eState::SHOW) {
            SetCloseButtonVisible(true);
            m_HideOffscreenAnchor->Owner().SetActive(true);
        }
        if (instant) {
            trayButtons.SetActive(true);
        } else {
            for (const Ref<UIPanel>& panel : Panels()) {
                panel->HideImmediate(true);
            }
        }
        Visible.Raise(instant);
    } else {
        m_HideButtonAnchor->Owner().SetActive(false);
        m_HideOffscreenAnchor->Owner().SetActive(false);
        trayButtons.SetActive(false);
        Invisible.Raise(instant);
    }
    SetActive(m_TouchBlocker, visible);
}

void CrossPromoUI::Show() {
    // Only a hidden main panel can be opened, so a repeated Show raises no second TrayOpened and
    // does not restart the timer.
    if (!m_Panel->IsHidden()) {
        return;
    }
    m_IsTrayOpen = true;
    TrayOpened.Raise();
    DrawerUserActivity::OpenOVDrawer();
    DrawerUserActivity::AddTelemetry("drawer_displayed", "true");
    // Whether the tray may be closed depends on the current location, which can differ from the
    // last time the label was placed.
    if (const CrossPromoDrawer* drawer = CrossPromoDrawer::Find(); drawer && drawer->Configuration()) {
        UpdateAdvertisementText(*drawer->Configuration());
    }
    SetCloseButtonVisible(true);
    UpdateTrayButton();
    // A tray opened while the UI is invisible keeps these objects off; an instant SetVisible turns
    // them on later.
    if (m_IsVisible) {
        m_HideOffscreenAnchor->Owner().SetActive(true);
        m_TrayButtonParent->Owner().SetActive(true);
    }
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(TRAY_IN_SFX, false, 0.0f, 1.0f);
    }
    for (const Ref<UIPanel>& panel : Panels()) {
        panel->Show(true, true, false);
    }
    // One timer serves all openings. Reset drops the previous round, while m_TotalTimeSpent
    // carries on across openings.
    if (!m_TimeSpentInView) {
        m_TimeSpentInView = std::make_shared<Timer>(TIME_SPENT_TICK_SECONDS, false);
        m_TimeSpentInView->m_OnDone = {this, &CrossPromoUI::OnTimerDone};
    } else {
        m_TimeSpentInView->Reset();
    }
    m_TimeSpentInView->Start();
}

// Closes the tray. With hideTrayButton set, all three panels go and trayHasContent is ignored;
// otherwise the top and bottom panels are shown again if there is content to open. Apart from
// TrayClosed, the steps run even if the main panel is already hidden.
void CrossPromoUI::Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent) {
    if (!m_Panel->IsHidden()) {
        // Raised before m_IsTrayOpen is cleared, so a listener asking IsTrayOpen during the event
        // still sees the state from before the close.
        TrayClosed.Raise();
    }
    m_IsTrayOpen = false;
    if (m_TimeSpentInView) {
        m_TimeSpentInView->Stop();
    }
    // This path updates the tray button itself; the animated one leaves that to
    // OnPanelAnimationComplete, so the open tray's button stays up during the slide.
    if (hideImmediately) {
        m_HideOffscreenAnchor->Owner().SetActive(false);
        UpdateTrayButton();
        m_Panel->HideImmediate(true);
        if (hideTrayButton) {
            SetActive(m_TouchBlocker, false);
            m_TopPanel->HideImmediate(true);
            m_BottomPanel->HideImmediate(true);
            return;
        }
    } else {
        if (!AudioManager::IsInstanceNull()) {
            AudioManager::Instance().PlaySFX(TRAY_OUT_SFX, false, 0.0f, 1.0f);
        }
        m_Panel->Hide(true, true, false);
        if (hideTrayButton) {
            m_TopPanel->Hide(true, true, false);
            m_BottomPanel->Hide(true, true, false);
            return;
        }
    }
    if (!trayHasContent) {
        return;
    }
    if (m_IsVisible) {
        m_TrayButtonParent->Owner().SetActive(true);
    }
    // These panels carry the tray button, so they stay out while the main panel is away and the
    // user can open the tray again.
    m_TopPanel->Show(true, true, false);
    m_BottomPanel->Show(true, true, false);
}

// Opening needs no work here, since Show has already set up the buttons. After a close, the
// offscreen anchor and close button are switched off only now, so they last as long as the slide.
void CrossPromoUI::OnPanelAnimationComplete(bool isHidden) {
    if (!isHidden) {
        return;
    }
    UpdateTrayButton();
    m_HideOffscreenAnchor->Owner().SetActive(false);
    m_HideButtonAnchor->Owner().SetActive(false);
}

// Switches all variants off and then at most one on, so each early return leaves no button. The
// choice follows the controller's state rather than m_IsTrayOpen, so that state must be up to date
// before the call.
void CrossPromoUI::UpdateTrayButton() {
    for (const Ref<SceneObject>& variant : {m_TopShowTrayButtonParent, m_TopHideTrayButtonParent,
                                            m_BottomShowTrayButtonParent, m_BottomHideTrayButtonParent}) {
        variant->SetActive(false);
    }
    const CrossPromoController* controller = DrawerController();
    if (!controller || !controller->IsActive()) {
        return;
    }
    const auto state = controller->CurrentState();
    if (state == CrossPromoController::eState::HIDE_WITHOUT_TRAY_BUTTON ||
        state == CrossPromoController::eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON) {
        return;
    }
    // The Show variants go with an open tray: open at the bottom picks m_TopShowTrayButtonParent,
    // closed at the top picks m_BottomHideTrayButtonParent.
    const bool isOpen = state == CrossPromoController::eState::SHOW;
    // The button sits on the strip on the screen's side of the tray.
    if (m_CurrentPosition == eScreenPosition::BOTTOM) {
        (isOpen ? m_TopShowTrayButtonParent : m_TopHideTrayButtonParent)->SetActive(true);
    } else {
        (isOpen ? m_BottomShowTrayButtonParent : m_BottomHideTrayButtonParent)->SetActive(true);
    }
}

// A request to show is granted only if the location lets the tray close and the UI is visible. The
// choice between the top and bottom copies is made on each call, even when hiding.
void CrossPromoUI::SetCloseButtonVisible(bool visible) {
    SetActive(&m_HideButtonAnchor->Owner(), visible && AllowsTrayToClose() && m_IsVisible);
    const bool atBottom = m_CurrentPosition == eScreenPosition::BOTTOM;
    SetActive(m_HideButtonTop->Owner().Parent(), atBottom);
    SetActive(m_HideButtonBottom->Owner().Parent(), !atBottom);
}

// The UI only reports the press; opening or closing the tray is left to the listeners.
void CrossPromoUI::OnTrayButtonFired() {
    TrayButtonFired.Raise();
}

void CrossPromoUI::OnHideButtonFired() {
    HideButtonFired.Raise();
}

void CrossPromoUI::OnTimerDone() {
    // Added before Reset, which starts the next round afresh. The total is rounded down for
    // telemetry, so 3.7 is sent as 3.
    m_TotalTimeSpent += m_TimeSpentInView->TimeSpent();
    DrawerUserActivity::AddTelemetry("duration", std::to_string(static_cast<long long>(std::floor(m_TotalTimeSpent))));
    m_TimeSpentInView->Reset();
    m_TimeSpentInView->Start();
}

// False when the drawer, controller or location is missing, so the close button then stays off and
// the label takes the position without a button.
bool CrossPromoUI::AllowsTrayToClose() const {
    const CrossPromoController* controller = DrawerController();
    return controller && controller->CurrentLocation() && controller->CurrentLocation()->AllowTrayToClose();
}

std::array<Ref<UIPanel>, 3> CrossPromoUI::Panels() const {
    return {m_Panel, m_TopPanel, m_BottomPanel};
}

std::array<Ref<UIButton>, 4> CrossPromoUI::TrayButtons() const {
    return {m_TopShowTrayButton, m_TopHideTrayButton, m_BottomShowTrayButton, m_BottomHideTrayButton};
}

// The pieces that are laid out again with the inverse scale whenever the tray is rescaled.
std::array<Ref<ResettableRepositionToResizeCam>, 3> CrossPromoUI::Repositioners() const {
    return {m_TrayButtonParent, m_AdvertisementTextResize, m_HideButtonResize};
}

// Accepts null, for the optional touch blocker and for hide buttons without a parent.
void CrossPromoUI::SetActive(SceneObject* object, bool active) const {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace Orvik::CrossPromo
