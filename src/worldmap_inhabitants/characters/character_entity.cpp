/*
 * Runs one member of the map's cast: its saved record, its place on the map, its outfit and its
 * wishes. Load fetches the record, gives a first wish if one is due, connects the bubble and
 * dresses the puppet. The wish itself lives in the record, not in the entity. Three timers drive
 * the bubble in a loop: the initial delay or the pause ends in ShowWishAvailability, which shows
 * the wish or starts another pause, and the hide timer ends in HideCurrentWish, which starts the
 * pause again.
 */
#include "worldmap_inhabitants/characters/character_entity.h"

#include "audio/narrators/vo_constants.h"
#include "core/extensions/enum_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/generic_functions.h"
#include "flow/minigames/minigame_manager.h"
#include "goals/requests/request.h"
#include "goals/requests/request_manager.h"
#include "persistence/configuration/configuration_manager.h"
#include "persistence/records/data_manager.h"
#include "telemetry/telemetry.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/entities/walking/puppet_animation.h"
#include "worldmap/grid/grid_manager.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"
#include "worldmap_inhabitants/characters/character_manager.h"
#include "worldmap_inhabitants/characters/i_character_dresser.h"
#include "worldmap_inhabitants/progression/meter_entities_manager.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"
#include "worldmap_inhabitants/progression/vfx_animator.h"
#include "worldmap_inhabitants/wishes/custom_wish_bubble.h"
#include "worldmap_inhabitants/wishes/wish_manager.h"

namespace {

constexpr const char* HEROINE_ID = "TDW";
constexpr const char* DANCE_FLOOR = "DanceFloor";
constexpr float MIN_INITIAL_DELAY_FACTOR = 0.5f;
constexpr float MAX_INITIAL_DELAY_FACTOR = 2.0f;

/// Shared by the whole cast, so that new wishes take the lines in turn.
struct NewWishLines {
    // The index of the next line to play; GetNewWish wraps it to stay inside the list.
    int m_VOIndex = 0;
};

std::string AssetNameOf(const std::string& wish) {
    return EnumExtensions::EnumToAssetName(wish);
}

} // namespace

void CharacterEntity::Describe(Fields& fields) {
    DynamicEntity::Describe(fields);
    fields.Add("m_CharacterCustomizer", m_CharacterCustomizer, Required);
    fields.Add("m_FootStepColor", m_FootStepColor);
    fields.Add("m_WishBubbleDuration", m_WishBubbleDuration);
}

std::string CharacterEntity::LastSavedLocation() const {
    const auto record = FindRecord();
    return record ? record->LastSavedLocation() : std::string();
}

bool CharacterEntity::IsShowingWishBubble() const {
    const WishBubble* bubble = GetWishBubble();
    return bubble != nullptr && bubble->IsShown();
}

WishBubble* CharacterEntity::GetWishBubble() const {
    return GetFirstEntityComponent<WishBubble>();
}

void CharacterEntity::Save() {
    const State* state = GetDynamicEntityContext().CurrentState();
    // A character in an activity is not saved, so its record keeps the place and state of the save
    // before.
    if (state != nullptr && state->StateId() == eDynamicEntityStateId::ACTIVITY_STATE) {
        return;
    }
    DataManager::Instance().SaveEntity<CharacterEntityData>(EntityID(), *this);
}

void CharacterEntity::Load() {
    // By the entity, so that a new record is kept under the id where the wish and the request name look for it.
    LoadFromCharacterData(DataManager::Instance().GetPersistentData<CharacterEntityData>(*this));
    // Set after the record is applied, so that the bubble is already listening for state changes
    // when the loading state begins.
    GetDynamicEntityContext().SetCurrentState(eDynamicEntityStateId::LOADING_STATE);
}

void CharacterEntity::PlayVFX(bool forced) {
    const auto record = FindRecord();
    // Looked up on first need and then kept. If nothing is found, the next call searches again.
    if (!m_VFXAnimator) {
        SceneObject* found = Scenes::FindObject(DEFAULT_VFX_ANIMATOR_NAME, true);
        m_VFXAnimator = found != nullptr ? found->GetComponent<VFXAnimator>() : nullptr;
    }
    // Only an outfit that an activity changed is revealed, unless the caller insists.
    const bool reveal = forced || (record && record->IsDirty());
    if (PuppetAnimation* puppet = GetDynamicEntityContext().CurrentPuppetAnimation()) {
        if (m_VFXAnimator) {
            m_VFXAnimator->Show(reveal, &puppet->Owner(), 0.0f);
        } else {
            // Without an animator the puppet is simply switched on, so the character still
            // appears.
            puppet->Owner().SetActive(true);
        }
    }
    if (record) {
        // Cleared only after the reveal was decided, so one change of outfit is revealed once; the
        // next unforced call finds the record unmarked unless something has changed it again.
        record->SetIsDirty(false);
    }
}

void CharacterEntity::SetPreviousState() {
    DynamicEntityContext& context = GetDynamicEntityContext();
    // Despite the method's name, the location decides here and not the state history. Any location
    // text that contains the dance floor's name leads to dancing; an empty one leads to idling.
    const bool isOnDanceFloor = context.CurrentLocation().find(DANCE_FLOOR) != std::string::npos;
    context.SetCurrentState(isOnDanceFloor ? eDynamicEntityStateId::DANCING_STATE : eDynamicEntityStateId::IDLE_STATE);
}

void CharacterEntity::PositionCharacter() {
    const auto record = FindRecord();
    const Vector3 saved = record ? record->EntityPosition() : Vector3(0.0f);
    // A zero vector stands for a missing record as well as for a record without a place, and the
    // loading height marks a position that was only temporary. In these cases the spawn position
    // is used.
    if (saved.y == CHARACTER_LOADING_POSITION || saved == Vector3(0.0f)) {
        GetTransform().SetPosition(m_SpawnPosition);
        return;
    }
    // Tested before the tutorial, so a character that returns from an activity during the tutorial
    // is put at its booth and not back at its spawn position.
    if (IsComingBackFromActivity()) {
        PlaceInBooth();
        return;
    }
    if (FTUXController::IsActive()) {
        GetTransform().SetPosition(m_SpawnPosition);
        return;
    }
    std::string spot;
    const Vector3 position =
        GridManager::IsInstanceNull() ? saved : GridManager::Instance().GetAvailableDanceFloorSpot(EntityID(), spot);
    // Only x and y come from the chosen spot; the character keeps its own z. A spot at (3, 7, 0)
    // for a character at z -2 gives (3, 7, -2).
    GetTransform().SetPosition(WithZ(position, GetTransform().Position().z));
    // The spot stays empty when there is no grid manager; the current location is then left as it
    // is.
    if (!spot.empty()) {
        GetDynamicEntityContext().SetCurrentLocation(spot);
    }
}

bool CharacterEntity::HasJustEarnedItsReward() const {
    // Both conditions must hold: the request of the current activity is completed, and this
    // character's meter reports its reward as acquired. An empty request id, or no request
    // manager, means no reward.
    const std::string& requestId = MinigameManager::Instance().CurrentRequestID();
    const RequestPtr request = requestId.empty() || RequestManager::IsInstanceNull()
                                   ? nullptr
                                   : RequestManager::Instance().GetRequest(requestId);
    if (!request || !request->IsCompleted()) {
        return false;
    }
    const auto* meter = MeterEntitiesManager::Instance().GetProgressionMeterEntity(EntityID());
    return meter != nullptr && meter->RewardAcquired();
}

bool CharacterEntity::IsComingBackFromActivity() const {
    if (MinigameManager::IsInstanceNull()) {
        return false;
    }
    const MinigameManager& minigames = MinigameManager::Instance();
    // The id alone is not enough: the manager must also name a real activity, because PlaceInBooth
    // finds the booth from it.
    return minigames.CurrentCharacterEntityId() == EntityID() &&
           minigames.CurrentMiniGameId() != WorldMap::eMiniGameId::NONE;
}

// Needs a record. PositionCharacter calls this only after reading a non-zero saved position, which
// proves that there is one.
void CharacterEntity::PlaceInBooth() {
    // Booths are registered under the activity's asset name, so the enum name is converted before
    // the lookup.
    const std::string boothId = AssetNameOf(EnumName(MinigameManager::Instance().CurrentMiniGameId()));
    const auto* booth = EntityManager::IsInstanceNull()
                            ? nullptr
                            : dynamic_cast<MiniGameEntity*>(EntityManager::Instance()->GetEntityById(boothId));
    const auto record = FindRecord();
    if (booth == nullptr) {
        GetTransform().SetPosition(record->EntityPosition());
        return;
    }
    // A child whose granted wish has just opened its ride was put into the ride, and stays there.
    if (!HasJustEarnedItsReward()) {
        // The positions of the others go in with the zone, so that the choice can take them into
        // account. The zone is dereferenced without a check because the booth declares it as
        // required.
        const Vector3 spot = GenericFunctions::GetAvailablePositionInSpawningZone(
            *booth->CharacterZone(), CharacterManager::PositionsOfOthers(this));
        GetTransform().SetPosition(WithZ(spot, GetTransform().Position().z));
    }
    // A dance floor spot left here would make SetPreviousState start the character dancing inside
    // the booth.
    if (!GetDynamicEntityContext().CurrentLocation().empty()) {
        GetDynamicEntityContext().SetCurrentLocation({});
    }
}

void CharacterEntity::GetNewWish(std::optional<WorldMap::eMiniGameId> lastMiniGameId, bool playVO) {
    // A character without a bubble takes no wishes, here and in GetSpecificWish. TakeWish relies
    // on this check when it uses the bubble.
    if (GetWishBubble() == nullptr) {
        return;
    }
    const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(*this);
    const std::vector<WorldMap::eMiniGameId> wishable = GameEnums::RetrieveWishableActivities();
    TakeWish(record, WorldMap::Wish::WishManager::Instance().GetNewWish(lastMiniGameId, wishable));
    // The check for an empty list also protects the index and the modulo below, which would
    // otherwise divide by zero.
    if (playVO && !FTUXController::IsActive() && !VOConstants::WorldMap_NewWishAll.empty()) {
        int& index = PerApp<NewWishLines>::Get().m_VOIndex;
        VOController::Instance().PlayVO(VOConstants::WorldMap_NewWishAll[index]);
        // The index moves on after the line is played: with three lines the order is 0, 1, 2 and
        // then 0 again.
        index = (index + 1) % static_cast<int>(VOConstants::WorldMap_NewWishAll.size());
    }
}

void CharacterEntity::GetSpecificWish(WorldMap::eMiniGameId wishMiniGame) {
    if (GetWishBubble() == nullptr) {
        return;
    }
    TakeWish(DataManager::Instance().GetPersistentData<CharacterEntityData>(*this), EnumName(wishMiniGame));
}

void CharacterEntity::TakeWish(const std::shared_ptr<CharacterEntityData>& record, std::optional<std::string> wish) {
    if (!record) {
        return;
    }
    // The record is written even when there is no wish, which clears the old one. A request is
    // generated and the bubble told only for a real wish.
    record->SetCurrentWish(wish);
    if (wish) {
        RequestManager::Instance().GenerateRequest(EntityID(), AssetNameOf(*wish));
        GetWishBubble()->OnWishInitialized(*wish);
    }
}

void CharacterEntity::ShowCurrentWish() {
    // While bubbles are disabled the pause keeps restarting, so the character rejoins the cycle by
    // itself once they are enabled.
    if (!m_IsWishBubbleEnabled) {
        StartWishBubbleShowTimer();
        return;
    }
    WishBubble* bubble = GetWishBubble();
    // Returning for a bubble that is already up leaves the hide timer untouched, so a repeated
    // call does not make it stay longer.
    if (bubble == nullptr || bubble->IsShown()) {
        return;
    }
    // The hide timer runs even when the bubble declines (a busy child, no wish yet): its end restarts the pause,
    // so the child tries again next interval instead of falling out of the cycle for good. Only a bubble that
    // really came up counts as a wish served.
    bubble->ShowWishBubble(this);
    StartWishBubbleHideTimer();
    if (bubble->IsShown()) {
        ShowCurrentWishTelemetry();
    }
}

// The form that keeps the cycle going: it hides the bubble and starts the next pause. The overload
// with a flag only hides and leaves the timers alone.
void CharacterEntity::HideCurrentWish() {
    HideCurrentWish(false);
    StartWishBubbleShowTimer();
}

void CharacterEntity::HideCurrentWish(bool hideCompletely) {
    if (WishBubble* bubble = GetWishBubble()) {
        bubble->HideWishBubble(this, hideCompletely);
    }
}

// Goes through FindRecord, so it gives no wish when there is no data manager or the id is empty.
// SavedWish and SavedWishOf use the manager directly and need it to exist.
std::optional<std::string> CharacterEntity::GetCurrentWish() const {
    const auto record = FindRecord();
    return record ? record->CurrentWish() : std::nullopt;
}

std::optional<std::string> CharacterEntity::SavedWish() {
    const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(*this);
    return record ? record->CurrentWish() : std::nullopt;
}

std::optional<std::string> CharacterEntity::SavedWishOf(const std::string& entityId) {
    const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(entityId);
    return record ? record->CurrentWish() : std::nullopt;
}

std::optional<std::string> CharacterEntity::GetRequestName() const {
    const std::optional<std::string> wish = GetCurrentWish();
    // The wish is stored as an enum name, but the request id uses the asset name. If the asset
    // name is Cake, entity TDW gets "TDW_Cake".
    return wish ? std::optional(EntityID() + "_" + AssetNameOf(*wish)) : std::nullopt;
}

std::optional<std::string> CharacterEntity::GetWishActivityName() const {
    const std::optional<std::string> wish = GetCurrentWish();
    return wish ? std::optional(AssetNameOf(*wish)) : std::nullopt;
}

// OnUpdate calls this only while the current state allows a bubble; in other states the timers
// receive no updates.
void CharacterEntity::UpdateWishBubbleTimers() {
    m_WishBubbleInitialDelayTimer.Update();
    m_WishBubbleShowTimer.Update();
    m_WishBubbleHideTimer.Update();
}

void CharacterEntity::StartWishBubbleShowTimer() {
    m_WishBubbleShowTimer.m_OnDone = {this, &CharacterEntity::ShowWishAvailability};
    m_WishBubbleShowTimer.Start(m_WishBubbleInterval);
}

void CharacterEntity::StartWishBubbleHideTimer() {
    // The lambda picks the overload without arguments, the one that also starts the next pause;
    // the other would end the cycle here.
    m_WishBubbleHideTimer.m_OnDone = {this, [this] { HideCurrentWish(); }};
    m_WishBubbleHideTimer.Start(m_WishBubbleDuration);
}

void CharacterEntity::ShowCurrentWishTelemetry() {
    const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(*this);
    // Wish first, then entity, with the wish as its enum name: CAKE and TDW give "CAKE_TDW". This
    // is not the request id, which has the two the other way round.
    const std::string result = fmt::format("{}_{}", record->CurrentWish().value_or(""), EntityID());
    Telemetry::WishServed_Character(result, EntityID());
    Telemetry::WishServed_Total(result);
}

void CharacterEntity::ShowWishAvailability() {
    const bool isAnotherShowing =
        !CharacterManager::IsInstanceNull() && CharacterManager::Instance().IsAnyCharacterShowingWish();
    // A character that is out of view, or comes due while another shows its wish, waits a whole
    // interval before trying again, which keeps bubbles from this cycle from overlapping.
    if (!CharacterManager::IsCharacterVisible(*this) || isAnotherShowing) {
        StartWishBubbleShowTimer();
        return;
    }
    ShowCurrentWish();
}

void CharacterEntity::OnCreate() {
    DynamicEntity::OnCreate();
    if (!ConfigurationManager::IsInstanceNull()) {
        m_WishBubbleInterval = ConfigurationManager::Instance().GetFloatValue(WISH_BUBBLE_INTERVAL_CONFIG_KEY,
                                                                              DEFAULT_WISH_BUBBLE_INTERVAL);
    } else {
        m_WishBubbleInterval = DEFAULT_WISH_BUBBLE_INTERVAL;
    }
    for (Timer* timer : {&m_WishBubbleHideTimer, &m_WishBubbleShowTimer, &m_WishBubbleInitialDelayTimer}) {
        timer->SetIsHandlingPauseManager(true);
    }
    m_WishBubbleInitialDelayTimer.m_OnDone = {this, &CharacterEntity::ShowWishAvailability};
    // The interval must be set before this point, since the first wait is scaled from it. With an
    // interval of 10 the wait falls between 5 and 20, which spreads out characters created
    // together.
    m_WishBubbleInitialDelayTimer.Start(Random::Range(MIN_INITIAL_DELAY_FACTOR * m_WishBubbleInterval,
                                                      MAX_INITIAL_DELAY_FACTOR * m_WishBubbleInterval));
}

void CharacterEntity::OnUpdate() {
    DynamicEntity::OnUpdate();
    const auto* state = dynamic_cast<DynamicEntityState*>(GetDynamicEntityContext().CurrentState());
    if (state != nullptr && state->CanShowWishBubble()) {
        UpdateWishBubbleTimers();
    }
}

void CharacterEntity::LoadFromEntityData(const EntityData* entityData) {
    // The argument is not used: the record is looked up again as the character's own type. If none
    // is found, the load does nothing.
    LoadFromCharacterData(FindRecord());
}

void CharacterEntity::LoadFromCharacterData(const std::shared_ptr<CharacterEntityData>& entityData) {
    if (!entityData) {
        return;
    }
    // A saved wish is kept. A character without one gets a wish here only after FirstWishSucceed
    // reports true, except for the heroine, who does not have to wait.
    if (!entityData->CurrentWish() && (WorldMap::Wish::WishManager::FirstWishSucceed() || EntityID() == HEROINE_ID)) {
        const std::vector<WorldMap::eMiniGameId> wishable = GameEnums::RetrieveWishableActivities();
        const std::optional<std::string> wish =
            WorldMap::Wish::WishManager::Instance().GetNewWish(std::nullopt, wishable);
        entityData->SetCurrentWish(wish);
        if (wish) {
            RequestManager::Instance().GenerateRequest(EntityID(), AssetNameOf(*wish));
        }
    }
    if (WishBubble* bubble = GetWishBubble()) {
        // The bubble gets its id from the record after a new wish has been stored, so old and new
        // wishes take the same path. No wish is passed as an empty string.
        bubble->SetWishId(entityData->CurrentWish().value_or(""));
        if (auto* custom = dynamic_cast<CustomWishBubble*>(bubble)) {
            custom->SetCharacterEntity(this);
        }
        GetDynamicEntityContext().OnStateChanged.Add(bubble, &WishBubble::OnStateChanged);
    }
    DressFromRecord(*entityData);
}

void CharacterEntity::DressFromRecord(const CharacterEntityData& record) {
    // The cast stays across visits to the map: a puppet already wearing the saved outfit keeps it on.
    if (m_DressedOutfit && *m_DressedOutfit == record.ComponentCategories()) {
        return;
    }
    m_CharacterCustomizer->Undress();
    m_ComponentCategories.clear();
    // With nothing saved, the character wears its own theme: each accessory category listed for it
    // is mapped to its entity id.
    if (record.ComponentCategories().empty()) {
        for (const std::string& category : m_CharacterCustomizer->OwnThemeAccessories(EntityID())) {
            m_ComponentCategories[category] = EntityID();
        }
    } else {
        for (const auto& [category, theme] : record.ComponentCategories()) {
            m_ComponentCategories[category] = theme;
        }
    }
    m_CharacterCustomizer->DressFromSavedOutfit(EntityID());
    // Keeps the outfit as the record has it, not the filled-in default. An empty record therefore
    // matches an empty m_DressedOutfit on the next load, and dressing is skipped.
    m_DressedOutfit = record.ComponentCategories();
}

std::shared_ptr<CharacterEntityData> CharacterEntity::FindRecord() const {
    // Callers treat null as "no record", so the const getters still work before the data manager
    // exists or while the id is empty.
    if (DataManager::IsInstanceNull() || EntityID().empty()) {
        return nullptr;
    }
    // The lookup takes the entity by non-const reference, so the cast is needed to offer it from
    // const methods.
    return DataManager::Instance().GetPersistentData<CharacterEntityData>(const_cast<CharacterEntity&>(*this));
}

void CharacterEntity::OnStopMoving(Entity& entity) {
    DynamicEntity::OnStopMoving(entity);
    // Runs after the base class has handled the stop; the current location then decides between
    // dancing and idling.
    SetPreviousState();
}
