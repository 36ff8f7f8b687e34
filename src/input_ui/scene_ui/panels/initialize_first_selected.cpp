/*
 * Clears both selections once, at creation. Without an event system on the same object, or when
 * the target platform is tvOS, nothing is touched.
 */
#include "input_ui/scene_ui/panels/initialize_first_selected.h"

#include "engine/ui/event_system.h"
#include "input_ui/canvas/oui_style.h"

void InitializeFirstSelected::OnCreate() {
    using namespace OrvikStudios::OrvikUI;
    auto* eventSystem = GetComponent<EventSystem>();
    if (!eventSystem || PlatformUtility::GetTargetPlatform() == PlatformUtility::TVOS_PLATFORM) {
        return;
    }
    eventSystem->SetFirstSelected(nullptr);
    eventSystem->SetSelectedGameObject(nullptr);
}
