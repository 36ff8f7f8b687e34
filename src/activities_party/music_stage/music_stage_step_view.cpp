/*
 * Runs the stage from its opening to the last Next. Opening ties the view to the band, picks the
 * starting instrument and lights it. When a track is picked, OnItemSelected switches to that
 * track's instrument and ApplySelection hands the track to the step and the band; Next then leads
 * to another instrument or ends the step. Tray, spotlight, hints and band calls share
 * m_CurrentInstrument, so it has to be set before they run. The delayed Next and the tutorial's
 * hand are routines that must be stopped when the stage moves on.
 */
#include "activities_party/music_stage/music_stage_step_view.h"

#include "activities_party/music_stage/band_controller.h"
#include "activities_party/music_stage/instrument.h"
#include "activities_party/music_stage/music_stage_step.h"
#include "activities_party/music_stage/music_tray_controller.h"
#include "audio/audio_manager.h"
#include "audio/narrators/vo_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "goals/requests/request.h"
#include "goals/requests/request_item.h"
#include "goals/requests/request_manager.h"
#include "goals/requests/request_panel.h"
#include "goals/requests/request_ui_controller.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"
#include "trays/step_tray/tray_data_controller.h"
#include "worldmap/tutorial/ftux_controller.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* MUSIC_STAGE_ACTIVITY = "MusicStage";
constexpr const char* NEXT_VO = "TDWLG_Minigames_Next";
constexpr const char* TUTORIAL_NEXT_VO = "TDWLG_WorldMap_Intro09";
constexpr float OPAQUE = 1.0f;
constexpr int LAST_INSTRUMENT_TRACK_COUNT = 2;
constexpr int MAX_TRACKS_FOR_NEXT_ON_ARRIVAL = 3;

// Gives null when either manager is absent or the current request ID is empty; the request manager
// is not asked about an empty ID.
RequestPtr CurrentRequest() {
    if (MinigameManager::IsInstanceNull() || RequestManager::IsInstanceNull()) {
        return nullptr;
    }
    const std::string& requestId = MinigameManager::Instance().CurrentRequestID();
    return requestId.empty() ? nullptr : RequestManager::Instance().GetRequest(requestId);
}

// No request and an empty item list also give false, so ApplySelection can compare the answer
// before and after a change without further tests.
bool IsFirstRequestItemAccomplished() {
    const RequestPtr request = CurrentRequest();
    return request && !request->RequestItems().empty() && request->RequestItems().front() &&
           request->RequestItems().front()->IsAccomplished();
}

// The whole name must match and the first match wins, so anchors, places and instruments in the
// scene have to be named exactly like the categories, for example Bass. Empty references are
// skipped, and no match gives null.
SceneObject* FindNamed(const std::vector<Ref<SceneObject>>& objects, const std::string& name) {
    for (const Ref<SceneObject>& object : objects) {
        if (object && object->Name() == name) {
            return object.Get();
        }
    }
    return nullptr;
}

void SetDepth(SceneObject& object, float depth) {
    Transform& transform = object.GetTransform();
    const Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, position.y, depth});
}

OrvikSprite* SpriteOf(SceneObject* object) {
    return object != nullptr ? object->GetComponentInChildren<OrvikSprite>(true) : nullptr;
}

// Starts from the alpha the sprite has now, so a fade that follows an unfinished one goes on
// without a jump.
Tween FadeSprite(OrvikSprite& sprite, float alpha, float seconds) {
    return Tween::Value(sprite, sprite.Alpha(), alpha, seconds,
                        {&sprite, [&sprite](float value) { sprite.SetAlpha(value); }})
        .Eased(eEase::InOutQuad);
}

} // namespace

void MusicStageStepView::Describe(Fields& fields) {
    SelectionStepView::Describe(fields);
    fields.Add("m_Spotlight", m_Spotlight, Required);
    fields.Add("m_SpotlightAnchors", m_SpotlightAnchors);
    fields.Add("m_Instruments", m_Instruments);
    fields.Add("m_SelectionSFX", m_SelectionSFX);
    fields.Add("m_CategorieChangeSFX", m_CategorieChangeSFX);
    fields.Add("m_InstrumentPlaces", m_InstrumentPlaces);
    // Required, since OnViewLoaded, HintNextSequence and StopHintNext use it without a test, as
    // MoveSpotlight does with m_Spotlight. The sounds and the entries of the lists are tested
    // before use.
    fields.Add("m_HintNext", m_HintNext, Required);
    fields.Add("m_HintTrack", m_HintTrack, Required);
}

MusicStageStep* MusicStageStepView::GetStep() const {
    return dynamic_cast<MusicStageStep*>(StepView::GetStep());
}

// Goes by how many instruments play, not by where the spotlight is: two playing gives false, three
// or four give true.
bool MusicStageStepView::IsOnLastInstrument() const {
    return m_BandController && m_BandController->GetNbInstrumentPlaying() > LAST_INSTRUMENT_TRACK_COUNT;
}

// Opening and closing.

void MusicStageStepView::OnDestroy() {
    SelectionStepView::OnDestroy();
    m_NextAfterWishRoutine.Stop();
    m_HintRoutine.Stop();
}

void MusicStageStepView::OnViewLoaded(const TablePtr& parameters) {
    SelectionStepView::OnViewLoaded(parameters);
    // The band is the music here.
    AudioManager& audio = AudioManager::Instance();
    audio.StopMusic(true);
    audio.StopAllLoopingSFX();
    // Each track is loaded as it is picked; reading them now spares that frame the wait for the disk.
    AudioClip::ReadAhead(Instrument::DEFAULT_TRACK_PATH);
    const Vector3 position = m_HintNext->GetTransform().Position();
    // Taken before the hand first moves. HintNextSequence carries the hand to the Next button and
    // puts it back here at the start of each run.
    m_HintNextStartPosition = {position.x, position.y};
    m_HintNext->SetActive(false);
}

void MusicStageStepView::OnViewOpened() {
    SelectionStepView::OnViewOpened();
    m_BandController = StepManager::IsInstanceNull()
                           ? nullptr
                           : dynamic_cast<BandController*>(StepManager::Instance().GetMainActivePersistentObject());
    // Without a band the opening ends here, with no instrument chosen, lit or hinted. Later uses
    // of m_BandController test it again.
    if (!m_BandController) {
        Log::Error("The music stage's main persistent object must be a BandController.");
        return;
    }
    m_BandController->Init(&m_Instruments);
    // Sets m_CurrentInstrument and m_WishCategory, which the calls below read: the layout and the
    // hand need the first, the pulsing test the second. With a wish for this stage the pulsing
    // timer is not started.
    SelectStartingCategory();
    SetStageLayout();
    if (m_WishCategory.empty()) {
        m_PulsingTimer.m_OnDone = {this, &MusicStageStepView::StartPulsing};
        m_PulsingTimer.Start(TIME_PULSING);
    }
    ShowHintTrack();
}

void MusicStageStepView::OnUpdate() {
    SelectionStepView::OnUpdate();
    // These timers advance only here. The second spaces the runs of the tutorial's hand, the third
    // guards it against restarts.
    m_PulsingTimer.Update();
    m_HintLoopDelayTimer.Update();
    m_HintDelayTimer.Update();
}

void MusicStageStepView::SelectStartingCategory() {
    MusicStageStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    m_CurrentInstrument = step->CurrentComponentType();
    const RequestPtr request = CurrentRequest();
    // A request for another activity, or one without items, leaves m_WishCategory empty, and the
    // tray then pulses as if there were no wish.
    if (request && request->ActivityName() == MUSIC_STAGE_ACTIVITY && !request->RequestItems().empty() &&
        request->RequestItems().front()) {
        m_WishCategory = request->RequestItems().front()->RequestType();
    }
    LoadStepComponents(m_CurrentInstrument);
    if (TrayController* tray = RetrieveSelectionTray(); tray != nullptr && tray->GetTrayDataController() != nullptr) {
        tray->GetTrayDataController()->SetScrollData(m_CurrentInstrument);
    }
    // This view switches places on but not off, so the places of instruments already visited stay
    // as they are.
    if (SceneObject* place = FindNamed(m_InstrumentPlaces, m_CurrentInstrument)) {
        place->SetActive(true);
    }
}

void MusicStageStepView::OnStepFinish() {
    SelectionStepView::OnStepFinish();
    // A tutorial wait still running would bring Next back after the step has ended.
    m_NextAfterWishRoutine.Stop();
    StopHintTrack();
}

// The tray.

void MusicStageStepView::StartPulsing() {
    for (const char* instrument : m_InstrumentCategories) {
        if (m_BandController && m_BandController->GetTrackName(instrument).empty()) {
            PulseInstrumentsInTray(instrument);
        } else {
            StopPulseInstrumentInTray(instrument);
        }
    }
    // Starts itself again with m_OnDone left in place. After each 5 seconds, instruments still
    // without a track pulse anew, and one that has been given a track meanwhile stops.
    m_PulsingTimer.Start(TIME_PULSING);
}

void MusicStageStepView::PulseInstrumentsInTray(const std::string& instrument) {
    auto* tray = dynamic_cast<MusicTrayController*>(RetrieveSelectionTray());
    if (tray == nullptr) {
        return;
    }
    // Tray items are addressed by instrument name followed by style, so the loop reaches the
    // instrument's item in each style.
    for (const char* style : Instrument::STYLES) {
        tray->PulseItem(instrument + style, false);
    }
}

void MusicStageStepView::StopPulseInstrumentInTray(const std::string& instrument) {
    TrayController* tray = RetrieveSelectionTray();
    if (tray == nullptr) {
        return;
    }
    for (const char* style : Instrument::STYLES) {
        tray->StopPulsingItem(instrument + style);
    }
}

std::string MusicStageStepView::GetInstrumentInTrack(const std::string& trackId) const {
    // A track ID contains its instrument's name, so an ID with Drum in it gives Drum. The first
    // match in this order wins, and the empty result tells OnItemSelected to ignore the item.
    for (const char* instrument :
         {MusicStageStep::BASS, MusicStageStep::DRUM, MusicStageStep::GUITAR, MusicStageStep::PIANO}) {
        if (Strings::Contains(trackId, instrument)) {
            return instrument;
        }
    }
    return {};
}

void MusicStageStepView::OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) {
    const std::string instrument = GetInstrumentInTrack(itemContainer.m_ItemId);
    if (instrument.empty()) {
        return;
    }
    // The item decides the instrument, not the spotlight. ApplySelection files the track under
    // m_CurrentInstrument, so this has to be set, and the matching components loaded, before the
    // base class handles the item.
    m_CurrentInstrument = instrument;
    LoadStepComponents(instrument);
    SetStageLayout();
    VOController::Instance().StopVO(true);
    SelectionStepView::OnItemSelected(trayName, itemContainer);
}

void MusicStageStepView::OnItemDragged(const std::string& trayName, ItemContainer& itemContainer) {
    SelectionStepView::OnItemDragged(trayName, itemContainer);
    // Held from drag to drop, so that GoToInstrument can find an item still in the child's hand
    // when Next is pressed.
    m_DraggedItem = &itemContainer;
}

void MusicStageStepView::OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) {
    SelectionStepView::OnItemDropped(trayName, itemContainer);
    m_DraggedItem = nullptr;
}

void MusicStageStepView::ApplySelection(ItemContainer& itemContainer, SelectionStepComponent* anchor) {
    MusicStageStep* step = GetStep();
    const std::string trackId = itemContainer.m_ItemId;
    if (step == nullptr || !m_BandController || trackId.empty()) {
        return;
    }
    const std::string previous = m_BandController->GetTrackName(m_CurrentInstrument);
    StopHintTrack();
    // Choosing the same track again only stops the hand and plays the sound; the step and the band
    // stay unchanged and no event is sent.
    if (trackId != previous) {
        SendEvent(EVENT_TRACK_SELECTED);
        // Read before the old track is removed, because the removal can take the wish back. Both
        // comparisons below need the state from before the change.
        const bool wasGranted = IsFirstRequestItemAccomplished();
        if (!previous.empty()) {
            step->RemoveItem(previous, 1.0f);
            // In the tutorial a granted wish has had its celebration, and the tutorial ends on it: a later change
            // of mind plays the new track but keeps the wish granted.
            if (FTUXController::IsActive() && wasGranted && !IsFirstRequestItemAccomplished()) {
                step->AddItem(previous, 1.0f);
            }
        }
        if (!FTUXController::IsActive()) {
            step->AddItem(trackId, 1.0f);
            ShowNextButton();
            ShowHintNext();
        } else {
            step->AddItem(trackId, 1.0f);
            // When this track has just granted the wish, Next waits 6 seconds. When the wish was
            // granted earlier, or is still open, the answer has not changed and Next comes at
            // once.
            if (wasGranted != IsFirstRequestItemAccomplished()) {
                ShowNextButtonAfterWish();
            } else {
                ShowNextButton();
                ShowHintNext();
            }
        }
        // The track starts only after ShowNextButton has counted the band. Outside the tutorial,
        // going through the instruments in order, the first Drum track is judged with two playing,
        // so the Next line is spoken; the first Guitar track is judged with three, so it is not.
        // Starting the track earlier would silence the line on Drum already.
        m_BandController->SetTrack(m_CurrentInstrument, trackId);
        m_BandController->Play(m_CurrentInstrument);
    }
    if (m_SelectionSFX) {
        AudioManager::Instance().PlaySFX(m_SelectionSFX);
    }
}

// Next.

void MusicStageStepView::ShowNextButton() {
    SelectionStepView::ShowNextButton();
    // The tutorial's own line is spoken once. After that, and outside the tutorial, the ordinary
    // line is used, except when IsOnLastInstrument holds.
    if (!FTUXController::IsActive() || m_TutorialNextVOPlayed) {
        if (!IsOnLastInstrument()) {
            VOController::Instance().PlayVO(VOController::sVOInfo(NEXT_VO, true, false));
        }
        return;
    }
    m_TutorialNextVOPlayed = true;
    VOController::Instance().PlayVO(VOController::sVOInfo(TUTORIAL_NEXT_VO));
}

void MusicStageStepView::ShowNextButtonAfterWish() {
    // Only one wait may be pending, or the earlier one would show Next before the new delay is
    // over.
    m_NextAfterWishRoutine.Stop();
    m_NextAfterWishRoutine = StartRoutine(WaitThenShowNext());
}

Routine MusicStageStepView::WaitThenShowNext() {
    co_await Seconds(NEXT_AFTER_TUTORIAL_WISH_DELAY);
    ShowNextButton();
    ShowHintNext();
}

void MusicStageStepView::ShowHintTrack() {
    // An instrument visited again with its track already chosen gets no hand.
    if (m_BandController && m_BandController->GetTrackName(m_CurrentInstrument).empty()) {
        m_HintTrack->StartAnimation();
    } else {
        m_HintTrack->StopAnimation(true);
    }
}

void MusicStageStepView::StopHintTrack() {
    if (m_HintTrack) {
        m_HintTrack->StopAnimation(true);
    }
}

void MusicStageStepView::OnNextButtonFired() {
    // Has to come first: GoToInstrument may start the hand anew for the next instrument, and
    // stopping it afterwards would cancel that.
    StopHintNext();
    GoToNextInstrument();
}

void MusicStageStepView::GoToNextInstrument() {
    if (m_CategorieChangeSFX) {
        AudioManager::Instance().PlaySFX(m_CategorieChangeSFX);
    }
    // Drum leads to Guitar, and Guitar to an empty target, which ends the step. An instrument that
    // is not in the list leaves the target unchanged and is entered again.
    std::string target = m_CurrentInstrument;
    const auto current = std::ranges::find(m_InstrumentCategories, m_CurrentInstrument);
    if (current != m_InstrumentCategories.end()) {
        const auto next = std::next(current);
        target = next != m_InstrumentCategories.end() ? *next : std::string();
    }
    if (target.empty()) {
        OnStepFinish();
    }
    VOController::Instance().StopVO(false);
    if (!target.empty()) {
        m_NextAfterWishRoutine.Stop();
        GoToInstrument(target);
    }
}

void MusicStageStepView::GoToInstrument(const std::string& instrumentType) {
    // An item still being dragged comes from the list that is being left, so it is destroyed
    // together with its object and the reference is cleared.
    if (m_DraggedItem) {
        Destroy(&m_DraggedItem->Owner());
        m_DraggedItem = nullptr;
    }
    TrayController* tray = RetrieveSelectionTray();
    if (tray != nullptr) {
        tray->UnblockTouch();
    }
    HideNextButton();
    m_CurrentInstrument = instrumentType;
    SendEvent(EVENT_INSTRUMENT_SELECTED, Boxed(instrumentType));
    LoadStepComponents(instrumentType);
    if (tray != nullptr && tray->GetTrayDataController() != nullptr) {
        tray->GetTrayDataController()->SetScrollData(instrumentType);
    }
    if (SceneObject* place = FindNamed(m_InstrumentPlaces, instrumentType)) {
        place->SetActive(true);
    }
    // Follows HideNextButton, which would otherwise undo it. An instrument that already plays gets
    // Next on arrival while at most three play; with four playing it is not shown here.
    if (m_BandController && m_BandController->IsPlaying(instrumentType) &&
        m_BandController->GetNbInstrumentPlaying() <= MAX_TRACKS_FOR_NEXT_ON_ARRIVAL) {
        ShowNextButton();
        ShowHintNext();
    }
    // Must come before SetStageLayout. If the spotlight has no anchor, that call brings the
    // instrument forward at once, and sending the whole band back afterwards would undo it.
    HideAllInstrument();
    SetStageLayout();
    ShowRequestPanel();
    ShowHintTrack();
}

void MusicStageStepView::ShowRequestPanel() {
    Step* step = StepView::GetStep();
    const std::string requestId =
        MinigameManager::IsInstanceNull() ? std::string() : MinigameManager::Instance().CurrentRequestID();
    if (step == nullptr || requestId.empty() || RequestManager::IsInstanceNull()) {
        return;
    }
    RequestPanel* panel = RequestUIController::Instance().GetRequestPanel();
    if (panel == nullptr) {
        return;
    }
    // The panel is shown only if the step can still accomplish an item of the request. Without a
    // current request the method has already returned and the panel is left as it was.
    if (!RequestManager::Instance().RetrieveAccomplishableItems(requestId, Boxed(step)).empty()) {
        panel->Initialize(CurrentRequest());
        panel->Show();
    } else {
        panel->Close();
    }
}

// The stage.

void MusicStageStepView::SetStageLayout() {
    // MoveInstrument records the last instrument, and with an anchor it runs late in the move, so
    // a call made before then starts the move over.
    if (m_CurrentInstrument != m_LastSpotlightedInstrument) {
        MoveSpotlight();
    }
}

void MusicStageStepView::HideAllInstrument() {
    for (const Ref<SceneObject>& instrument : m_Instruments) {
        if (instrument) {
            SetDepth(*instrument, INSTRUMENT_Z_ON_UNSELECTION);
        }
    }
}

void MusicStageStepView::MoveInstrument() {
    const Step* step = StepView::GetStep();
    // The step's component type takes precedence; m_CurrentInstrument stands in only when there is
    // no step.
    const std::string current = step != nullptr ? step->CurrentComponentType() : m_CurrentInstrument;
    for (const Ref<SceneObject>& instrument : m_Instruments) {
        if (instrument) {
            SetDepth(*instrument,
                     instrument->Name() == current ? INSTRUMENT_Z_ON_SELECTION : INSTRUMENT_Z_ON_UNSELECTION);
        }
    }
    m_LastSpotlightedInstrument = m_CurrentInstrument;
}

void MusicStageStepView::MoveSpotlight() {
    SceneObject* anchor = FindNamed(m_SpotlightAnchors, m_CurrentInstrument);
    if (anchor == nullptr) {
        // Without its anchor the instrument still comes forward.
        Log::Warning("{}: no spotlight anchor is named {}", Owner().Path(), m_CurrentInstrument);
        MoveInstrument();
        return;
    }
    Transform& spotlight = m_Spotlight->GetTransform();
    const Transform& target = anchor->GetTransform();
    // The old move has to go before a new one starts, or its updates would keep calling
    // OnSpotlightUpdate against the new start time.
    if (m_SpotlightMove) {
        m_SpotlightMove->Kill();
    }
    m_SpotlightMoveStartTime = Time::Now();
    m_SpotlightMove = Tween::Move(spotlight, target.Position(), SPOTLIGHT_MOVEMENT_TIME)
                          .Eased(eEase::InOutQuad)
                          .OnUpdate({this, &MusicStageStepView::OnSpotlightUpdate});
    Tween::Rotate(spotlight, target.EulerAngles(), SPOTLIGHT_MOVEMENT_TIME).Eased(eEase::InOutQuad);
    Tween::Scale(spotlight, target.LocalScale(), SPOTLIGHT_MOVEMENT_TIME).Eased(eEase::InOutQuad);
    // The light dims to 0.25 during the first 0.25 * 0.75 = 0.1875 seconds. OnSpotlightUpdate then
    // brings the instrument forward while the light is low and fades it up over the remaining
    // 0.0625 seconds.
    if (OrvikSprite* light = SpriteOf(m_Spotlight.Get())) {
        FadeSprite(*light, MIN_SPOTLIGHT_ALPHA, SPOTLIGHT_MOVEMENT_TIME * INSTRUMENT_SPOTLIGHTED_RATIO);
    }
}

void MusicStageStepView::OnSpotlightUpdate() {
    if (!m_SpotlightMove ||
        Time::Now() - m_SpotlightMoveStartTime < SPOTLIGHT_MOVEMENT_TIME * INSTRUMENT_SPOTLIGHTED_RATIO) {
        return;
    }
    // Emptying the handle makes the steps below run once per move, since a later update returns at
    // the test above.
    m_SpotlightMove.reset();
    if (OrvikSprite* light = SpriteOf(m_Spotlight.Get())) {
        FadeSprite(*light, OPAQUE, SPOTLIGHT_MOVEMENT_TIME * (1.0f - INSTRUMENT_SPOTLIGHTED_RATIO));
    }
    MoveInstrument();
}

// The tutorial's hand.

void MusicStageStepView::ShowHintNext() {
    // A started m_HintDelayTimer means the hand was set going a moment ago, and the call is
    // ignored. Otherwise the pending repeat and the running sequence are cancelled first, so that
    // two sequences do not move the same hand.
    if (!FTUXController::IsActive() || m_HintDelayTimer.IsStarted()) {
        return;
    }
    m_HintDelayTimer.Start(HINT_NEXT_DELAY_TIMER);
    m_HintLoopDelayTimer.m_OnDone = {};
    m_HintLoopDelayTimer.Stop();
    m_HintRoutine.Stop();
    m_HintRoutine = StartRoutine(HintNextSequence());
}

Routine MusicStageStepView::HintNextSequence() {
    SceneObject& hand = *m_HintNext;
    Transform& transform = hand.GetTransform();
    transform.SetPosition({m_HintNextStartPosition.x, m_HintNextStartPosition.y, 0.0f});
    transform.SetLocalScale(HINT_NEXT_PULSE_OUT_SCALE);
    hand.SetActive(true);
    OrvikSprite* sprite = SpriteOf(&hand);
    if (sprite != nullptr) {
        sprite->SetColor(Color::WHITE);
        sprite->SetAlpha(0.0f);
        co_await FadeSprite(*sprite, OPAQUE, HINT_NEXT_FADE_TIME);
    }
    // The button's position is read on each run, so the hand goes to where the button is now,
    // keeping its own depth. Without a button it pulses where it started.
    if (m_NextButton) {
        const Vector3 next = m_NextButton->Owner().GetTransform().Position();
        co_await Tween::Move(transform, {next.x, next.y, transform.Position().z}, HINT_NEXT_MOVE_TO_TIME)
            .Eased(eEase::InOutQuad);
    }
    co_await Tween::Scale(transform, HINT_NEXT_PULSE_IN_SCALE, HINT_NEXT_PULSE_TIME).Eased(eEase::InOutQuad);
    co_await Tween::Scale(transform, HINT_NEXT_PULSE_OUT_SCALE, HINT_NEXT_PULSE_TIME).Eased(eEase::InOutQuad);
    hand.SetActive(false);
    // Stopped so that the guard in ShowHintNext lets the repeat through. With a sprite and a
    // button, one run takes 0.5 + 1.0 + 0.2 + 0.2 = 1.9 seconds, and the next begins 3 seconds
    // later.
    m_HintDelayTimer.Stop();
    m_HintLoopDelayTimer.m_OnDone = {this, &MusicStageStepView::ShowHintNext};
    m_HintLoopDelayTimer.Start(HINT_NEXT_LOOP_DELAY_TIMER);
}

void MusicStageStepView::StopHintNext() {
    m_HintRoutine.Stop();
    m_HintLoopDelayTimer.Stop();
    m_HintLoopDelayTimer.m_OnDone = {};
    m_HintDelayTimer.Stop();
    // The sequence animates both the transform and the sprite, and once stopped it no longer
    // reaches its own SetActive(false). The tweens are therefore killed and the hand is hidden
    // here.
    Tween::KillAll(m_HintNext->GetTransform());
    if (OrvikSprite* sprite = SpriteOf(m_HintNext.Get())) {
        Tween::KillAll(*sprite);
    }
    m_HintNext->SetActive(false);
}
