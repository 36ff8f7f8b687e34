#pragma once

#include "engine/scene/component.h"

/// Gives plain objects a call in every frame. It exists from the launch on. Main thread only.
class UpdateRunner : public Component {
public:
    static UpdateRunner& Instance();
    static Event<>& UpdateCallback();
    static Event<>& LateUpdateCallback();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    bool IsInstance() const;
};
