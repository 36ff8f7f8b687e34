/*
 * Passes one component's frame updates on to two events. The events live in per-app state, apart
 * from the component, so subscribing neither needs nor creates a runner.
 */
#include "core/timing/update_runner.h"

#include "engine/base/per_app.h"
#include "engine/scene/scene.h"

namespace {

struct RunnerState {
    Ref<UpdateRunner> instance;
    Event<> update;
    Event<> lateUpdate;
};

RunnerState& Shared() {
    return PerApp<RunnerState>::Get();
}

} // namespace

UpdateRunner& UpdateRunner::Instance() {
    Ref<UpdateRunner>& instance = Shared().instance;
    // The reference is empty before first use and after the runner is destroyed. A runner already
    // in a scene is taken before a new one is made.
    if (!instance) {
        instance = Scenes::FindComponent<UpdateRunner>();
    }
    if (!instance) {
        SceneObject& object = SceneObject::Create("Update Runner");
        object.KeepAcrossLoads();
        instance = object.AddComponent<UpdateRunner>();
    }
    return *instance;
}

Event<>& UpdateRunner::UpdateCallback() {
    return Shared().update;
}

Event<>& UpdateRunner::LateUpdateCallback() {
    return Shared().lateUpdate;
}

void UpdateRunner::OnUpdate() {
    if (IsInstance()) {
        UpdateCallback().RaiseGuarded();
    }
}

void UpdateRunner::OnLateUpdate() {
    if (IsInstance()) {
        LateUpdateCallback().RaiseGuarded();
    }
}

// A second runner, placed in a scene, must not make every callback run twice.
bool UpdateRunner::IsInstance() const {
    return &Instance() == this;
}
