#include "activities_creative/activities_creative_types.h"

#include "activities_creative/utilities/flash.h"
#include "activities_creative/utilities/highlightable_button.h"
#include "activities_creative/utilities/touchable_object.h"
#include "engine/scene/type_registry.h"

void RegisterActivitiesCreativeTypes(TypeRegistry& types) {
    types.Add<Flash, HighlightableButton, TouchableObject>();
}
