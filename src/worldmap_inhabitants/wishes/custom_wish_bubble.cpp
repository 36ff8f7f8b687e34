/*
 * Shows and hides a character's wish bubble by playing one clip forwards or backwards, with
 * waiting routines that bring its picture in and out at the right moment. OnStart creates the body
 * and finds its clip player, and showing or bursting does nothing without them. The wish id leads
 * to a request, which supplies the icon and the activity. A burst sets a flag that keeps the
 * bubble from being hidden; a timer ticked in OnUpdate ends it, after which the body returns to
 * its owner and listeners are told.
 */
#include "worldmap_inhabitants/wishes/custom_wish_bubble.h"

#include "audio/audio_manager.h"
#include "audio/narrators/vo_constants.h"
#include "core/extensions/enum_extensions.h"
#include "core/extensions/transform_extensions.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "goals/requests/request_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/movement/move_to_point.h"
#include "worldmap/entities/walking/dynamic_entity.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/sound/world_map_audio_player.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/wishes/wish_bubble_item_display.h"

#include <algorithm>

namespace {

constexpr float ICON_LEAD_SECONDS = 0.5f;
constexpr const char* ROOT = "Root";
constexpr const char* ROOT_CHILD = "Root_child";
constexpr std::array<std::string_view, 4> EXPLOSION_PARTS{"sparkle", "papi", "cloud", "heart"};

// The key under which a wish's request is looked up: the owner's id, an underscore, then the
// wish's asset name. ActivityEntity and OnWishInitialized share it, so both find the same request.
std::string RequestNameOf(const Entity& owner, const std::string& wishId) {
    return owner.EntityID() + "_" + EnumExtensions::EnumToAssetName(wishId);
}

} // namespace

void WishBubble::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_WishId", m_WishId);
}

void CustomWishBubble::Describe(Fields& fields) {
    WishBubble::Describe(fields);
    fields.Add("m_WishBubbleAnimationTemplate", m_WishBubbleAnimationTemplate, Required);
    fields.Add("m_WorldMapAudio", m_WorldMapAudio);
    fields.Add("m_BubbleAppearsSFX", m_BubbleAppearsSFX);
    fields.Add("m_BubbleDisappearsSFX", m_BubbleDisappearsSFX);
    fields.Add("m_HeartTargetPosition", m_HeartTargetPosition);
    fields.Add("m_ItemDisplay", m_ItemDisplay);
}

void CustomWishBubble::SetCharacterEntity(Entity* entity) {
    m_CharacterEntity = entity;
}

SceneObject* CustomWishBubble::CurrentWishBubble() const {
    return m_CurrentWishBubble;
}

Entity* CustomWishBubble::ActivityEntity() const {
    // Null stands for every case without an answer: no wish, no owner, a manager that is not
    // there, or a request not yet made.
    if (m_WishId.empty() || !TargetEntity() || RequestManager::IsInstanceNull() || EntityManager::IsInstanceNull()) {
        return nullptr;
    }
    const RequestPtr request = RequestManager::Instance().GetRequest(RequestNameOf(*TargetEntity(), m_WishId));
    return request ? EntityManager::Instance()->GetEntityById(request->ActivityName()) : nullptr;
}

void CustomWishBubble::ShowWishBubble(Entity* entity) {
    // The bubble follows one character at a time. The earlier one's handler is removed, or its
    // turning busy would hide a bubble that now belongs to another.
    if (entity != nullptr && entity != m_CharacterEntity.Get()) {
        if (m_CharacterEntity) {
            m_CharacterEntity->OnBusyStateChanged.Remove(this, &CustomWishBubble::OnBusyStateChanged);
        }
    }
    m_CharacterEntity = entity;
    if (entity == nullptr) {
        return;
    }
    entity->OnBusyStateChanged.Add(this, &CustomWishBubble::OnBusyStateChanged);

    const auto* walker = dynamic_cast<DynamicEntity*>(entity);
    const auto* state = walker != nullptr
                            ? dynamic_cast<DynamicEntityState*>(walker->GetDynamicEntityContext().CurrentState())
                            : nullptr;
    const auto* character = dynamic_cast<CharacterEntity*>(entity);
    // The bubble appears only over a character that is free, in a state that allows it and with an
    // activity to wish for, and once OnStart has made the body.
    if (entity->IsEntityBusy() || state == nullptr || !state->CanShowWishBubble() || character == nullptr ||
        !character->GetWishActivityName() || !m_CurrentWishBubble || !m_Animation) {
        return;
    }
    if (ClipState* appear = m_Animation->Find(SHOW_ANIMATION)) {
        // A held clip's time runs on past its end, and a reversed one's below its start: from there the bubble
        // would wait, still shrunk, before it grows.
        appear->SetTime(std::clamp(appear->Time(), 0.0f, appear->Length()));
        appear->SetSpeed(1.0f);
        m_Animation->Play(SHOW_ANIMATION);
    }
    m_IsShown = true;
    // A hide still waiting from a moment ago would otherwise take the picture out of the bubble
    // that has just reappeared.
    ClearRoutines();
    // The picture comes in half a second before the clip ends: at 1.0 s for a clip of 1.5 s. For a
    // clip of 0.3 s the wait would be negative, and the routine raises it to 0.
    m_ShowItemRoutine = StartRoutine(WaitforShowBubbleCompletedAndShowItem(ShowClipLength() - ICON_LEAD_SECONDS));
    PlaySound(m_BubbleAppearsSFX);
}

// The entity and stopCompletely are not used: whichever way it is called, the bubble hides in the
// same manner.
void CustomWishBubble::HideWishBubble(Entity* entity, bool stopCompletely) {
    // A second call would replay the shrinking and its sound, and during a burst the body is
    // needed for the heart.
    if (!m_IsShown || m_IsPlayingExplosion) {
        return;
    }
    if (ClipState* appear = m_Animation ? m_Animation->Find(SHOW_ANIMATION) : nullptr) {
        // The appearing clip holds its end and its time runs on; reversed from there, the bubble would stand
        // empty for as long as it had been shown before it shrank.
        if (appear->Time() == 0.0f || appear->Time() > appear->Length()) {
            // With a clip of 1 s, a time of 7 is brought back to 1, while 0.4 is kept and the
            // bubble shrinks from the size it had reached. A time of 0 also goes to the end, as a
            // reversed clip would have nothing left to play.
            appear->SetTime(appear->Length());
        }
        appear->SetSpeed(-1.0f);
        m_Animation->Play(SHOW_ANIMATION);
    }
    m_IsShown = false;
    if (ItemDisplay() != nullptr) {
        ClearRoutines();
        // The picture goes after half the clip's length, while the bubble is still shrinking, so
        // that it is not left hanging when the bubble has gone.
        m_HideItemRoutine = StartRoutine(WaitForHidEbubbleCompletedAndHideItem(ShowClipLength() / 2.0f));
    }
    PlaySound(m_BubbleDisappearsSFX);
}

// No flight takes place here: the body is put straight on the target and the landing step is run
// at once, which starts the timer that ends the burst.
void CustomWishBubble::PlayExplodingHeart(Vector3 targetPosition) {
    if (!m_CurrentWishBubble || !m_Animation) {
        return;
    }
    m_CurrentWishBubble->GetTransform().SetPosition(
        {targetPosition.x, targetPosition.y, WISHBUBBLE_Z_DEPTH_WHILE_TRAVELLING});
    // From here until OnHeartInSlotAnimationCompleted, HideWishBubble and OnEnable leave the
    // bubble alone and Reset does not stop the timer.
    m_IsPlayingExplosion = true;
    ActivateExplosionAssets();
    if (ClipState* burst = m_Animation->Find(WISH_COMPLETED_ANIMATION)) {
        burst->SetTime(burst->Length());
        m_Animation->Play(WISH_COMPLETED_ANIMATION);
    }
    OnHeartFlyingCompleted();
    if (WishBubbleItemDisplay* display = ItemDisplay()) {
        display->Hide();
    }
}

void CustomWishBubble::OnWishInitialized(const std::string& wishId) {
    // An empty id or the one already held just resets the bubble. The held id is kept, and no icon
    // is loaded.
    if (wishId.empty() || wishId == m_WishId) {
        Reset();
        return;
    }
    m_WishId = wishId;
    WishBubbleItemDisplay* display = ItemDisplay();
    if (display == nullptr || !TargetEntity()) {
        return;
    }
    display->SetEntityID(TargetEntity()->EntityID());
    RequestManager& requests = RequestManager::Instance();
    const std::string name = RequestNameOf(*TargetEntity(), m_WishId);
    RequestPtr request = requests.GetRequest(name);
    // The first time a character has this wish there is no request yet, so one is generated and
    // then looked up again by the same name.
    if (!request) {
        requests.GenerateRequest(TargetEntity()->EntityID(), EnumExtensions::EnumToAssetName(m_WishId));
        request = requests.GetRequest(name);
    }
    display->LoadIcon(request, true);
}

void CustomWishBubble::ForceHide() {
    if (WishBubbleItemDisplay* display = ItemDisplay()) {
        display->Hide();
    }
}

void CustomWishBubble::OnBusyStateChanged(Entity& characterEntity) {
    if (characterEntity.IsEntityBusy()) {
        HideWishBubble(&characterEntity, true);
    }
}

void CustomWishBubble::OnIdleTimerDone() {
    const MoveToPoint* mover = TargetEntity() ? TargetEntity()->GetFirstEntityComponent<MoveToPoint>() : nullptr;
    // A bubble stays up over a character that is standing still; it goes only if the character is
    // following a path by now.
    if (m_IsShown && mover != nullptr && mover->IsFollowingPath()) {
        HideWishBubble(m_CharacterEntity.Get(), false);
    }
}

void CustomWishBubble::Reset() {
    // A burst keeps its timer: stopping it would leave the heart step waiting for ever.
    if (!m_IsPlayingExplosion) {
        m_AnimationTimer.Stop();
    }
    ClearRoutines();
    // The clip and the picture are left as they are, and with the flag down a later HideWishBubble
    // does nothing.
    m_IsShown = false;
}

void CustomWishBubble::DesactivateExplosionAssets() {
    SetExplosionAssetsActive(false);
}

void CustomWishBubble::ActivateExplosionAssets() {
    SetExplosionAssetsActive(true);
}

void CustomWishBubble::PlayWishCompletedVO() {
    const VOConstants::Group& lines = VOConstants::WorldMap_WishComplete1All;
    if (FTUXController::IsActive() || lines.empty()) {
        return;
    }
    // The lines take turns: with three of them the index runs 0, 1, 2, 0. A call during the
    // tutorial returns earlier and does not use up a turn.
    VOController::Instance().PlayVO(lines[static_cast<size_t>(m_CurrentVOIndex) % lines.size()]);
    m_CurrentVOIndex = (m_CurrentVOIndex + 1) % static_cast<int>(lines.size());
}

void CustomWishBubble::PlayFlyingHeartAnimation() {
    if (!m_CurrentWishBubble) {
        return;
    }
    Transform& body = m_CurrentWishBubble->GetTransform();
    const Vector3 from = body.Position();
    // Cleared for the length of the flight; the landing step sets the callback again before it
    // starts the timer.
    m_AnimationTimer.m_OnDone = nullptr;
    // Detached so that the owner's own movement does not pull the body off its course; AttachBody
    // brings it back once the heart has settled.
    m_CurrentWishBubble->SetParent(nullptr);
    body.SetPosition({from.x, from.y, WISHBUBBLE_Z_DEPTH_WHILE_TRAVELLING});
    Tween::Move(body, {m_HeartTargetPosition.x, m_HeartTargetPosition.y, WISHBUBBLE_Z_DEPTH_WHILE_TRAVELLING},
                WISH_BUBBLE_MOVE_TIME)
        .Eased(eEase::InOutCirc)
        .OnComplete({this, &CustomWishBubble::OnHeartFlyingCompleted});
    AudioManager::Instance().PlayUISFX(std::string("Audio/SFX/") + m_HeartTravelsSFXName);
}

void CustomWishBubble::OnHeartFlyingCompleted() {
    // The landing step is shared by the flight and the burst on the spot. The timer lasts as long
    // as the settling clip, or 0 when there is none, and its end leads to the clean-up.
    m_AnimationTimer.m_OnDone = {this, &CustomWishBubble::OnHeartInSlotAnimationCompleted};
    const ClipState* settle = m_Animation ? m_Animation->Find(HEART_ENTER_METER_ANIMATION) : nullptr;
    m_AnimationTimer.Start(settle != nullptr ? settle->Length() : 0.0f);
    if (settle != nullptr) {
        m_Animation->Play(HEART_ENTER_METER_ANIMATION);
    }
    // Raised on landing, while the heart is still settling; OnHeartAnimationComplete follows when
    // the timer is done.
    OnHeartFlyingComplete.Raise(*this);
    AudioManager::Instance().PlayUISFX(std::string("Audio/SFX/") + m_GaugeFillSFXName);
}

void CustomWishBubble::OnHeartInSlotAnimationCompleted() {
    m_IsPlayingExplosion = false;
    DesactivateExplosionAssets();
    m_AnimationTimer.m_OnDone = nullptr;
    AttachBody();
    // Raised last, so that listeners find the flag cleared, the burst's parts off and the body
    // back on its owner, ready to be shown again.
    OnHeartAnimationComplete.Raise(*this);
}

void CustomWishBubble::ClearRoutines() {
    m_ShowItemRoutine.Stop();
    m_HideItemRoutine.Stop();
}

void CustomWishBubble::OnStart() {
    WishBubble::OnStart();
    m_AnimationTimer.SetIsHandlingPauseManager(true);
    // The template has to be set, as Describe requires, because it is dereferenced here without a
    // check.
    m_CurrentWishBubble = &Instantiate(*m_WishBubbleAnimationTemplate, &Owner());
    m_Animation = m_CurrentWishBubble->GetComponent<ClipPlayer>();
    if (m_Animation) {
        m_Animation->Play(HIDE_ANIMATION);
    }
    AttachBody();
    if (!m_WorldMapAudio) {
        m_WorldMapAudio = GetComponent<WorldMapAudioPlayer>();
    }
    DesactivateExplosionAssets();
}

void CustomWishBubble::OnEnable() {
    WishBubble::OnEnable();
    // The map is switched off while an activity runs, and that stops a bubble's clip where it was: one that was
    // shrinking away would come back half-grown and empty.
    if (m_IsShown || m_IsPlayingExplosion || !m_Animation) {
        // Before OnStart there is no clip player yet, so an earlier enabling ends here too.
        return;
    }
    m_Animation->Play(HIDE_ANIMATION);
    if (WishBubbleItemDisplay* display = ItemDisplay()) {
        display->Hide();
    }
}

void CustomWishBubble::OnUpdate() {
    WishBubble::OnUpdate();
    m_AnimationTimer.Update();
}

void CustomWishBubble::OnDestroy() {
    // The character may outlive its bubble, so the handler is taken off it before this object
    // goes; the timer and the routines are stopped for the same reason.
    if (m_CharacterEntity) {
        m_CharacterEntity->OnBusyStateChanged.Remove(this, &CustomWishBubble::OnBusyStateChanged);
    }
    m_CharacterEntity = nullptr;
    m_AnimationTimer.m_OnDone = nullptr;
    m_AnimationTimer.Stop();
    ClearRoutines();
    m_ItemDisplay = nullptr;
    WishBubble::OnDestroy();
}

Routine CustomWishBubble::WaitforShowBubbleCompletedAndShowItem(float time) {
    co_await Seconds(std::max(0.0f, time));
    if (WishBubbleItemDisplay* display = ItemDisplay()) {
        display->Show();
    }
}

Routine CustomWishBubble::WaitForHidEbubbleCompletedAndHideItem(float time) {
    co_await Seconds(std::max(0.0f, time));
    if (WishBubbleItemDisplay* display = ItemDisplay()) {
        display->Hide();
    }
}

float CustomWishBubble::ShowClipLength() {
    const ClipState* appear = m_Animation ? m_Animation->Find(SHOW_ANIMATION) : nullptr;
    return appear != nullptr ? appear->Length() : 0.0f;
}

WishBubbleItemDisplay* CustomWishBubble::ItemDisplay() {
    // Searched for below the owner when the field was not filled in, then kept. While none is
    // found the result is null, and the next call searches again.
    if (!m_ItemDisplay) {
        m_ItemDisplay = Owner().GetComponentInChildren<WishBubbleItemDisplay>(true);
    }
    return m_ItemDisplay;
}

void CustomWishBubble::SetExplosionAssetsActive(bool isActive) {
    SceneObject* root = m_CurrentWishBubble ? m_CurrentWishBubble->FindChild(ROOT) : nullptr;
    SceneObject* parts = root != nullptr ? root->FindChild(ROOT_CHILD) : nullptr;
    if (parts == nullptr) {
        return;
    }
    for (SceneObject* part : parts->Children()) {
        const std::string& name = part->Name();
        // A part belongs to the burst if its name contains one of the words in lower case:
        // "heart_01" is switched, "Heart" is not. Other children keep their state.
        if (std::ranges::any_of(EXPLOSION_PARTS,
                                [&](std::string_view word) { return name.find(word) != std::string::npos; })) {
            part->SetActive(isActive);
        }
    }
}

void CustomWishBubble::AttachBody() {
    if (!m_CurrentWishBubble) {
        return;
    }
    m_CurrentWishBubble->SetParent(&Owner());
    // After a flight or a burst the body still has the place it was moved to; resetting it under
    // its owner puts it back over the character.
    TransformExtensions::ResetLocalValues(m_CurrentWishBubble->GetTransform());
}

void CustomWishBubble::PlaySound(const AudioClipPtr& clip) {
    if (m_WorldMapAudio && clip) {
        m_WorldMapAudio->PlaySFX(clip);
    }
}
