#pragma once

#include "flow/views/view.h"

/// The creative workshop's home, where its steps start and end: coming back to it, the step items of the flow just
/// played are put away, as the map puts away an activity's.
class CreativeHomeView : public View {
protected:
    void OnViewOpened() override;
};
