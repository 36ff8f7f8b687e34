/*
 * Writes the internal-device note into its label on creation, or switches off the whole owning
 * object when there is nothing to say.
 */
#include "native/device/internal_device_text.h"

#include "engine/scene/fields.h"
#include "input_ui/canvas/oui_text.h"
#include "native/device/device.h"

void InternalDeviceText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Text", m_Text);
}

void InternalDeviceText::OnCreate() {
    // With no label assigned, the owner stays active.
    if (!m_Text) {
        return;
    }
    const std::string text = Device::IsInternal() ? std::string(INTERNAL_DEVICE_MESSAGE) : std::string();
    m_Text->SetText(text);
    if (text.empty()) {
        Owner().SetActive(false);
    }
}
