#pragma once

#include "engine/scene/component.h"

/// Starts a canvas screen with no control selected: the event system on its object forgets its first and current
/// selection when this is created. Remote-driven devices keep theirs, as they need a focus from the start.
class InitializeFirstSelected : public Component {
protected:
    void OnCreate() override;
};
