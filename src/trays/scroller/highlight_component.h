#pragma once

#include "engine/scene/component.h"

/// A marker inside a display object: it switches the renderer beside it.
class HighlightComponent : public Component {
public:
    virtual void Highlight() { SetShown(true); }
    virtual void Unhighlight() { SetShown(false); }

protected:
    void OnCreate() override { Unhighlight(); }

private:
    void SetShown(bool isShown);
};
