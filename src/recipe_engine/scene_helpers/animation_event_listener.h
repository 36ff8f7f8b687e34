#pragma once

#include "core/observer/subject.h"

/// Passes a clip's event on to its observers, with no argument.
class AnimationEventListener : public Subject {
public:
    void OnEvent() { NotifyObservers(); }

    void Describe(Fields& fields) override;
};
