#include "worldmap/camera/memory/custom_session_persistent_camera.h"

#include "engine/base/enum_names.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "goals/requests/request_manager.h"
#include "persistence/records/data_manager.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/creations/drinkable_slush_entities_data.h"
#include "worldmap_inhabitants/creations/eatable_cake_entities_data.h"

namespace {

using Key = eSessionPersistentCameraKey;
using eEndFlowEvents = MinigameManager::eEndFlowEvents;
constexpr WorldMap::eMiniGameId CAKE = WorldMap::eMiniGameId::CAKE;
constexpr const char* SLUSH_KEY_PREFIX = "Slush";

Boxed EndFlowEvent() {
    const FlowManager* flow = FlowManager::Find();
    if (flow == nullptr || flow->CurrentView() == nullptr || MinigameManager::IsInstanceNull()) {
        return {};
    }
    return flow->CurrentView()->GetParameter(MinigameManager::END_FLOW_EVENT_KEY);
}

/// The key of the bouquet place that the counter names: the one the activity has just filled.
Key BouquetKey(Key first, int index) {
    constexpr int BOUQUET_PLACES = 6;
    return static_cast<Key>(static_cast<int>(first) + (index >= 0 && index < BOUQUET_PLACES ? index : 0));
}

bool IsWishGranted() {
    const RequestPtr request = RequestManager::Instance().GetRequest(MinigameManager::Instance().CurrentRequestID());
    return request && request->IsCompleted();
}

Key KeyForSuccess(WorldMap::eMiniGameId miniGame) {
    switch (miniGame) {
    case WorldMap::eMiniGameId::BALLOON: {
        const auto counter = BouquetSlots::BalloonCounter();
        return BouquetKey(Key::BalloonBouquet0, counter ? counter->NextBalloonBouquetIndex() : 0);
    }
    case WorldMap::eMiniGameId::FLOWER: {
        const auto counter = BouquetSlots::FlowerCounter();
        return BouquetKey(Key::FlowerBouquet0, counter ? counter->NextFlowerBouquetIndex() : 0);
    }
    default:
        return IsWishGranted() ? Key::Wish_Complete : Key::Activity_Complete;
    }
}

/// The new slush stands in the place the counter names until the payoff moves it on.
std::string SlushKey() {
    const auto record =
        DataManager::Instance().GetPersistentData<DrinkableSlushEntitiesData>(DrinkableSlushEntitiesData::RECORD_KEY);
    return SLUSH_KEY_PREFIX + std::to_string(record ? record->NextDrinkableSlushIndex() : 0);
}

} // namespace

void CustomSessionPersistentCamera::UpdateCamera() {
    ChooseCurrentKey();
    Apply(TakeFraming());
}

void CustomSessionPersistentCamera::ChooseCurrentKey() {
    const Boxed ending = EndFlowEvent();
    if (ending.IsNull()) {
        SetCurrentKey(EnumName(Key::Activity_Complete));
    } else if (ending == eEndFlowEvents::FAIL) {
        SetCurrentKey(EnumName(Key::Activity_Quit));
    } else if (ending == eEndFlowEvents::SUCCESS && MinigameManager::Instance().CurrentMiniGameId() == CAKE) {
        SetCurrentKeyForCake();
    } else if (ending == eEndFlowEvents::SUCCESS &&
               MinigameManager::Instance().CurrentMiniGameId() == WorldMap::eMiniGameId::RAINBOW_SLUSH) {
        SetCurrentKey(SlushKey());
    } else if (ending == eEndFlowEvents::SUCCESS) {
        SetCurrentKey(EnumName(KeyForSuccess(MinigameManager::Instance().CurrentMiniGameId())));
    }
}

void CustomSessionPersistentCamera::SetCurrentKeyForCake() {
    const auto record =
        DataManager::Instance().GetPersistentData<EatableCakeEntitiesData>(EatableCakeEntitiesData::RECORD_KEY);
    SetCurrentKey(CAKE_KEY_PREFIX + std::to_string(record ? record->NextEatableCakeIndex() : 0));
}
