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
    /// Tapped while a scripted sequence holds the map: nothing may start, but the tap can still be answered.
    Event<Touchable&, const TouchEventArgs&> OnHeldBack;

    void OnPressed(const TouchEvent& evt) { OnFired.Raise(*this, TouchEventArgs{evt}); }
    void OnPressedWhileBlocked(const TouchEvent& evt) { OnHeldBack.Raise(*this, TouchEventArgs{evt}); }
};
