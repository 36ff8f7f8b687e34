#pragma once

#include "engine/scene/component.h"

/// Keeps its object active exactly while the internet can be reached.
class ToggleInternet : public Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnReachabilityChanged(bool isReachable) { Owner().SetActive(isReachable); }
};
