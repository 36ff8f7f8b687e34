/*
 * Adds the bowl classes, the contents and pieces shown inside them, and the mixtures and volumes
 * to the scene's type registry in one call.
 */
#include "cooking/bowls/bowl_types.h"

#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "cooking/bowls/mixtures/dynamic_liquid_mixture.h"
#include "cooking/bowls/mixtures/scalable_mixture.h"
#include "cooking/bowls/mixtures/volume.h"
#include "cooking/bowls/mold.h"
#include "cooking/bowls/smoothie_bowl.h"
#include "engine/scene/type_registry.h"

void RegisterBowlTypes(TypeRegistry& types) {
    // Types go in by name, bases and subclasses alike, so a new subclass needs its own entry as
    // well as its base's.
    types.Add<GenericBowl, Bowl, SmoothieBowl, GlassBowl, MoldInOven, PowderMold>();
    types.Add<BowlContentController, BowlContent, MixtureLayer, SpecialIngredient, MeltingSpecialIngredient,
              EggSpecialIngredient>();
    types.Add<DynamicMixture, DynamicLiquidMixture, DynamicLiquidSolidMixture, DynamicSolidMixture>();
    types.Add<ScalableMixture, ScalableMixtureInOven, Volume, VolumeMixingBowl, RisingPowderVolume>();
}
