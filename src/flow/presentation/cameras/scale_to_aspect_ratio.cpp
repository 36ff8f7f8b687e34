#include "flow/presentation/cameras/scale_to_aspect_ratio.h"

#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"

#include <algorithm>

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
    const auto preset = std::find_if(m_ScaleInfo.rbegin(), m_ScaleInfo.rend(),
                                     [this](const ScaleInfo& info) { return m_Camera->Aspect() > info.Ratio(); });
    if (preset == m_ScaleInfo.rend()) {
        return;
    }
    GetTransform().SetLocalScale({preset->ScaleX, preset->ScaleY, 1});
    GetTransform().Move(preset->PositionOffset);
    m_SelectedScreenSize = preset->ScreenSize;
}
