#pragma once

#include "worldmap/camera/memory/session_persistent_camera.h"
#include "worldmap/entities/entity_component.h"

/// A booth's framings, one for each way its activity can end.
class SessionPersistentCameraComponent : public EntityComponent {
public:
    void Describe(Fields& fields) override;

    /// Just before the activity is launched.
    virtual void Save();

private:
    /// A default is what the camera has when the framing is saved.
    struct sCameraInfo {
        void Describe(Fields& fields);

        eSessionPersistentCameraKey m_Key = eSessionPersistentCameraKey::Activity_Complete;
        Ref<Transform> m_CameraPosition;
        bool m_UseDefaultPosition = false;
        float m_ZoomRatio = 0.0f;
        bool m_UseDefaultZoom = false;
    };

    std::vector<sCameraInfo> m_CameraInfo;
};
