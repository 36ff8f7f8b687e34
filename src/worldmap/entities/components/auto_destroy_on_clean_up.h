#pragma once

#include "worldmap/entities/entity_component.h"

class Point;

/// Lets an object go away with the path point whose clean-up event it listens to.
class AutoDestroyOnCleanUp : public EntityComponent {
public:
    void OnCleanUp(Point& sender) { Destroy(&Owner()); }
};
