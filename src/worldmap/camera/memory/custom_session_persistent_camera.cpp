/*
 * Decides what the map's camera shows when the player returns from an activity. The end event on
 * the current view, and for a success the minigame, select a key; the framing stored under that
 * key is then taken out and applied. A returning child or a progression meter can supply the
 * position. Unlike the base class, this one does not fall back to the framing the map was left
 * with.
 */
#include "worldmap/camera/memory/custom_session_persistent_camera.h"

#include "engine/base/enum_names.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "goals/requests/request_manager.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/drinkable_slush_entities_data.h"
#include "worldmap/entities/eatable_cake_entities_data.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/progression/meter_entities_manager.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"

namespace {

using Key = eSessionPersistentCameraKey;
using eEndFlowEvents = MinigameManager::eEndFlowEvents;
// These counts match the numbered keys in eSessionPersistentCameraKey, from which the booths
// choose. Change them together, or SlotKey() will name slots that no booth can store a framing
// for.
constexpr int BOUQUET_PLACES = 6;
constexpr int CAKE_PLACES = 3;
constexpr int SLUSH_PLACES = 6;

Boxed EndFlowEvent() {
    const FlowManager* flow = FlowManager::Find();
    // The null result also covers a missing MinigameManager, so ChooseCurrentKey() returns before
    // it would need one.
    if (flow == nullptr || flow->CurrentView() == nullptr || MinigameManager::IsInstanceNull()) {
        return {};
    }
    return flow->CurrentView()->GetParameter(MinigameManager::END_FLOW_EVENT_KEY);
}

/// A slot index as a key's number: the slot the activity has just filled, 0 when the record has none.
std::string SlotKey(const char* prefix, int index, int slotCount) {
    // With the prefix "Cake" and 3 places, index 2 gives "Cake2", while 3 or -1 gives "Cake0".
    return prefix + std::to_string(index >= 0 && index < slotCount ? index : 0);
}

/// Where the child back from the activity stands, when she is on the map.
std::optional<Vector3> ReturningChildPosition() {
    if (EntityManager::IsInstanceNull() || MinigameManager::IsInstanceNull()) {
        return std::nullopt;
    }
    // The cast gives null for an entity that is not a character, and the caller then keeps the
    // stored position.
    const auto* child = dynamic_cast<const CharacterEntity*>(
        EntityManager::Instance()->GetEntityById(MinigameManager::Instance().CurrentCharacterEntityId()));
    if (child == nullptr) {
        return std::nullopt;
    }
    Vector3 position = child->GetTransform().Position();
    position.z = 0.0f;
    return position;
}

bool IsWishGranted() {
    const RequestPtr request = RequestManager::CurrentRequest();
    // Having no current request counts as a wish not granted.
    return request && request->IsCompleted();
}

} // namespace

void CustomSessionPersistentCamera::UpdateCamera() {
    ChooseCurrentKey();
    // The key has to be compared before TakeFraming(), which clears it.
    const bool isMeterKey = CurrentKey() == PROGRESSION_METER_ENTITY_KEY;
    // A child who comes back with nothing new to show opens the map where she stands, not where the camera was
    // when she went in: the map glides to her otherwise, from wherever that was.
    const bool isChildKey = CurrentKey() == EnumName(Key::Activity_Quit) ||
                            CurrentKey() == EnumName(Key::Activity_Complete) ||
                            CurrentKey() == EnumName(Key::Wish_Complete);
    Framing framing = TakeFraming();
    if (isChildKey) {
        if (const std::optional<Vector3> child = ReturningChildPosition()) {
            // Only the position is replaced; a zoom stored by the booth still applies.
            framing.position = child;
        }
    }
    // The meter is a fallback: a position stored under its key wins. Without a meter for the
    // character the position stays empty, and Apply() leaves the camera where it is.
    if (!framing.position && isMeterKey) {
        const auto* meter = MeterEntitiesManager::Instance().GetProgressionMeterEntity(
            MinigameManager::Instance().CurrentCharacterEntityId());
        if (meter != nullptr) {
            framing.position = meter->GetTransform().Position();
        }
    }
    Apply(framing);
}

void CustomSessionPersistentCamera::ChooseCurrentKey() {
    const Boxed ending = EndFlowEvent();
    // With no ending to read, the return is treated as a plain completion.
    if (ending.IsNull()) {
        SetCurrentKey(EnumName(Key::Activity_Complete));
        return;
    }
    if (ending == eEndFlowEvents::FAIL) {
        SetCurrentKey(EnumName(Key::Activity_Quit));
        return;
    }
    // Any other ending keeps the key that was set beforehand, which is how a meter key can survive
    // until UpdateCamera() looks at it.
    if (ending != eEndFlowEvents::SUCCESS) {
        return;
    }
    // The four creation games always use their slot's key, even when a wish was granted; the wish
    // is only checked for the other games.
    switch (MinigameManager::Instance().CurrentMiniGameId()) {
    case WorldMap::eMiniGameId::BALLOON:
        SetCurrentKeyForBalloonBouquet();
        break;
    case WorldMap::eMiniGameId::FLOWER:
        SetCurrentKeyForFlowerBouquet();
        break;
    case WorldMap::eMiniGameId::CAKE:
        SetCurrentKeyForCake();
        break;
    case WorldMap::eMiniGameId::RAINBOW_SLUSH:
        SetCurrentKeyForSlush();
        break;
    default:
        SetCurrentKey(EnumName(IsWishGranted() ? Key::Wish_Complete : Key::Activity_Complete));
        break;
    }
}

void CustomSessionPersistentCamera::SetCurrentKeyForBalloonBouquet() {
    // Without a counter the first slot is used, and the same holds for the flowers, cakes and
    // slushes below.
    const auto counter = BouquetSlots::BalloonCounter();
    SetCurrentKey(
        SlotKey(BALLOON_BOUQUET_KEY_PREFIX, counter ? counter->NextBalloonBouquetIndex() : 0, BOUQUET_PLACES));
}

void CustomSessionPersistentCamera::SetCurrentKeyForFlowerBouquet() {
    const auto counter = BouquetSlots::FlowerCounter();
    SetCurrentKey(SlotKey(FLOWER_BOUQUET_KEY_PREFIX, counter ? counter->NextFlowerBouquetIndex() : 0, BOUQUET_PLACES));
}

void CustomSessionPersistentCamera::SetCurrentKeyForCake() {
    const auto record =
        DataManager::Instance().GetPersistentData<EatableCakeEntitiesData>(EatableCakeEntitiesData::RECORD_KEY);
    SetCurrentKey(SlotKey(CAKE_KEY_PREFIX, record ? record->NextEatableCakeIndex() : 0, CAKE_PLACES));
}

void CustomSessionPersistentCamera::SetCurrentKeyForSlush() {
    // The new slush stands in the place the counter names until the payoff moves it on.
    const auto record =
        DataManager::Instance().GetPersistentData<DrinkableSlushEntitiesData>(DrinkableSlushEntitiesData::RECORD_KEY);
    SetCurrentKey(SlotKey(SLUSH_KEY_PREFIX, record ? record->NextDrinkableSlushIndex() : 0, SLUSH_PLACES));
}

void CustomSessionPersistentCamera::SetCurrentKeyForMeter() {
    // Only the key is set here; the meter itself is looked up in UpdateCamera().
    SetCurrentKey(PROGRESSION_METER_ENTITY_KEY);
}
