/*
 * Makes the record and component types of the map's inhabitants known to the engine in one pass.
 * Data records go to RecordTypes, each under a name written out as a string, while components,
 * entities and character states go to the registry passed in, given by their C++ type alone. The
 * function is a straight list: it has no conditions, returns nothing, and no entry uses the result
 * of an earlier one. The long include list is its counterpart, since each type named below must be
 * declared by one of those headers.
 */
#include "worldmap_inhabitants/worldmap_inhabitants_types.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/type_registry.h"
#include "worldmap_inhabitants/band/dance_floor_entity.h"
#include "worldmap_inhabitants/band/music_band_entity.h"
#include "worldmap_inhabitants/band/music_payoff.h"
#include "worldmap_inhabitants/band/tappable_prop.h"
#include "worldmap_inhabitants/booths/beam.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"
#include "worldmap_inhabitants/character_entity_data.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/characters/character_rebuilder.h"
#include "worldmap_inhabitants/characters/humanoid_character_context.h"
#include "worldmap_inhabitants/characters/states/character_idle_states.h"
#include "worldmap_inhabitants/characters/states/character_other_states.h"
#include "worldmap_inhabitants/characters/states/character_reaction_states.h"
#include "worldmap_inhabitants/characters/states/character_walk_states.h"
#include "worldmap_inhabitants/creations/balloon_bouquet.h"
#include "worldmap_inhabitants/creations/bouquet_entities.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"
#include "worldmap_inhabitants/creations/drinkable_slush_entity.h"
#include "worldmap_inhabitants/creations/eatable_cake_entity.h"
#include "worldmap_inhabitants/creations/flower_basket_flower_anchor.h"
#include "worldmap_inhabitants/creations/flower_text_entities.h"
#include "worldmap_inhabitants/progression/bouquet_payoffs.h"
#include "worldmap_inhabitants/progression/creation_payoffs.h"
#include "worldmap_inhabitants/progression/custom_meter_entity.h"
#include "worldmap_inhabitants/progression/custom_progression_meter.h"
#include "worldmap_inhabitants/progression/meter_entities_manager.h"
#include "worldmap_inhabitants/progression/meter_entity.h"
#include "worldmap_inhabitants/progression/meter_entity_data.h"
#include "worldmap_inhabitants/progression/progression_component.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"
#include "worldmap_inhabitants/progression/progression_meter_entity_data.h"
#include "worldmap_inhabitants/progression/slush_payoffs.h"
#include "worldmap_inhabitants/progression/vfx_animator.h"
#include "worldmap_inhabitants/props/gift_entity.h"
#include "worldmap_inhabitants/rewards/animated_reward_entity.h"
#include "worldmap_inhabitants/rewards/ferris_wheel_reward_entity.h"
#include "worldmap_inhabitants/rewards/fireworks_machine_entity.h"
#include "worldmap_inhabitants/rewards/hot_air_balloon_entity.h"
#include "worldmap_inhabitants/rewards/jumping_reward_entity.h"
#include "worldmap_inhabitants/rewards/launch_pad_entity.h"
#include "worldmap_inhabitants/rewards/pinata_reward_entity.h"
#include "worldmap_inhabitants/rewards/reward_entity_base_data.h"
#include "worldmap_inhabitants/rewards/reward_entity_component.h"
#include "worldmap_inhabitants/rewards/slide_entity.h"
#include "worldmap_inhabitants/wishes/centered_wish_item_display.h"
#include "worldmap_inhabitants/wishes/character_entity_drag_hint.h"
#include "worldmap_inhabitants/wishes/custom_wish_bubble.h"
#include "worldmap_inhabitants/wishes/gps_arrow.h"
#include "worldmap_inhabitants/wishes/wish_bubble_framing.h"
#include "worldmap_inhabitants/wishes/wish_bubble_item_display.h"

// The lists are explicit, so a new type needs its own entry here, and an include above unless a
// header already listed declares it.
void RegisterWorldMapInhabitantsTypes(TypeRegistry& types) {
    // The record entries do not touch the registry parameter: RecordTypes is called by its class
    // name, so a different registry passed in changes nothing about them.
    RecordTypes::Add<CharacterEntityData>("CharacterEntityData");
    RecordTypes::Add<RewardEntityBaseData>("RewardEntityBaseData");
    // The string carries the namespace with dots in place of the C++ colons. It is separate from
    // the template argument, so renaming the C++ type leaves the registered name as it was.
    RecordTypes::Add<WorldMap::Entities::ProgressionMeterEntityData>("WorldMap.Entities.ProgressionMeterEntityData");
    RecordTypes::Add<WorldMap::Entities::MeterEntityData>("WorldMap.Entities.MeterEntityData");
    // This record is spelled without a namespace, although the CustomMeterEntity added further
    // down lies in WorldMap::Entities; the two sides of such a pair must be checked separately.
    RecordTypes::Add<CustomMeterEntityData>("CustomMeterEntityData");
    RecordTypes::Add<GiftEntityData>("GiftEntityData");
    // The registered name leaves out the namespace here, unlike the two WorldMap.Entities names
    // above. A name therefore cannot be worked out from the C++ type; it has to be read from this
    // list.
    RecordTypes::Add<WorldMap::Entities::HotAirBalloonEntityData>("HotAirBalloonEntityData");
    // The bouquets that the balloon and flower activities leave on the map.
    RecordTypes::Add<BalloonBouquetEntitiesData>("BalloonBouquetEntitiesData");
    // Each kind of bouquet has two records with nearly the same name, one with Entities and one
    // with Entity. They are distinct types with distinct names, so a one-word slip picks the other
    // record.
    RecordTypes::Add<FlowerBouquetEntitiesData>("FlowerBouquetEntitiesData");
    RecordTypes::Add<BalloonBouquetEntityData>("BalloonBouquetEntityData");
    RecordTypes::Add<FlowerBouquetEntityData>("FlowerBouquetEntityData");
    RecordTypes::Add<FlowerEntityData>("FlowerEntityData");
    // One call takes a whole group of types as template arguments. How they are split into calls
    // follows the subject, here the bouquets with their payoffs, and flower entries continue in
    // the next call.
    types.Add<BalloonBouquetEntity, BalloonBouquet, MiniMapBalloon, FlowerBouquetEntity, FlowerBouquetEntityFlower,
              FlowerBasketFlowerAnchor, BalloonPayoff, FlowerPayoff>();
    types.Add<FlowerEntity, FlowerBouquet>();

    types.Add<CharacterManager, CharacterEntity, HumanoidCharacterContext, CharacterRebuilder>();
    // The character states come from four headers, for idle, walk, reaction and other states. A
    // state class added to one of those headers still has to be listed here by hand.
    // CharacterJoyfullReactionState must be spelled as declared, with its double l.
    types.Add<FestivitiesCharacterLoadingState, WorldMapCharacterIdleState, CharacterDancingState,
              WorldMapCharacterIdleDisabledState, DynamicCharacterSelectedState, CharacterSelectedState,
              CharacterWalkState, CustomDynamicEntityDisabledState, CharacterIntroJoyfulReactionState,
              CharacterJoyfullReactionState, WorldMapCharacterActivityState>();
    // WishBubbleItemDisplay is itself a Component with its own Describe(), so it is listed in its
    // own right beside CenteredWishItemDisplay.
    types.Add<WishBubble, CustomWishBubble, WishBubbleItemDisplay, CenteredWishItemDisplay, CharacterEntityDragHint>();
    types.Add<WishBubbleFraming>();
    types.Add<MiniGameEntity, Beam>();
    types.Add<EatableCakeEntity>();
    types.Add<DrinkableSlushEntity>();
    // RewardEntityBase and RewardEntity are each listed by name, next to the more particular
    // reward entities in this call and the two after it.
    types.Add<WorldMap::Entities::RewardEntityBase, WorldMap::Entities::RewardEntity,
              WorldMap::Entities::AnimatedRewardEntity, RewardEntityComponent, RewardEntityVOComponent>();
    // The castle and kiddie ride entities have no include named after them; their declarations
    // arrive through another header, so removing an include that looks unrelated can break this
    // call.
    types.Add<WorldMap::Entities::FerrisWheelRewardEntity, WorldMap::Entities::JumpingRewardEntity,
              WorldMap::Entities::JumpingCastleRewardEntity, WorldMap::Entities::KiddieRideRewardEntity,
              WorldMap::Entities::SlideEntity>();
    types.Add<WorldMap::Entities::PinataRewardEntity, WorldMap::Entities::FireworksMachineEntity,
              WorldMap::Entities::Fireworks>();
    types.Add<ProgressionComponent, Payoff, ProgressionMeter, Reward, CustomProgressionMeter>();
    types.Add<CakePayoff, EatPayoff, DressUpPayoff>();
    types.Add<SlushPayoff, DrinkPayoff>();
    // FlowerBouqetVFXAnimator is spelled this way in its declaration, so a text search for the
    // usual spelling of bouquet does not find it.
    types.Add<VFXAnimator, WorldMapPayoffVFXAnimator, FlowerBouqetVFXAnimator>();
    types.Add<GPSArrow>();
    types.Add<MusicBandEntity, DanceFloorEntity, MusicPayoff, TappableProp, PipslingTappableProp>();
    types.Add<GiftEntity, FadingUIEntity, ParticleAutoDepth>();
    types.Add<WorldMap::Entities::CustomMeterEntity, WorldMap::Entities::PinataMeterEntity>();
    // MeterEntity and MeterEntitiesManager are written without a namespace, whereas the record
    // MeterEntityData above is in WorldMap::Entities.
    types.Add<WorldMap::Entities::ProgressionMeterEntity, WorldMap::Entities::PinataProgressionMeterEntity,
              WorldMap::Entities::FireworksProgressionMeterEntity, WorldMap::Entities::FinalParticlesAnimationListener,
              MeterEntitiesManager, MeterEntity>();
    types.Add<WorldMap::Entities::LaunchPadEntity, WorldMap::Entities::HotAirBalloonEntity,
              WorldMap::Entities::HotAirBalloonMoveOnTweenPath, WorldMap::Entities::HotAirBalloonPayoffViewComponent>();
}
