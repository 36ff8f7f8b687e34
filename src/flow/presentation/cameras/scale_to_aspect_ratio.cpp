/*
 * Picks one preset by comparing the camera's aspect with the ratio of each listed screen, then
 * scales and shifts the object by it. The timing setting decides whether creation or start
 * triggers this; with neither, only an outside call to Refresh does.
 */
#include "flow/presentation/cameras/scale_to_aspect_ratio.h"

#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"

void ScaleToAspectRatio::ScaleInfo::Describe(Fields& fields) {
    fields.Add("ScreenSize", ScreenSize);
    fields.Add("PositionOffset", PositionOffset);
    fields.Add("ScaleX", ScaleX);
    fields.Add("ScaleY", ScaleY);
}

void ScaleToAspectRatio::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ScaleInfo", m_ScaleInfo);
    fields.Add("m_Camera", m_Camera);
    fields.Add("m_RefreshTiming", m_RefreshTiming);
}

void ScaleToAspectRatio::OnCreate() {
    if (m_RefreshTiming == eScaleTiming::AWAKE) {
        Refresh();
    }
}

void ScaleToAspectRatio::OnStart() {
    if (m_RefreshTiming == eScaleTiming::START) {
        Refresh();
    }
}

void ScaleToAspectRatio::Refresh() {
    if (CameraManager::IsInstanceNull()) {
        return;
    }
    if (!m_Camera) {
        m_Camera = CameraManager::Instance().MainCamera();
    }
    if (m_ScaleInfo.empty()) {
        return;
    }
    const float aspect = m_Camera->Aspect();
    ScaleInfo* selected = nullptr;
    // The last match wins, which relies on the increasing order. An aspect of 1.6 against 4:3, 3:2
    // and 16:9 selects 3:2. An aspect equal to a listed ratio takes the entry before it.
    for (ScaleInfo& info : m_ScaleInfo) {
        if (!info.IsInit()) {
            info.CalcRatio();
        }
        if (aspect > info.Ratio()) {
            selected = &info;
        }
    }
    if (!selected) {
        return;
    }
    // The scale is replaced, while the offset is added to the present position.
    GetTransform().SetLocalScale({selected->ScaleX, selected->ScaleY, 1});
    GetTransform().Move(selected->PositionOffset);
    m_SelectedScreenSize = selected->ScreenSize;
}
