/*
 * Compares the device's screen size with a list of limits and multiplies the object's x and y
 * scale by the matching ratio. The flag picks creation or start for this, so that the two hooks
 * never both scale.
 */
#include "core/display/scale_by_device_screen_size.h"

#include "engine/scene/fields.h"
#include "native/device/hardware_manager.h"

void ScaleByDeviceScreenSizeData::Describe(Fields& fields) {
    fields.Add("m_Name", m_Name);
    fields.Add("m_ScreenSizeLowerThan", m_ScreenSizeLowerThan);
    fields.Add("m_ScaleRatio", m_ScaleRatio);
}

void ScaleByDeviceScreenSize::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ApplyOnCreate", m_ApplyOnCreate);
    fields.Add("m_ScreenSizeData", m_ScreenSizeData);
}

void ScaleByDeviceScreenSize::UpdateScale() {
    // The order of the records matters: with limits 7 and then 5, a 4 inch screen takes the first
    // and never reaches the second. With no match the scale stays.
    for (const ScaleByDeviceScreenSizeData& record : m_ScreenSizeData) {
        if (HardwareManager::Instance().GetDeviceScreenSize() < record.m_ScreenSizeLowerThan) {
            GetTransform().SetLocalScale(GetTransform().LocalScale() * WithZ(Vector2(record.m_ScaleRatio), 1.0f));
            return;
        }
    }
}

void ScaleByDeviceScreenSize::OnCreate() {
    if (m_ApplyOnCreate) {
        UpdateScale();
    }
}

void ScaleByDeviceScreenSize::OnStart() {
    if (!m_ApplyOnCreate) {
        UpdateScale();
    }
}
