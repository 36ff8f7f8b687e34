#pragma once

#include "engine/scene/component.h"

/// A component that hears of the global pause while it is enabled.
class PausableBehaviour : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnPaused() = 0;
    virtual void OnResumed() = 0;
};
