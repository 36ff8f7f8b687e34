/*
 * Runs the panel that shows a character's wish during a minigame: a drawer opens, a bubble appears
 * with the wished item, and both go again after a while. Initialize picks the drawer, bubble and
 * display for the minigame. UpdateRequestVisual notices when the wish is met, and
 * OnRequestPanelOpened starts either the reminder or the completion sequence. m_SequenceRoutine
 * holds that sequence, m_ShowOrHideRoutine the delayed bubble steps, and the timer closes the
 * drawer through Hide.
 */
#include "goals/requests/lumagala_party_request_panel.h"

#include "audio/audio_manager.h"
#include "audio/narrators/baking_vo_controller.h"
#include "audio/narrators/vo_constants.h"
#include "audio/narrators/vo_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "flow/minigames/generic_functions.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/scene_ui/panels/side_panel.h"
#include "persistence/configuration/configuration_manager.h"
#include "telemetry/telemetry.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/wishes/wish_bubble_item_display.h"

#include <fmt/format.h>

using WorldMap::eMiniGameId;

namespace {

constexpr float OPENED_PAUSE_SECONDS = 0.2f;
constexpr float ICON_HIDE_LEAD_SECONDS = 0.5f;
constexpr const char* DEFAULT_LAYER = "Default";
constexpr std::array<std::string_view, 2> THOUGHT_BUBBLES{"Thought_Bubble1", "Thought_Bubble2"};

void PlaySound(std::string_view name) {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(std::string("Audio/SFX/") + std::string(name));
    }
}

eMiniGameId CurrentMiniGame() {
    // NONE matches no branch in Initialize, so without a manager the panel keeps its general
    // drawer and place.
    return MinigameManager::IsInstanceNull() ? eMiniGameId::NONE : MinigameManager::Instance().CurrentMiniGameId();
}

std::string CurrentCharacter() {
    return MinigameManager::IsInstanceNull() ? std::string() : MinigameManager::Instance().CurrentCharacterEntityId();
}

} // namespace

void LumagalaPartyRequestPanel::Describe(Fields& fields) {
    RequestPanel::Describe(fields);
    fields.Add("m_DressUpSidePanel", m_DressUpSidePanel, Required);
    fields.Add("m_HairSidePanel", m_HairSidePanel, Required);
    fields.Add("m_WishBubbleAnimation", m_WishBubbleAnimation, Required);
    fields.Add("m_DressUpWishBubbleAnimation", m_DressUpWishBubbleAnimation, Required);
    fields.Add("m_HairWishBubbleAnimation", m_HairWishBubbleAnimation, Required);
    fields.Add("m_WishBubbleItemDisplay", m_WishBubbleItemDisplay, Required);
    fields.Add("m_DressUpWishBubbleItemDisplay", m_DressUpWishBubbleItemDisplay, Required);
    fields.Add("m_HairWishBubbleItemDisplay", m_HairWishBubbleItemDisplay, Required);
    fields.Add("m_CharacterAnimation", m_CharacterAnimation, Required);
    fields.Add("m_StayAnchor", m_StayAnchor, Required);
    fields.Add("m_BalloonStayAnchor", m_BalloonStayAnchor, Required);
    fields.Add("m_HighWindowPlace", m_HighWindowPlace, Required);
    fields.Add("m_KitchenWindowPlace", m_KitchenWindowPlace, Required);
    // The only field that is not Required, as OnCreate can take its value from the configuration.
    fields.Add("m_BubbleShowLength", m_BubbleShowLength);
}

void LumagalaPartyRequestPanel::OnStart() {
    // The timer and the drawer's observer are set up on creation: the controller hands the panel its request in the
    // frame that makes it, and a later start must not undo a dress-up or hair-salon drawer chosen then.
    RequestPanel::OnStart();
}

void LumagalaPartyRequestPanel::OnCreate() {
    RequestPanel::OnCreate();
    if (!ConfigurationManager::IsInstanceNull()) {
        // This has to come before the timer is built from the length. Without a configuration
        // manager the field keeps the value it had.
        m_BubbleShowLength = ConfigurationManager::Instance().GetFloatValue(SHOW_TIME_KEY, DEFAULT_BUBBLE_SHOW_LENGTH);
    }
    m_Timer = Timer(m_BubbleShowLength);
    m_Timer.SetIsHandlingPauseManager(true);
    m_Timer.m_OnDone = {this, &LumagalaPartyRequestPanel::Hide};
    // The general bubble and display serve until SwitchSidePanel replaces them for dress-up or the
    // hair salon.
    m_ActiveWishBubbleAnimation = m_WishBubbleAnimation;
    m_ActiveItemDisplay = m_WishBubbleItemDisplay;
    if (m_SidePanel) {
        m_SidePanel->RegisterObserver(this);
    }
}

void LumagalaPartyRequestPanel::OnUpdate() {
    RequestPanel::OnUpdate();
    m_Timer.Update();
}

void LumagalaPartyRequestPanel::OnDestroy() {
    RequestPanel::OnDestroy();
    // The routines and the timer's callback all work on this panel, so none of them may outlive
    // it.
    m_SequenceRoutine.Stop();
    m_ShowOrHideRoutine.Stop();
    m_Timer.m_OnDone = nullptr;
}

void LumagalaPartyRequestPanel::OnNotify(ISubject& sender, const Boxed& args) {
    RequestPanel::OnNotify(sender, args);
    // Close sets m_IsClosedForStep and Show clears it, so a drawer that finishes opening after
    // Close does not start a reminder.
    if (dynamic_cast<SidePanel*>(&sender) != nullptr && args == SidePanel::eState::OPENED && !m_IsClosedForStep) {
        m_IsOpen = true;
        OnRequestPanelOpened();
    }
}

void LumagalaPartyRequestPanel::Initialize(const RequestPtr& request) {
    RequestPanel::Initialize(request);
    m_CurrentMiniGameId = CurrentMiniGame();
    if (m_CurrentMiniGameId == eMiniGameId::DRESS_UP) {
        SwitchSidePanel(m_DressUpSidePanel, m_DressUpWishBubbleAnimation, m_DressUpWishBubbleItemDisplay,
                        m_HairSidePanel);
    } else if (m_CurrentMiniGameId == eMiniGameId::HAIR_SALON) {
        SwitchSidePanel(m_HairSidePanel, m_HairWishBubbleAnimation, m_HairWishBubbleItemDisplay, m_DressUpSidePanel);
    } else if (m_CurrentMiniGameId == eMiniGameId::MUSIC_STAGE || m_CurrentMiniGameId == eMiniGameId::BALLOON ||
               m_CurrentMiniGameId == eMiniGameId::FLOWER) {
        // The band fills the stage from side to side, the balloon pump stands at the left and the garden's back bed
        // reaches to the left edge: there the window comes in smaller, above the instruments and their badges, the
        // pump or the flowers.
        PlaceWindowAt(m_HighWindowPlace.Get());
    } else if (m_CurrentMiniGameId == eMiniGameId::CAKE || m_CurrentMiniGameId == eMiniGameId::RAINBOW_SLUSH) {
        // In the kitchen the bowl or the board fills the middle and the narrator hangs at the top left: the window
        // comes in smaller, low on the counter beside them.
        PlaceWindowAt(m_KitchenWindowPlace.Get());
    }
    if (m_ActiveItemDisplay) {
        m_ActiveItemDisplay->SetEntityID(CurrentCharacter());
        m_ActiveItemDisplay->LoadIcon(request, false);
    }
    SwitchCharacterImage();
    // Stays false until a first reminder has run to its end or the wish is met; ShowRequestRoutine
    // plays its extra tutorial line only when it is true.
    m_IsPanelInitialized = false;
    Owner().SetLayerRecursively(Layers::Named(DEFAULT_LAYER));
    HideImmediate();
    m_IsRequestShown = false;
}

void LumagalaPartyRequestPanel::PlaceWindowAt(const SceneObject* place) {
    // What the child plays with keeps to the middle of the screen while the window comes from its edge, so a window
    // given a place opens there, at its size, however wide the screen, so that what it plays with stays in sight.
    if (place == nullptr || !m_SidePanel) {
        return;
    }
    const Transform& at = place->GetTransform();
    SceneObject& window = m_SidePanel->Owner();
    const SceneObject* edge = window.Parent();
    // The resting positions are relative to the window's parent, so the parent's position is taken
    // off: a place at x = -4 under a parent at x = -9 gives 5. This counts on a parent that is
    // neither turned nor scaled.
    const Vector3 local = at.Position() - (edge != nullptr ? edge->GetTransform().Position() : Vector3(0.0f));
    window.GetTransform().SetLocalScale(at.LocalScale());
    // The closed position keeps its x and takes the new height, so the window slides in level
    // instead of at a slant.
    m_SidePanel->SetRestingPositions({m_SidePanel->ClosedPosition().x, local.y}, {local.x, local.y});
}

void LumagalaPartyRequestPanel::SwitchSidePanel(SidePanel* sidePanel, ClipPlayer* bubbleAnimation,
                                                WishBubbleItemDisplay* display, SidePanel* otherPanel) {
    // Without the drawer nothing is switched, and the panel goes on with the drawer, bubble and
    // display it had.
    if (sidePanel == nullptr) {
        Log::Error("{}: this activity's drawer is missing from the request panel.", Owner().Path());
        return;
    }
    // The old drawer has to be let go before m_SidePanel is overwritten, or its opening would
    // still reach OnNotify.
    if (m_SidePanel && m_SidePanel.Get() != sidePanel) {
        m_SidePanel->UnregisterObserver(Ref<IObserver>(this));
        m_SidePanel->Owner().SetActive(false);
    }
    m_SidePanel = sidePanel;
    sidePanel->Owner().SetActive(true);
    sidePanel->RegisterObserver(this);
    m_ActiveWishBubbleAnimation = bubbleAnimation;
    m_ActiveItemDisplay = display;
    // The other outfit drawer need not have been m_SidePanel, so the swap above may not have
    // switched it off.
    if (otherPanel != nullptr) {
        otherPanel->Owner().SetActive(false);
    }
}

void LumagalaPartyRequestPanel::Show() {
    // This has to be cleared before the drawer opens, since OnNotify ignores an opened drawer
    // while it is set.
    m_IsClosedForStep = false;
    BringFriendBack();
    RequestPanel::Show();
    PlaySound(SHOWN_SFX);
}

void LumagalaPartyRequestPanel::Close() {
    // A reminder still under way would bring the bubble back over the steps that follow, which cannot serve the wish.
    m_IsClosedForStep = true;
    m_SequenceRoutine.Stop();
    // A timer still running would otherwise call Hide on a panel that is already closed;
    // OnRequestPanelOpened binds the callback again.
    m_Timer.m_OnDone = nullptr;
    // The closing sound belongs to a drawer that was open, while the base class is told to close
    // in either case.
    if (m_IsOpen) {
        RequestPanel::Close();
        m_IsOpen = false;
        PlaySound(HIDDEN_SFX);
    } else {
        RequestPanel::Close();
    }
    if (m_IsRequestShown) {
        HideWishBubble();
    }
}

// Closes the drawer but, unlike Close, leaves m_IsClosedForStep and the bubble alone, so a running
// sequence can finish. Both the timer and the routines end here.
void LumagalaPartyRequestPanel::Hide() {
    RequestPanel::Close();
    m_IsOpen = false;
    m_Timer.m_OnDone = nullptr;
    PlaySound(HIDDEN_SFX);
}

void LumagalaPartyRequestPanel::UpdateRequestVisual() {
    if (!m_CurrentRequest || m_CurrentRequest->RequestItems().empty()) {
        return;
    }
    // The first item alone stands for the wish. Acting only on a change keeps repeated calls from
    // restarting the sequence.
    const bool isAccomplished = m_CurrentRequest->RequestItems().front()->IsAccomplished();
    if (isAccomplished != m_IsAccomplished) {
        m_IsAccomplished = isAccomplished;
        OnRequestStatusChanged(isAccomplished);
    }
}

void LumagalaPartyRequestPanel::OnRequestStatusChanged(bool) {
    // With the drawer open the sequence starts at once. Otherwise Show opens the drawer, and
    // OnNotify starts the sequence when it reports OPENED. The argument is not needed, as
    // m_IsAccomplished is already up to date.
    if (m_IsOpen) {
        OnRequestPanelOpened();
    } else {
        PlayWave();
        Show();
    }
    // OnRequestPanelOpened leaves the flag set, so after the first branch the timer it started
    // keeps running; a timer left over from an earlier showing is stopped.
    if (!m_IsRequestShown) {
        m_Timer.Stop();
    }
}

void LumagalaPartyRequestPanel::OnRequestPanelOpened() {
    if (m_IsAccomplished) {
        m_IsPanelInitialized = true;
        ShowRequestAccomplishedVisual();
        OnRequestAccomplishedTelemetry();
    } else {
        HideRequestAccomplishedVisual();
        // Clearing the flag makes the block below run, so an unmet wish gets its spoken reminder
        // and a full timer at every opening.
        m_IsRequestShown = false;
    }
    if (!m_IsRequestShown) {
        PlayReminderVO();
        // Hide and Close both drop the callback, so it has to be bound again before each start.
        m_Timer.m_OnDone = {this, &LumagalaPartyRequestPanel::Hide};
        m_Timer.Start(m_BubbleShowLength);
        m_IsRequestShown = true;
    }
}

void LumagalaPartyRequestPanel::ShowRequestAccomplishedVisual() {
    // Only one sequence may run: a reminder left going would bring up the bubble and icon again
    // while the bubble bursts.
    m_SequenceRoutine.Stop();
    m_SequenceRoutine = StartRoutine(RequestAccomplishedRoutine());
}

void LumagalaPartyRequestPanel::HideRequestAccomplishedVisual() {
    m_SequenceRoutine.Stop();
    m_SequenceRoutine = StartRoutine(ShowRequestRoutine());
}

// The waits add up: with an appear clip of 0.8 seconds and a show length of 5, the icon comes
// after 0.2 + 0.8 = 1 second and the closing wave after 6.
Routine LumagalaPartyRequestPanel::ShowRequestRoutine() {
    if (m_ActiveWishBubbleAnimation) {
        // Keeps the bubble out of sight during the opening pause; ShowWishBubble switches it on
        // again.
        m_ActiveWishBubbleAnimation->Owner().SetActive(false);
    }
    if (!m_CharacterAnimation->IsPlaying()) {
        m_CharacterAnimation->Play(WAVE_LOOP);
    }
    if (!m_IsOpen) {
        PlayWave();
        Show();
        while (!m_IsOpen) {
            co_await EndOfFrame();
        }
    }
    co_await Seconds(OPENED_PAUSE_SECONDS);

    ShowWishBubble();
    co_await Seconds(ClipLength(m_ActiveWishBubbleAnimation, BUBBLE_APPEAR));

    if (FTUXController::IsActive() && m_IsPanelInitialized) {
        VOController::Instance().PlayVO(VOConstants::FTUX_Intro08);
    }
    // This has to follow ShowWishBubble, which chooses the m_CurrentStayPosition that the display
    // moves to.
    GotoPosition();
    if (m_ActiveItemDisplay) {
        m_ActiveItemDisplay->Show();
    }
    co_await Seconds(m_BubbleShowLength);

    m_CharacterAnimation->Play(WAVE_END);
    Hide();
    co_await Seconds(ClipLength(m_CharacterAnimation, WAVE_END));

    // The friend is switched off only after the wait for her closing wave, which would otherwise
    // be cut short.
    if (m_CurrentMiniGameId == eMiniGameId::BALLOON) {
        m_CharacterAnimation->Owner().SetActive(false);
    }
    m_IsPanelInitialized = true;
}

Routine LumagalaPartyRequestPanel::RequestAccomplishedRoutine() {
    ShowExplosion();
    if (FTUXController::IsActive()) {
        // The second line is handed over as the callback of the first; started here directly, the
        // two would be spoken over each other.
        VOController::Instance().PlayVO(VOConstants::FTUX_Intro06,
                                        {this, [] { VOController::Instance().PlayVO(VOConstants::FTUX_Intro07); }});
    }
    PlaySound(COMPLETED_SFX);
    // The icon is hidden only after the burst has had its full length, during which ShowExplosion
    // fades and moves it.
    co_await Seconds(ClipLength(m_ActiveWishBubbleAnimation, BUBBLE_EXPLODE));

    if (m_ActiveItemDisplay) {
        m_ActiveItemDisplay->Hide();
    }
    m_CharacterAnimation->Play(WAVE_END);
    Hide();
    // The burst has already disposed of the bubble, so a later Close must not play its hiding as
    // well.
    m_IsRequestShown = false;
}

Routine LumagalaPartyRequestPanel::WaitThen(float seconds, bool thenShow) {
    co_await Seconds(std::max(0.0f, seconds));
    if (thenShow) {
        // ShowWishBubble checks again whether the clip is running, so it may put itself off once
        // more.
        ShowWishBubble();
    } else if (m_ActiveItemDisplay) {
        m_ActiveItemDisplay->Hide();
    }
}

Routine LumagalaPartyRequestPanel::WaitThenHideBubble(float seconds) {
    co_await Seconds(std::max(0.0f, seconds));
    HideWishBubble();
}

void LumagalaPartyRequestPanel::ShowWishBubble() {
    const float appearLength = ClipLength(m_ActiveWishBubbleAnimation, BUBBLE_APPEAR);
    // A clip still under way, forwards or backwards, is not cut off: the call is repeated after
    // one clip length. Stopping the pending routine first means that only the latest request to
    // show or hide takes effect.
    if (IsBubbleAppearing()) {
        m_ShowOrHideRoutine.Stop();
        m_ShowOrHideRoutine = StartRoutine(WaitThen(appearLength, true));
        return;
    }
    m_IsRequestShown = true;
    if (m_ActiveWishBubbleAnimation) {
        m_ActiveWishBubbleAnimation->Owner().SetActive(true);
        if (ClipState* appear = m_ActiveWishBubbleAnimation->Find(BUBBLE_APPEAR)) {
            // HideWishBubble leaves the clip's speed at -1, so forward play has to be restored
            // here.
            appear->SetSpeed(1.0f);
            m_ActiveWishBubbleAnimation->Play(BUBBLE_APPEAR);
        }
    }
    FadeItem(FULL_ALPHA, appearLength);
    // The outfit displays keep their own parent. Elsewhere the display is hung on the anchor
    // chosen here, and GotoPosition then moves it there.
    if (!IsOutfitActivity() && m_ActiveItemDisplay) {
        m_CurrentStayPosition = m_CurrentMiniGameId == eMiniGameId::BALLOON ? m_BalloonStayAnchor : m_StayAnchor;
        if (m_CurrentStayPosition) {
            m_ActiveItemDisplay->Owner().SetParent(m_CurrentStayPosition.Get());
        }
    }
}

void LumagalaPartyRequestPanel::HideWishBubble() {
    const float appearLength = ClipLength(m_ActiveWishBubbleAnimation, BUBBLE_APPEAR);
    // As in ShowWishBubble, a clip under way is left to run and the hiding is tried again
    // afterwards.
    if (IsBubbleAppearing()) {
        m_ShowOrHideRoutine.Stop();
        m_ShowOrHideRoutine = StartRoutine(WaitThenHideBubble(appearLength));
        return;
    }
    if (m_ActiveWishBubbleAnimation) {
        if (ClipState* appear = m_ActiveWishBubbleAnimation->Find(BUBBLE_APPEAR)) {
            // The bubble goes by playing its appear clip backwards. The time has to be set to the
            // end, since at time 0 a reversed clip has nothing left to play.
            appear->SetSpeed(-1.0f);
            appear->SetTime(appear->Length());
            m_ActiveWishBubbleAnimation->Play(BUBBLE_APPEAR);
        }
    }
    m_IsRequestShown = false;
    m_ShowOrHideRoutine.Stop();
    // The icon goes before the bubble has shrunk: with a clip of 1.2 seconds it hides after 0.7. A
    // clip of 0.3 seconds gives -0.2, which WaitThen raises to 0, so the icon hides without delay.
    m_ShowOrHideRoutine = StartRoutine(WaitThen(appearLength - ICON_HIDE_LEAD_SECONDS, false));
}

void LumagalaPartyRequestPanel::GotoPosition() {
    if (!m_ActiveItemDisplay) {
        return;
    }
    Transform& display = m_ActiveItemDisplay->GetTransform();
    if (IsOutfitActivity()) {
        // The zero vector stands for "not recorded yet": the first pass notes where the display
        // stands, and later passes move it back there.
        if (m_OutfitBubblePosition == Vector3(0.0f)) {
            m_OutfitBubblePosition = display.Position();
        } else {
            Tween::Move(display, m_OutfitBubblePosition, BUBBLE_MOVEMENT_TIME).Eased(eEase::InOutQuad);
        }
        return;
    }
    for (std::string_view name : THOUGHT_BUBBLES) {
        if (SceneObject* thought = m_ActiveItemDisplay->Owner().FindDescendant(name)) {
            thought->SetActive(false);
        }
    }
    if (m_CurrentStayPosition) {
        Tween::Move(display, m_CurrentStayPosition->GetTransform().Position(), BUBBLE_MOVEMENT_TIME)
            .Eased(eEase::InOutQuad);
    }
}

void LumagalaPartyRequestPanel::ShowExplosion() {
    if (m_ActiveWishBubbleAnimation) {
        m_ActiveWishBubbleAnimation->Owner().SetActive(true);
        m_ActiveWishBubbleAnimation->Play(BUBBLE_EXPLODE);
    }
    // Fades the icon out over the same time as the move below, so that it vanishes on its way.
    FadeItem(NO_ALPHA, BUBBLE_MOVEMENT_TIME);
    if (!IsOutfitActivity() && m_ActiveItemDisplay) {
        Transform& display = m_ActiveItemDisplay->GetTransform();
        // Only x and y go to the origin; z is kept so that the display stays at its depth.
        Tween::Move(display, {0.0f, 0.0f, display.Position().z}, BUBBLE_MOVEMENT_TIME).Eased(eEase::InOutQuad);
    }
}

void LumagalaPartyRequestPanel::PlayReminderVO() {
    // The tutorial comes first, so its line is spoken even when the current minigame is a baking
    // one.
    if (FTUXController::IsActive()) {
        VOController::Instance().PlayVO(VOConstants::FTUX_Intro05);
    } else if (!MinigameManager::IsInstanceNull() && MinigameManager::Instance().IsCurrentMinigameBaking()) {
        BakingVOController::Instance().PlayVO(VOConstants::MiniGame_RecipeWishReminder);
    } else {
        VOController::Instance().PlayVO(VOConstants::MiniGame_WishReminder);
    }
}

void LumagalaPartyRequestPanel::SwitchCharacterImage() {
    if (!m_CharacterAnimation->Owner().IsActiveInHierarchy()) {
        return;
    }
    SceneObject* container = FindObjectContainingCharacter();
    if (container == nullptr) {
        Log::Error("{}: the object holding the characters, \"{}\", is missing from the panel's animation.",
                   Owner().Path(), CHARACTER_CONTAINER);
        return;
    }
    const std::string character = CurrentCharacter();
    for (SceneObject* child : container->Children()) {
        // Names have to match the character's id exactly. Without a minigame manager the id is
        // empty, and every child that has a name is switched off.
        child->SetActive(child->Name() == character);
    }
}

SceneObject* LumagalaPartyRequestPanel::FindObjectContainingCharacter() const {
    std::vector<SceneObject*> found;
    GenericFunctions::FindChildByName(m_CharacterAnimation->Owner(), found, CHARACTER_CONTAINER);
    return found.empty() ? nullptr : found.front();
}

void LumagalaPartyRequestPanel::OnRequestAccomplishedTelemetry() {
    const std::string character = CurrentCharacter();
    // The wish comes first and the character second. A character without a saved wish leaves the
    // first part empty, so "Fox" gives "_Fox".
    const std::string result =
        fmt::format("{}_{}", CharacterEntity::SavedWishOf(character).value_or(std::string()), character);
    Telemetry::WishCompleted_Character(result, character);
    Telemetry::WishCompleted_Total(result);
}

void LumagalaPartyRequestPanel::FadeItem(float alpha, float seconds) {
    // Without a display or an item anchor there is nothing to fade, and the call does nothing.
    Transform* anchor = m_ActiveItemDisplay ? m_ActiveItemDisplay->ItemAnchor() : nullptr;
    if (anchor == nullptr) {
        return;
    }
    for (Renderer* renderer : anchor->Owner().GetComponentsInChildren<Renderer>(true)) {
        if (auto* sprite = renderer->GetComponent<OrvikSprite>()) {
            sprite->SpriteMesh();
        }
        if (Material* material = renderer->OwnMaterial()) {
            // A fade still running, such as the fade-in when the bubble bursts early, would pull
            // the same alpha the other way.
            Tween::KillAll(*material);
            Tween::Fade(*material, alpha, seconds).Eased(eEase::Linear);
        }
    }
}

void LumagalaPartyRequestPanel::BringFriendBack() {
    // The balloon stand sends the friend off after her reminder: she comes back with the window, which would
    // otherwise slide in empty, to burst her bubble or to remind the child of her wish at the next balloon.
    if (m_CharacterAnimation && !m_CharacterAnimation->Owner().IsActiveSelf()) {
        m_CharacterAnimation->Owner().SetActive(true);
        // This has to come after the friend is switched on, because SwitchCharacterImage returns
        // early while she is inactive.
        SwitchCharacterImage();
    }
}

void LumagalaPartyRequestPanel::PlayWave() {
    BringFriendBack();
    m_CharacterAnimation->Play(WAVE_START);
    // Queued rather than played, so that the starting wave runs to its end before the loop takes
    // over.
    m_CharacterAnimation->Queue(WAVE_LOOP);
}

// These two activities have a drawer, bubble and display of their own, which is why their display
// is not moved to a stay anchor.
bool LumagalaPartyRequestPanel::IsOutfitActivity() const {
    return m_CurrentMiniGameId == eMiniGameId::DRESS_UP || m_CurrentMiniGameId == eMiniGameId::HAIR_SALON;
}

// A missing player or clip counts as 0 seconds, so the waits built on it do not hold up the
// sequence.
float LumagalaPartyRequestPanel::ClipLength(ClipPlayer* player, std::string_view clip) const {
    const ClipState* state = player != nullptr ? player->Find(clip) : nullptr;
    return state != nullptr ? state->Length() : 0.0f;
}

bool LumagalaPartyRequestPanel::IsBubbleAppearing() const {
    if (!m_ActiveWishBubbleAnimation || !m_ActiveWishBubbleAnimation->IsPlaying(BUBBLE_APPEAR)) {
        return false;
    }
    // A clip that holds its last pose still plays once it has run out, and the bubble it holds has appeared.
    const ClipState* appear = m_ActiveWishBubbleAnimation->Find(BUBBLE_APPEAR);
    if (appear == nullptr) {
        return false;
    }
    // The clip is under way while it has somewhere left to go. At time 1.2 of a 1.2 second clip,
    // forward play is finished and gives false, while reversed play is just starting and gives
    // true.
    return appear->Speed() < 0.0f ? appear->Time() > 0.0f : appear->Time() < appear->Length();
}
