#include "worldmap_inhabitants/worldmap_inhabitants_types.h"

#include "worldmap_inhabitants/character_entity_data.h"
#include "worldmap_inhabitants/creations/eatable_cake_entities_data.h"

void RegisterWorldMapInhabitantsTypes(TypeRegistry&) {
    RecordTypes::Add<CharacterEntityData>("CharacterEntityData");
    RecordTypes::Add<EatableCakeEntitiesData>("EatableCakeEntitiesData");
}
