/*
 * Shows a wait wheel made from a template and turns it in OnUpdate. SetShown removes the wheel it
 * finds in either case and builds a new one only when asked to show. A repeated call thus also
 * applies a changed overlay.
 */
#include "desktop/system_spinner.h"

#include "engine/assets/assets.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace {

constexpr float DEGREES_PER_SECOND = -240.0f;

} // namespace

void SystemSpinner::SetShown(bool isShown, bool hasOverlay) {
    if (const auto* shown = Scenes::FindComponent<SystemSpinner>()) {
        DestroyNow(&shown->Owner());
    }
    const auto* original = isShown ? Assets::LoadTemplate<SystemSpinner>("Desktop/SystemSpinner") : nullptr;
    if (original != nullptr) {
        const SystemSpinner& spinner = Instantiate(*original);
        spinner.Owner().KeepAcrossLoads();
        spinner.m_Overlay->SetActive(hasOverlay);
    }
}

void SystemSpinner::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Wheel", m_Wheel, Required);
    fields.Add("m_Overlay", m_Overlay, Required);
}

void SystemSpinner::OnUpdate() {
    // The angle comes from the clock and not from the last frame, so uneven frames do not change
    // the speed: a turn takes 360 / 240 = 1.5 seconds.
    m_Wheel->GetTransform().SetLocalAngle(Time::UnscaledNow() * DEGREES_PER_SECOND);
}
