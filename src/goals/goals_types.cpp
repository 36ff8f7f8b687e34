#include "goals/goals_types.h"

#include "engine/scene/type_registry.h"
#include "goals/challenges/party_activity_requests.h"

void RegisterGoalsTypes(TypeRegistry& types) {
    types.Add<ActivityRequest, HairSalonActivityRequest, DressUpActivityRequest, MusicStageActivityRequest>();
}
