/*
 * Shows one app icon at a time and runs the cycle that replaces it. ShowButton settles the icon
 * position and slides the panel in; FlipImage applies the textures, waits, advances the position
 * and starts the effect. The effect answers with SWITCH_ICON, on which SetCurrentStatus starts
 * FlipImage again. The cycle type decides whether the shared position is reset, kept or saved.
 * Restarting the flip first stops the routines of this button, so two flips do not advance the
 * position side by side.
 */
#include "network/hub/button/orvik_network_hub_button.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/platform/device_facts.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "input_ui/scene_ui/ui_button.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/hub/button/effects/orvik_network_hub_button_ui_effect.h"
#include "network/hub/button/orvik_network_hub_button_manager.h"
#include "network/hub/button/orvik_network_hub_button_ui.h"
#include "persistence/save/save_manager.h"

namespace Orvik::OrvikNetwork::Hub::Button {

namespace {

using eCycle = Configurations::OrvikNetworkHubCycle::eType;

/// The icon position is the run's, shared by every button made in it.
struct ImageIndex {
    int value = 0;
};

int& CurrentIndex() {
    return PerApp<ImageIndex>::Get().value;
}

OrvikNetworkHubButtonManager* Manager() {
    return OrvikNetworkHubButtonManager::Find();
}

// Without a manager or configuration this is a static empty list, so callers may hold the
// reference and simply count zero apps.
const std::vector<std::string>& Apps() {
    static const std::vector<std::string> none;
    const OrvikNetworkHubButtonManager* manager = Manager();
    return manager && manager->Configuration() ? manager->Configuration()->Apps() : none;
}

// A missing reachability service counts as offline, which keeps Show from sliding the panel in.
bool IsInternetReachable() {
    return !OrvikInternetReachability::IsInstanceNull() && OrvikInternetReachability::Instance().IsInternetReachable();
}

} // namespace

void OrvikNetworkHubButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Button", m_Button, Required);
    fields.Add("m_ButtonCollider", m_ButtonCollider, Required);
    fields.Add("m_OrvikNetworkHubButtonUIPanel", m_OrvikNetworkHubButtonUIPanel, Required);
    fields.Add("m_OrvikNetworkHubButtonUIEffect", m_OrvikNetworkHubButtonUIEffect, Required);
    fields.Add("m_ButtonRenderer", m_ButtonRenderer);
}

int OrvikNetworkHubButton::CurrentImageIndex() {
    return CurrentIndex();
}

void OrvikNetworkHubButton::SetCurrentImageIndex(int index) {
    CurrentIndex() = index;
}

// Moves the button by a percentage of its own local position and corrects the panel's hidden
// difference to match. For "10,20" at (200, 100) both shifts are 20 and the button goes to (180,
// 80). The shift is taken from the current position, so a second call moves it again, from x 180
// to 162.
void OrvikNetworkHubButton::InitializeButton(const OrvikNetworkHubButtonConfig::LocationEntry& entry,
                                             const std::string& location) {
    m_LocationName = location;
    m_LocationEntry = entry;
    float percentX = 0.0f;
    float percentY = 0.0f;
    // A malformed offset is read as no offset.
    if (std::sscanf(entry.ButtonOffsetPercentage.c_str(), " %f , %f", &percentX, &percentY) != 2) {
        // The scan may have filled the first number only, so both are cleared; "15" alone would
        // otherwise still shift x.
        percentX = 0.0f;
        percentY = 0.0f;
    }
    Transform& transform = GetTransform();
    const Vector3 position = transform.LocalPosition();
    const float dx = percentX / 100.0f * position.x;
    const float dy = percentY / 100.0f * position.y;
    Button::OrvikNetworkHubButtonUIPanel& panel = *m_OrvikNetworkHubButtonUIPanel;
    const Vector3 slide = panel.HiddenPositionDiff();
    // What the position loses, the difference gains, so their sum on the sliding axis stays as it
    // was. The other axis is set to zero.
    if (panel.SlideAxis() == Button::OrvikNetworkHubButtonUIPanel::eSlideAxis::HORIZONTAL) {
        panel.SetHiddenPositionDiff({dx + slide.x, 0.0f, slide.z});
    } else {
        panel.SetHiddenPositionDiff({0.0f, dy + slide.y, slide.z});
    }
    transform.SetLocalPosition({position.x - dx, position.y - dy, position.z});
}

std::string OrvikNetworkHubButton::GetCurrentImage() const {
    const auto& apps = Apps();
    const int index = CurrentIndex();
    return index >= 0 && index < static_cast<int>(apps.size()) ? apps[index] : std::string();
}

void OrvikNetworkHubButton::SetIsVisible(bool isVisible) {
    m_IsVisible = isVisible;
    m_Button->SetActive(isVisible);
}

bool OrvikNetworkHubButton::HasTexture(int index) const {
    const auto& apps = Apps();
    const OrvikNetworkHubButtonManager* manager = Manager();
    return manager && index >= 0 && index < static_cast<int>(apps.size()) && manager->GetTexture(apps[index]);
}

// Walks forward, wrapping at the end, to the next app that has a texture, for one lap at most.
// With four apps, position 3 and a texture for app 1 alone, it passes 0 and stops at 1. A lap ends
// on the starting app, so a sole available icon is found again.
void OrvikNetworkHubButton::SetNextImageIndex() {
    const int count = static_cast<int>(Apps().size());
    if (count == 0) {
        return;
    }
    int& index = CurrentIndex();
    const int start = index;
    for (int tries = 0; tries < count; ++tries) {
        // The remainder keeps the sign in C++, so the count is added and the remainder taken
        // again: -3 of 4 gives -2, then 2.
        index = ((index + 1) % count + count) % count;
        if (HasTexture(index)) {
            return;
        }
    }
    // Matters for a start outside the list, since a full lap from inside it has already come back
    // to the start.
    index = start;
}

void OrvikNetworkHubButton::LoadCycleSettings() {
    const OrvikNetworkHubButtonManager* manager = Manager();
    m_CycleType = manager && manager->Configuration() ? manager->Configuration()->CycleType() : eCycle::NoCycle;
    int& index = CurrentIndex();
    switch (m_CycleType) {
    case eCycle::ResumeCycle:
        if (!SaveManager::IsInstanceNull()) {
            index = SaveManager::Instance().Load(APP_POSITION_SAVE_KEY, index);
        }
        // The list may be shorter than at the last save: a saved 5 against four apps starts over
        // at 0. A negative value passes through, and ShowButton then returns without showing
        // anything.
        if (index >= static_cast<int>(Apps().size())) {
            index = 0;
        }
        break;
    case eCycle::NoCycle:
        index = 0;
        break;
    case eCycle::SessionCycle:
        break;
    }
}

// Goes by the cycle type read in the last ShowButton. Until the first one that is NoCycle, which
// puts the shared position back to 0.
void OrvikNetworkHubButton::SaveCycleSettings() {
    switch (m_CycleType) {
    case eCycle::ResumeCycle:
        if (!SaveManager::IsInstanceNull()) {
            SaveManager::Instance().Save(APP_POSITION_SAVE_KEY, CurrentIndex(), true);
        }
        break;
    case eCycle::NoCycle:
        CurrentIndex() = 0;
        break;
    case eCycle::SessionCycle:
        break;
    }
}

void OrvikNetworkHubButton::ShowButton() {
    LoadCycleSettings();
    if (CurrentIndex() < 0) {
        return;
    }
    if (!HasTexture(CurrentIndex())) {
        SetNextImageIndex();
    }
    // The flip starts even when no slide follows, for instance while offline. If one does follow,
    // StartAnimation starts the flip over.
    RestartFlip();
    if (m_Button->IsEnabled() && !m_IsAnimating) {
        Show();
    }
}

void OrvikNetworkHubButton::Show() {
    if (!IsInternetReachable() || m_IsAnimating || !m_Button->IsEnabled()) {
        return;
    }
    StartAnimation();
    if (OrvikNetworkHubButtonManager* manager = Manager()) {
        manager->LogShowButtonTelemetry();
        manager->LogTelemetryEventWithLocation(std::string(BUTTON_SERVED_EVENT));
    }
}

void OrvikNetworkHubButton::StartAnimation() {
    bool hasAnyIcon = false;
    for (int index = 0; index < static_cast<int>(Apps().size()) && !hasAnyIcon; ++index) {
        hasAnyIcon = HasTexture(index);
    }
    if (!hasAnyIcon) {
        // The service hears the reason first; HideImmediately then reports HIDDEN, so this status
        // is only passed through.
        SetCurrentStatus(eOrvikNetworkHubButtonStatus::NO_APP_ICONS_FOUND);
        HideImmediately();
        return;
    }
    // A button already displayed or sliding keeps its running cycle instead of starting it over.
    if (CurrentStatus() == eOrvikNetworkHubButtonStatus::DISPLAYED || m_IsAnimating) {
        return;
    }
    RestartFlip();
    SetCurrentStatus(eOrvikNetworkHubButtonStatus::WILL_DISPLAY);
    const OrvikNetworkHubButtonManager* manager = Manager();
    m_OrvikNetworkHubButtonUIPanel->Show(true, true, manager && manager->UseUnscaledTime());
    m_OrvikNetworkHubButtonUIEffect->PlaySlideEffect();
}

void OrvikNetworkHubButton::SetCurrentStatus(eOrvikNetworkHubButtonStatus status) {
    // Derived anew from each status, so anything but the two sliding ones, SWITCH_ICON included,
    // clears it.
    m_IsAnimating =
        status == eOrvikNetworkHubButtonStatus::SLIDING_OUT || status == eOrvikNetworkHubButtonStatus::SLIDING_IN;
    m_OrvikNetworkHubButtonService.SetCurrentStatus(status);
    if (status == eOrvikNetworkHubButtonStatus::SWITCH_ICON) {
        RestartFlip();
    }
}

void OrvikNetworkHubButton::RestartFlip() {
    // A flip still waiting would otherwise advance the shared position as well. On an inactive
    // object the old routines stop and no new one starts.
    StopAllRoutines();
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(FlipImage());
    }
}

Routine OrvikNetworkHubButton::Wait(float seconds) {
    const OrvikNetworkHubButtonManager* manager = Manager();
    if (manager && manager->UseUnscaledTime()) {
        co_await RealSeconds(seconds);
    } else {
        co_await Seconds(seconds);
    }
}

// Handles one icon and ends; it does not loop. The next pass comes from the effect, through
// SWITCH_ICON and RestartFlip.
Routine OrvikNetworkHubButton::FlipImage() {
    const std::string app = GetCurrentImage();
    if (OrvikNetworkHubButtonManager* manager = Manager(); manager && !app.empty()) {
        if (const std::shared_ptr<Texture> texture = manager->GetTexture(app)) {
            // The renderer is looked up once and kept, unless the scene already supplied one.
            if (!m_ButtonRenderer) {
                m_ButtonRenderer = m_Button->GetComponent<Renderer>();
            }
            if (m_ButtonRenderer && m_ButtonRenderer->SharedMaterial()) {
                ApplyTextures(m_ButtonRenderer->OwnMaterial(), texture, manager->GetMaskTexture(),
                              manager->GetOutlineTexture());
            }
        }
    }
    // Gives a hidden button one frame; it does not wait until the button becomes visible.
    if (!m_IsVisible) {
        co_await NextFrame();
    }
    if (!m_InitialWaitDone) {
        // The delay belongs to the showing, not to each run: a restart during it goes on to the cycle time.
        m_InitialWaitDone = true;
        // With a delay of 2 and a cycle time of 5, the first effect starts after about 7 seconds,
        // and later ones about 5 seconds after their flip began.
        co_await Wait(static_cast<float>(m_LocationEntry.CycleStartDelayInSecs));
    }
    co_await Wait(Strings::Contains(Strings::ToLower(app), "orvikicon")
                      ? 0.0f
                      : static_cast<float>(m_LocationEntry.AppCycleTimeInSecs));
    // The position moves before the effect starts, because the flip that the effect triggers reads
    // its icon from it.
    SetNextImageIndex();
    // A cycle time below 1 starts no effect, so this pass brings no switch and the icon on screen
    // stays.
    if (m_LocationEntry.AppCycleTimeInSecs >= 1) {
        m_OrvikNetworkHubButtonUIEffect->StartEffect();
    }
}

void OrvikNetworkHubButton::ApplyTextures(Material* material, const std::shared_ptr<Texture>& texture,
                                          const std::shared_ptr<Texture>& mask,
                                          const std::shared_ptr<Texture>& outline) {
    if (material == nullptr) {
        throw std::invalid_argument("material");
    }
    // The textures come from the content provider, which owns them; the material only lets go of the last one.
    if (texture) {
        material->SetTexture("_MainTex", texture);
    }
    if (mask) {
        material->SetTexture("_MaskTex", mask);
    }
    if (outline) {
        material->SetTexture("_OutlineTex", outline);
    }
}

// Lets the panel slide away, where HideImmediately removes it at once. CleanUp runs even if the
// button is already hidden, so the position is saved again and the start delay applies to the next
// showing.
void OrvikNetworkHubButton::Hide() {
    if (CurrentStatus() != eOrvikNetworkHubButtonStatus::HIDDEN) {
        m_OrvikNetworkHubButtonUIEffect->StopEffect(false);
        const OrvikNetworkHubButtonManager* manager = Manager();
        m_OrvikNetworkHubButtonUIPanel->Hide(true, true, manager && manager->UseUnscaledTime());
    }
    CleanUp();
}

void OrvikNetworkHubButton::HideImmediately() {
    m_OrvikNetworkHubButtonUIEffect->StopEffect(true);
    m_OrvikNetworkHubButtonUIPanel->HideImmediate(true);
    SetCurrentStatus(eOrvikNetworkHubButtonStatus::HIDDEN);
    // Set directly, so the tap button's active state is not touched here as it would be by
    // SetIsVisible.
    m_IsVisible = false;
    CleanUp();
}

void OrvikNetworkHubButton::CleanUp() {
    // Stopped before the save, so that no pending flip moves the position after it was stored.
    StopAllRoutines();
    SaveCycleSettings();
    m_InitialWaitDone = false;
}

void OrvikNetworkHubButton::OnDestroy() {
    SaveCycleSettings();
    StopAllRoutines();
}

// Whole multiples of the base density, rounded down: 326 dpi gives 2, while 96 dpi would give 0
// and is raised to 1. An unknown density, reported as 0 or less, also counts as 1.
int OrvikNetworkHubButton::ScreenScale() {
    const float dpi = DeviceFacts::Current().dpi;
    return dpi > 0.0f ? std::max(1, static_cast<int>(dpi / BASE_SCREEN_DENSITY)) : 1;
}

// The division rounds down: a standard of 300 makes 2 multiples, or 256, and a screen scale of 2
// doubles the side to 512. The standard has to be at least 128 for a side above zero.
Vector3 OrvikNetworkHubButton::GetButtonResolution() {
    const OrvikNetworkHubButtonManager* manager = Manager();
    const int standard =
        manager && manager->Configuration() ? manager->Configuration()->StandardImageResolution() : BASE_RESOLUTION;
    // Images come in whole multiples of the base resolution.
    const int multiple = standard / BASE_RESOLUTION;
    const float side = static_cast<float>(ScreenScale() * multiple * BASE_RESOLUTION);
    return {side, side, 1.0f};
}

} // namespace Orvik::OrvikNetwork::Hub::Button
