/*
 * Keeps the settings for showing the grid in one shared component. Instance tries the
 * per-application reference, then the scenes, and last adds a component to the grid manager's
 * object.
 */
#include "worldmap/grid/grid_drawer.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "worldmap/grid/grid_manager.h"

GridDrawer& GridDrawer::Instance() {
    Ref<GridDrawer>& instance = PerApp<Ref<GridDrawer>>::Get();
    if (!instance) {
        instance = Scenes::FindComponent<GridDrawer>();
    }
    if (!instance) {
        instance = &GridManager::Instance().Owner().AddComponent<GridDrawer>();
    }
    return *instance;
}

void GridDrawer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_NodeGizmoSize", m_NodeGizmoSize);
    fields.Add("m_ShowGizmos", m_ShowGizmos);
}

void GridDrawer::OnCreate() {
    Ref<GridDrawer>& instance = PerApp<Ref<GridDrawer>>::Get();
    // The one registered first stays; a later one logs the error and leaves the reference alone.
    if (instance && instance != this) {
        Log::Error("You should only have one instance of GridDrawer!");
        return;
    }
    instance = this;
}
