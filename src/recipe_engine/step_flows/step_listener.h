#pragma once

#include "flow/views/view_component.h"

class Step;

/// Hears the named events of the activity step under whose view it stands.
class StepListener : public ViewComponent {
public:
    virtual void OnStepEvent(View& stepView, Step& step, std::string_view eventName, const Boxed& parameter) {}
};
