#include "network/core/ovw_debug.h"

#include "ads/debugging/advertisement_console.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace {

Button* ButtonOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<Button>() : nullptr;
}

} // namespace

void OVWDebug::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Menu", m_Menu, Required);
    fields.Add("m_CloseButton", m_CloseButton, Required);
    fields.Add("m_RemoveIdButton", m_RemoveIdButton);
    fields.Add("m_ConsoleButton", m_ConsoleButton, Required);
    fields.Add("m_IdText", m_IdText);
}

void OVWDebug::OnCreate() {
    HideMenu();
    if (Button* close = ButtonOf(m_CloseButton)) {
        close->onClick.emplace_back(this, &OVWDebug::HideMenu);
    }
    if (Button* console = ButtonOf(m_ConsoleButton)) {
        console->onClick.emplace_back(
            this, [] { Orvik::Advertisements::Debugging::AdvertisementConsole::SetToggleButtonVisibility(true); });
    }
}

void OVWDebug::HideMenu() {
    m_Menu->SetActive(false);
}
