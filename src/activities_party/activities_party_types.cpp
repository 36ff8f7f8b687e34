/*
 * Enters the classes of the party activities in the type registry that the caller passes in,
 * grouped by feature: characters, dragging, payoff, hair, dressing up, wardrobe, balloons, flowers
 * and music. Each Add call takes its classes as template arguments, so their headers are included
 * above. One record type goes to RecordTypes instead, under a name given as text.
 */
#include "activities_party/activities_party_types.h"

#include "activities_party/balloons/balloon_animator.h"
#include "activities_party/balloons/balloon_bouquet_step_item.h"
#include "activities_party/balloons/balloon_draggable_item.h"
#include "activities_party/balloons/balloon_draggable_item_zone.h"
#include "activities_party/balloons/balloon_inflation_meter.h"
#include "activities_party/balloons/balloon_outro_step.h"
#include "activities_party/balloons/balloon_outro_step_view.h"
#include "activities_party/balloons/balloon_selection_and_inflate_step.h"
#include "activities_party/balloons/balloon_selection_and_inflate_step_listener.h"
#include "activities_party/balloons/balloon_selection_and_inflate_step_view.h"
#include "activities_party/balloons/balloon_step_component.h"
#include "activities_party/balloons/balloon_step_item.h"
#include "activities_party/balloons/balloons_bouquet_step_component.h"
#include "activities_party/balloons/inflation_machine.h"
#include "activities_party/customization/character_customization_component.h"
#include "activities_party/customization/character_customizer.h"
#include "activities_party/customization/character_step_item.h"
#include "activities_party/dragging/draggable_item.h"
#include "activities_party/dress_up/dress_character_customization_component.h"
#include "activities_party/dress_up/dress_up_step.h"
#include "activities_party/dress_up/dress_up_step_listener.h"
#include "activities_party/dress_up/dress_up_step_view.h"
#include "activities_party/flowers/basquet_step_item.h"
#include "activities_party/flowers/custom_step_curve_hint.h"
#include "activities_party/flowers/draggable_flower.h"
#include "activities_party/flowers/flower_animator.h"
#include "activities_party/flowers/flower_draggable_item_zone.h"
#include "activities_party/flowers/flower_patch.h"
#include "activities_party/flowers/flower_step_component.h"
#include "activities_party/flowers/picking_up_flowers_step.h"
#include "activities_party/flowers/picking_up_flowers_step_view.h"
#include "activities_party/hair/custom_coloring_tool.h"
#include "activities_party/hair/hair_coloring_canvas.h"
#include "activities_party/hair/hair_coloring_step_view.h"
#include "activities_party/hair/hair_customization_component.h"
#include "activities_party/hair/hair_customization_step.h"
#include "activities_party/hair/hair_customization_step_listener.h"
#include "activities_party/hair/hair_customization_step_view.h"
#include "activities_party/hair/hair_tool.h"
#include "activities_party/music_stage/band_controller.h"
#include "activities_party/music_stage/instrument.h"
#include "activities_party/music_stage/music_stage_step.h"
#include "activities_party/music_stage/music_stage_step_listener.h"
#include "activities_party/music_stage/music_stage_step_view.h"
#include "activities_party/music_stage/music_tray_controller.h"
#include "activities_party/music_stage/world_map_band_controller.h"
#include "activities_party/payoff/minigame_payoff_sequence.h"
#include "activities_party/wardrobe/wardrobe_icon.h"
#include "activities_party/wardrobe/wardrobe_wish_item_display.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/type_registry.h"
#include "worldmap_inhabitants/band/music_band_entity_data.h"

// The registry belongs to the caller and is only filled here. Nothing is returned or counted, so a
// class left out of the lists goes unnoticed at this point; a new one needs both its header above
// and its name in an Add call.
void RegisterActivitiesPartyTypes(TypeRegistry& types) {
    using namespace CharacterCustomization;
    // These three have no header of their own name in the list above; they come in through the
    // others.
    types.Add<CustomizableCharacterData, CustomCustomizableCharacter, Customizer>();
    // The using directive above lets names from CharacterCustomization stand here unqualified,
    // next to names from outside it.
    types.Add<CharacterCustomizer, MapCharacterCustomizer, CharacterCustomizationComponent, CharacterStepItem>();
    // The general dragging classes; the balloon and flower variants are separate types and are
    // named again in their own groups.
    types.Add<DraggableItem, DraggableItemZone>();
    types.Add<MinigamePayoffSequence>();
    types.Add<HairTool, HairCustomizationComponent, HairCustomizationStep, HairCustomizationStepView,
              HairCustomizationStepListener>();
    types.Add<DressUpStep, DressCharacterCustomizationComponent, DressUpStepView, DressUpStepListener>();
    types.Add<WardrobeIcon, WardrobeWishItemDisplay>();
    // The coloring classes are a group apart from the hair customization ones, with their own view
    // and listener.
    types.Add<HairColoringCanvas, CustomColoringTool, HairColoringStepView, HairColoringStepListener>();
    types.Add<BalloonSelectionAndInflateStep, BalloonSelectionAndInflateStepListener, BalloonStepComponent,
              InflationMachine, BalloonInflationMeter>();
    // BalloonAnimator's header only forward-declares ClipPlayer, which it holds by Ref; the
    // include of clip_player.h above makes the full type known here.
    types.Add<BalloonSelectionAndInflateStepView, BalloonAnimator, BalloonStepItem, BalloonDraggableItem,
              BalloonDraggableItemZone, BalloonsBouquetStepComponent, BalloonBouquetStepItem, BalloonOutroStep,
              BalloonOutroStepView>();
    types.Add<PickingUpFlowersStep, PickingUpFlowersStepView, CustomStepCurveHint, DraggableFlower,
              FlowerDraggableItemZone, FlowerStepComponent, BasquetStepItem, FlowerAnimator, FlowerPatch>();
    types.Add<MusicStageStep, MusicStageStepListener, MusicStageStepView, MusicTrayController>();
    // This call does not touch the registry passed in. The record is entered under the text given
    // here, which does not follow if the class is renamed, so the two have to be kept in step by
    // hand.
    RecordTypes::Add<MusicBandEntityData>("MusicBandEntityData");
    // AnimatedInstrument is listed beside Instrument because registering one class does not name
    // the other.
    types.Add<Instrument, AnimatedInstrument, BandController, WorldMapBandController>();
}
