#pragma once

#include "engine/scene/component.h"

/// Marks an object that only helps to lay a scene out: it is gone as soon as the game creates it.
class EditorOnly : public Component {
protected:
    void OnCreate() override { DestroyNow(&Owner()); }
};
