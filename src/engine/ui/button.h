#pragma once

#include "engine/ui/selectable.h"

/// A selectable that reports a tap on it, or the confirm key while it is selected.
class Button : public Selectable {
public:
    /// Plain multicast: a handler added twice runs twice.
    std::vector<Callback<>> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override;

private:
    void Press();
};
