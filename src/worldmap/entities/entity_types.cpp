/*
 * Registers the map's entity types with the engine in a single call. The saved records go into the
 * static RecordTypes, each under a name given as text. The scene types, which are the entities,
 * their components, movers, walking states and grid parts, go into the registry that the caller
 * passes in. Nothing is created here.
 */
#include "worldmap/entities/entity_types.h"

#include "engine/scene/type_registry.h"
#include "worldmap/entities/components/auto_depth.h"
#include "worldmap/entities/components/auto_destroy_on_clean_up.h"
#include "worldmap/entities/components/movement_zone.h"
#include "worldmap/entities/components/passenger.h"
#include "worldmap/entities/components/progression_lock.h"
#include "worldmap/entities/components/scale_on_orthographic_size.h"
#include "worldmap/entities/components/solid_object.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/drinkable_slush_entities_data.h"
#include "worldmap/entities/eatable_cake_entities_data.h"
#include "worldmap/entities/entity_data.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/movement/custom_move_to_point.h"
#include "worldmap/entities/movement/move_on_tween_path.h"
#include "worldmap/entities/ui_entity.h"
#include "worldmap/entities/walking/dynamic_entity.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/entities/walking/puppet_animation.h"
#include "worldmap/grid/grid_drawer.h"
#include "worldmap/grid/grid_manager.h"
#include "worldmap/grid/world_map_location.h"

void RegisterEntityTypes(TypeRegistry& types) {
    // The text is the name the record is registered under. It is separate from the class name, so
    // renaming the class does not change it.
    RecordTypes::Add<EntityData>("EntityData");
    // The round-robin records of the map's cake and slush places, which the cake and slush steps read as they save.
    RecordTypes::Add<EatableCakeEntitiesData>("EatableCakeEntitiesData");
    RecordTypes::Add<DrinkableSlushEntitiesData>("DrinkableSlushEntitiesData");

    types.Add<Entity, EntityManager, UIEntity>();
    types.Add<AutoDepth2DDynamic, AutoDepth2DStatic, AutoDestroyOnCleanUp, MovementZone, Passenger, ProgressionLock,
              ScaleOnOrthographicSize, SnapDepthToRatio, SolidObject, StopZone, Touchable, TriggerMovementZone,
              TriggerStopZone>();
    // MoveComponent, the common base of these movers, is not registered; the concrete types are
    // listed by themselves.
    types.Add<CustomMoveToPoint, MoveOnTweenPath, MoveToPoint, StaticTweenPath>();
    // The same goes for the states: their base DynamicEntityState is left out, and a new concrete
    // state needs its own entry here.
    types.Add<DynamicEntity, DynamicEntityContext, PuppetAnimation, DynamicEntityActivityState,
              DynamicEntityDisabledState, DynamicEntityIdleState, DynamicEntityLoadingState, DynamicEntityNewWishState,
              DynamicEntitySelectedState, DynamicEntityWalkState>();
    types.Add<GridDrawer, GridManager, WorldMapLocation>();
}
