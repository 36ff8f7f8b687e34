#include "worldmap_inhabitants/worldmap_inhabitants_types.h"

#include "worldmap_inhabitants/character_entity_data.h"

void RegisterWorldMapInhabitantsTypes(TypeRegistry&) {
    RecordTypes::Add<CharacterEntityData>("CharacterEntityData");
}
