/*
 * Subscribes the entity to the start of the camera's zoom once its base is initialized.
 */
#include "worldmap/entities/ui_entity.h"

#include "worldmap/camera/camera_manager.h"

void UIEntity::Initialize() {
    Entity::Initialize();
    WorldMap::Camera::CameraManager::Instance()->Context().m_OnZoomStart.Add(this, &UIEntity::OnCameraZoom);
}
