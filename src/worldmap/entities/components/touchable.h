#pragma once

#include "input_ui/touch/touch_event.h"
#include "worldmap/entities/entity_component.h"

struct TouchEventArgs {
    TouchEvent touchEvent;
};

/// Makes an entity answer taps on the collider beside it.
class Touchable : public EntityComponent {
public:
    Event<Touchable&, const TouchEventArgs&> OnFired;

    virtual void OnPressed(const TouchEvent& evt) { OnFired.Raise(*this, TouchEventArgs{evt}); }
};
