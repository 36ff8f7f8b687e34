/*
 * Takes one step from loading to closing. OnStepViewLoaded fetches the step from the parameters
 * and LoadStep builds the scene around it; OnViewOpened sets the state to PLAYING and offers the
 * choices, or the pause panel and the next button. The step ends through OnStepFinish and
 * OnNextStep, which hand over to the step manager, or through the previous and quit paths.
 * m_StepState remembers which way the view is leaving, and OnDestroy reads it to decide whether
 * the persistent objects go too.
 */
#include "recipe_engine/step_flows/step_view.h"

#include "audio/audio_manager.h"
#include "audio/narrators/vo_controller.h"
#include "core/loader/game_asset_loader.h"
#include "core/pause/pause_manager.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/pulse_hint.h"
#include "flow/animation/hints/pulse_next_button_animation.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/items/step_component.h"
#include "recipe_engine/items/step_item.h"
#include "recipe_engine/pause/pause_panel_controller.h"
#include "recipe_engine/step_flows/game_flow.h"
#include "recipe_engine/step_flows/step.h"
#include "recipe_engine/step_flows/step_listener.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "recipe_engine/step_navigation.h"
#include "trays/colors/color_scroll_data_item.h"
#include "trays/scroller/base_item_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data.h"
#include "trays/step_tray/tray_controller.h"
#include "trays/step_tray/tray_data_controller.h"

namespace {

constexpr const char* FROM_KEY = "FROM";
constexpr const char* TRAY_FOLDER = "Tray/";

// Picks one line of the group at random. An empty group plays nothing and does not call onEnded,
// so a caller that waits for the end needs a group with a line in it.
void PlayOneOf(const Step::VOGroup& group, const Callback<>& onEnded = {}) {
    if (!group.empty()) {
        VOController::Instance().PlayVO(group[Random::Index(group.size())], onEnded);
    }
}

} // namespace

void StepView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_NextButton", m_NextButton);
    fields.Add("m_StepListener", m_StepListener);
}

// Loading.

void StepView::OnCreate() {
    View::OnCreate();
    StepManager::StepLoaded();
}

void StepView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    OnStepViewLoaded(parameters);
}

void StepView::OnStepViewLoaded(const TablePtr& parameters) {
    if (m_NextButton) {
        m_NextButton->RegisterObserver(*this);
        HideNextButton();
    }
    const Boxed step = parameters ? parameters->Get(StepNavigation::STEP_KEY) : Boxed();
    m_Step = step.Shared<Step>();
    if (!m_Step) {
        Log::Error(" Step key not found ");
        return;
    }
    // Coming back to a step drops the items added to it earlier, and does so before LoadStep works
    // with the step.
    if (parameters->Get(StepNavigation::STEP_NAVIGATION_KEY).ToString() == StepNavigation::PREVIOUS_STEP) {
        Reset();
    }
    LoadStep();
}

void StepView::Reset() {
    if (m_Step) {
        m_Step->ClearAddedItems();
    }
}

// The order matters. Components are searched for inside the persistent objects, so these come
// first, and START actions reach only objects already in the manager's table.
// DeactivateUnusedObjects then settles which objects are active before OnStepLoaded brings in the
// entity data.
void StepView::LoadStep() {
    LoadPersistentObjects();
    LoadStepComponents();
    LoadTrays();
    ExecuteActions(StepAction::eActionTime::START);
    DeactivateUnusedObjects();
    OnStepLoaded();
}

void StepView::OnStepLoaded() {
    m_Step->LoadEntityData();
}

void StepView::LoadPersistentObjects() {
    StepManager& manager = StepManager::Instance();
    for (const auto& [name, data] : m_Step->StepItemDatas()) {
        if (StepItem* item = manager.LoadPersistentObject(data.Name)) {
            item->RefreshComponentList();
        }
    }
}

void StepView::LoadStepComponents() {
    if (!m_Step || m_Step->CurrentComponentType().empty()) {
        return;
    }
    StepManager& manager = StepManager::Instance();
    for (const auto& [name, data] : m_Step->StepItemDatas()) {
        // Only a primary object that is active on start lends its components; the step's other
        // objects are not observed.
        if (!data.IsPrimaryView || !IsActiveOnStart(data)) {
            continue;
        }
        StepItem* item = manager.LoadPersistentObject(data.Name);
        if (item == nullptr) {
            continue;
        }
        for (StepComponent* component : item->Owner().GetComponentsInChildren<StepComponent>(true)) {
            if (component->ID() != m_Step->CurrentComponentType()) {
                continue;
            }
            m_StepComponents.emplace_back(component);
            component->RegisterObserver(*this);
            component->Owner().SetActive(true);
        }
    }
}

// Moves the view to another component type. The old components are unregistered before the list is
// cleared, while they can still be reached through it, and the new type is set before the reload,
// which reads it from the step. The old components are not switched off here.
void StepView::LoadStepComponents(const std::string& newComponentType) {
    for (const Ref<StepComponent>& component : m_StepComponents) {
        if (component) {
            component->UnregisterObserver(*this);
        }
    }
    m_StepComponents.clear();
    m_Step->SetCurrentComponentType(newComponentType);
    LoadStepComponents();
}

// Switches each object the step names on or off. Objects in the manager's table that the step does
// not name keep the state they had.
void StepView::DeactivateUnusedObjects() {
    StepManager& manager = StepManager::Instance();
    for (const auto& [name, data] : m_Step->StepItemDatas()) {
        if (StepItem* item = manager.LoadPersistentObject(data.Name)) {
            item->Owner().SetActive(IsActiveOnStart(data));
        }
    }
}

// An object that depends on a selection ignores its IsActiveOnStart. With ActivationKey "Topping"
// and ActivationValue "Cherry", parameters that hold Topping = [Mint, Cherry] make it active,
// while [Mint] or a missing key leaves it inactive.
bool StepView::IsActiveOnStart(const StepItemData& itemData) const {
    if (!itemData.IsActiveOnSelection) {
        return itemData.IsActiveOnStart;
    }
    const TablePtr& parameters = m_Step->StepParameters();
    if (!parameters || !parameters->Contains(itemData.ActivationKey)) {
        return false;
    }
    const ListPtr values = parameters->Get(itemData.ActivationKey).List();
    return values && std::ranges::any_of(
                         *values, [&](const Boxed& value) { return value.ToString() == itemData.ActivationValue; });
}

void StepView::ExecuteActions(StepAction::eActionTime actionTime) {
    if (!m_Step || StepManager::IsInstanceNull()) {
        return;
    }
    const StepManager::ItemTable& items = StepManager::Instance().PersistentObjects();
    // Walks a copy, so the loop does not depend on the step's own list while an action runs. The
    // object table is the live one and is asked afresh for each action, in case an earlier one has
    // unloaded the object.
    for (const StepAction& action : std::vector(m_Step->Actions())) {
        if (action.ActionTime() != actionTime || !items.contains(action.ItemID())) {
            continue;
        }
        if (StepItem* item = items.at(action.ItemID())) {
            item->ExecuteAction(action);
        }
    }
}

// Trays.

void StepView::LoadTrays() {
    for (const auto& [key, data] : m_Step->TrayDatas()) {
        auto* tray = GameAssetLoader::LoadAssetItem<TrayController>(data->TrayTemplateName(), TRAY_FOLDER);
        if (tray == nullptr) {
            continue;
        }
        // The tray is placed under the view before it is initialised, and entered in the table
        // before the centring, which looks it up there.
        OnTrayLoaded(*tray);
        tray->InitTray(*data);
        tray->SetTrayListener(this);
        m_TrayControllers[key] = tray;
        CenterTrayOnSelectedItem();
    }
}

void StepView::OnTrayLoaded(TrayController& tray) {
    tray.Owner().SetParent(&Owner());
}

// Finds the first item that the current achievement requires, makes it pulse and scrolls to it. In
// a list of Vanilla, Cocoa and Mint with Cocoa required, the scroller snaps to index 1. Empty
// entries are passed over but still counted, so the index stays that of the full list. LoadTrays
// calls this after each tray, and nothing happens until a selection or coloring tray is in the
// table.
void StepView::CenterTrayOnSelectedItem() {
    GameFlow* flow = StepManager::Instance().GetGameFlow();
    const Achievement* achievement = flow != nullptr ? flow->CurrentAchievement() : nullptr;
    TrayController* tray = RetrieveSelectionTray();
    const ScrollData* list = tray != nullptr ? tray->GetScrollData() : nullptr;
    if (achievement == nullptr || list == nullptr) {
        return;
    }
    const std::vector<Ref<ScrollDataItem>>& items = list->ComponentList();
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        if (!items[index] ||
            !achievement->ContainsRequirement(items[index]->ItemId(), m_Step->AchievementRequirementType())) {
            continue;
        }
        tray->StartConstantPulse(items[index]->ItemId());
        if (TrayDataController* data = tray->GetTrayDataController()) {
            if (BaseItemController* scroller = data->ScrollItemController()) {
                scroller->SnapToItem(index);
            }
        }
        return;
    }
}

TrayController* StepView::RetrieveSelectionTray() const {
    for (const char* key : {SELECTION_TRAY_KEY, COLORING_TRAY_KEY}) {
        if (m_TrayControllers.contains(key)) {
            return m_TrayControllers.at(key);
        }
    }
    return nullptr;
}

void StepView::OpenTrays() {
    for (const auto& [key, tray] : m_TrayControllers) {
        if (tray && tray->AutoOpenTray()) {
            tray->OpenTray();
        }
    }
}

void StepView::OnItemTouchTap(const std::string& trayName, ItemContainer& itemContainer) {
    if (trayName == SELECTION_TRAY_KEY) {
        OnItemSelected(trayName, itemContainer);
    } else if (trayName == COLORING_TRAY_KEY) {
        OnPastilleSelected(itemContainer);
    }
    // The tray is looked up after the handler has run, so a handler may change the tray table. A
    // tray hears of the tap even when neither branch above matched.
    if (m_TrayControllers.contains(trayName)) {
        if (TrayController* tray = m_TrayControllers.at(trayName)) {
            tray->OnItemSuccessfullySelected(itemContainer.m_ItemId);
        }
    }
}

void StepView::OnItemTouchDrag(const std::string& trayName, ItemContainer& itemContainer) {
    OnItemDragged(trayName, itemContainer);
}

void StepView::OnItemTouchDrop(const std::string& trayName, ItemContainer& itemContainer) {
    OnItemDropped(trayName, itemContainer);
}

void StepView::OnTrayItemSelected(const std::string& trayName, ScrollDataItem* dataItem) {
    if (trayName != COLOR_TRAY_KEY) {
        return;
    }
    if (const auto* colorItem = dynamic_cast<const ColorScrollDataItem*>(dataItem)) {
        OnColorChanged(colorItem->GetColor());
    }
}

void StepView::OnColorChanged(const Color& color) {
    for (const Ref<StepComponent>& component : m_StepComponents) {
        if (component) {
            component->OnColorChanged(color);
        }
    }
    for (const auto& [key, tray] : m_TrayControllers) {
        // The colour tray offers the colour and is not told of it. The test goes by the tray's own
        // id, not by the key of the table.
        if (tray && tray->TrayID() != COLOR_TRAY_KEY) {
            tray->OnColorChanged(color);
        }
    }
}

void StepView::ActivateStepComponents(bool activate) {
    for (const Ref<StepComponent>& component : m_StepComponents) {
        if (component) {
            component->SetIsActive(activate);
        }
    }
}

// Opening.

void StepView::StartOpeningSequence() {
    PausePrompt();
    StepManager::Instance().OnStepStarted();
    View::StartOpeningSequence();
}

void StepView::OnViewOpened() {
    View::OnViewOpened();
    if (!m_Step) {
        return;
    }
    // From here on OnNextStep may advance the flow; a view without a step does not get this far.
    m_StepState = eStepState::PLAYING;
    PlayIntroVOs();
    m_CurrentTimeRemainingToPlayCustomVOPrompt = m_Step->CustomVOPromptTime();
    // The pause panel and the next button wait for the popup's answer, which arrives in
    // OnFocusGainFromMultipleChoice.
    if (!m_Step->MultipleChoices().empty()) {
        ShowMultipleChoicePopup();
        return;
    }
    if (m_Step->ShowPausePanel()) {
        BeginPausePanelStep(true);
    }
    if (m_Step->IsStepOptional()) {
        ShowNextButton();
    }
}

void StepView::ShowMultipleChoicePopup() {
    LooseList choices;
    for (const MultipleChoice& choice : m_Step->MultipleChoices()) {
        choices.emplace_back(choice);
    }
    FlowManager::Instance().TriggerAction(MULTIPLE_CHOICE_ACTION, MakeTable({{MULTIPLE_CHOICES_KEY, choices}}));
}

// Voice-overs.

void StepView::PlayIntroVOs() {
    // First-cycle lines replace the usual ones when there are any. One line is asked for from each
    // group: [[a, b], [c]] gives a or b, and then c.
    const std::vector<Step::VOGroup>& groups =
        m_Step->FirstCycleIntroVOs().empty() ? m_Step->IntroVOs() : m_Step->FirstCycleIntroVOs();
    for (const Step::VOGroup& group : groups) {
        PlayOneOf(group);
    }
}

void StepView::PlayOutroVOs() {
    for (const Step::VOGroup& group : m_Step->OutroVOs()) {
        // The end of a line reaches OnNextStep through OnOutroVOsEnded; the state check there lets
        // one call at most move the flow.
        PlayOneOf(group, {this, &StepView::OnOutroVOsEnded});
    }
}

// The answer says whether the step knows the key, not whether a line was heard.
bool StepView::PlayCustomVO(const std::string& key, const Callback<>& onVOEnded) {
    if (!m_Step || !m_Step->CustomVOs().contains(key)) {
        return false;
    }
    PlayOneOf(m_Step->CustomVOs().at(key), onVOEnded);
    return true;
}

void StepView::ResumePrompt() {
    m_CurrentTimeRemainingToPlayCustomVOPrompt = m_Step ? m_Step->CustomVOPromptTime() : 0.0f;
}

// The next button and the step's end.

void StepView::ShowNextButton() {
    if (!m_NextButton) {
        return;
    }
    m_NextButton->Owner().SetActive(true);
    if (auto* pulse = m_NextButton->GetComponent<PulseHint>()) {
        pulse->StopPulsing(true);
        pulse->StartPulsing(true, true);
    }
}

void StepView::HideNextButton() {
    if (!m_NextButton) {
        return;
    }
    m_NextButton->Owner().SetActive(false);
    if (auto* pulse = m_NextButton->GetComponent<PulseHint>()) {
        pulse->StopPulsing(true);
    }
}

void StepView::OnNotify(ISubject& sender, const Boxed& args) {
    View::OnNotify(sender, args);
    // The button and the step components both notify through this method, so the sender has to be
    // told apart.
    if (m_NextButton && m_NextButton->IsFired(sender, args)) {
        OnNextButtonFired();
    }
}

void StepView::SendEvent(std::string_view eventName, const Boxed& parameter) {
    if (m_StepListener && m_Step) {
        m_StepListener->OnStepEvent(*this, *m_Step, eventName, parameter);
    }
}

void StepView::OnStepFinish() {
    if (!m_Step) {
        return;
    }
    // Saved before the two ways out part. With outro lines the move waits for OnOutroVOsEnded;
    // without them END_STEP goes out and the next step is asked for at once.
    m_Step->SaveEntityData();
    if (!m_Step->OutroVOs().empty()) {
        PlayOutroVOs();
        return;
    }
    VOController::Instance().StopVO(true);
    SendEvent(END_STEP_EVENT);
    OnNextStep();
}

void StepView::OnNextStep() {
    ExecuteActions(StepAction::eActionTime::END);
    // The state leaves PLAYING just below, so a second call, or one made before the view has
    // opened, does not advance the flow.
    if (m_StepState != eStepState::PLAYING) {
        return;
    }
    StepManager& manager = StepManager::Instance();
    // State and panel are settled before GoToNextStep, which changes the index that IsLastStep and
    // GetNextStep count from. At step 2, OnStepChanged sees step 3; after the move it would see 4.
    // On the last step EXITING has OnDestroy clear the persistent objects.
    m_StepState = manager.IsLastStep() ? eStepState::EXITING : eStepState::GOING_TO_NEXT;
    OnStepChanged();
    manager.GoToNextStep(m_Step ? m_Step->StepParameters() : nullptr);
}

void StepView::OnPreviousStep() {
    m_StepState = eStepState::GOING_TO_PREVIOUS;
    StepManager::Instance().GoToPreviousStep();
    OnStepChanged();
}

void StepView::OnQuit() {
    // OnDestroy takes this as its cue to end the customization. The manager ends the activity with
    // FAIL, or goes to the world map when no mini-game is running.
    m_StepState = eStepState::EXITING;
    StepManager::Instance().ExitCustomization();
}

void StepView::OnStepChanged() {
    HideNextButton();
    const StepManager& manager = StepManager::Instance();
    const Step* neighbour = nullptr;
    if (m_StepState == eStepState::GOING_TO_PREVIOUS) {
        neighbour = manager.GetPreviousStep();
    } else if (m_StepState == eStepState::GOING_TO_NEXT) {
        neighbour = manager.GetNextStep();
    }
    // The pause panel is set for the neighbouring step while this view is still there. With no
    // neighbour, it is put away if this step showed it.
    if (neighbour != nullptr) {
        BeginPausePanelStep(neighbour->ShowPausePanel());
    } else if (m_Step && m_Step->ShowPausePanel()) {
        BeginPausePanelStep(false);
    }
}

// Focus.

void StepView::StartFocusLosingSequence() {
    View::StartFocusLosingSequence();
    if (m_NextButton) {
        if (auto* animation = m_NextButton->GetComponent<PulseNextButtonAnimation>()) {
            animation->PausePrompt();
        }
    }
}

void StepView::OnFocusGain() {
    View::OnFocusGain();
    PauseManager::Instance().Resume();
    // The parameters may carry an order to go on, back or out, which is carried out here. When one
    // is followed, the music is not started again.
    const bool isFollowing = StepNavigation::Follow(
        GetParameter(StepNavigation::STEP_NAVIGATION_KEY),
        {{this, &StepView::OnNextStep}, {this, &StepView::OnPreviousStep}, {this, &StepView::OnQuit}});
    if (!isFollowing && StepManager::IsUsingDefaultAudioRules()) {
        AudioManager::Instance().PlayMusic(StepManager::InGameMusic());
        AudioManager::Instance().SetMusicAsLooping(true);
    }
    if (GetParameter(FROM_KEY).ToString() == MULTIPLE_CHOICE_VIEW_KEY) {
        const Boxed action = GetParameter(MULTIPLE_CHOICE_ACTION_KEY);
        const auto* chosenAction = action.TryAs<MultipleChoice::eActionType>();
        OnFocusGainFromMultipleChoice(GetParameter(MULTIPLE_CHOICE_CHOSEN_ID_KEY).ToString(),
                                      chosenAction != nullptr ? *chosenAction : MultipleChoice::eActionType::NOTHING);
    }
}

void StepView::OnFocusGainFromMultipleChoice(const std::string& chosenId, MultipleChoice::eActionType action) {
    switch (action) {
    case MultipleChoice::eActionType::SKIP_STEP:
        OnStepFinish();
        break;
    case MultipleChoice::eActionType::SELECT:
        if (TrayController* tray = RetrieveSelectionTray()) {
            tray->SelectItemById(chosenId);
        }
        // Does what OnViewOpened put off for the popup, here without asking whether the step is
        // optional or wants the panel.
        ShowNextButton();
        BeginPausePanelStep(true);
        break;
    case MultipleChoice::eActionType::NOTHING:
        break;
    }
}

bool StepView::OnTriggerAction(const std::string& action, const TablePtr& parameters) {
    // Marked before the action is passed on, so a view destroyed because of it already counts as
    // exiting and clears the persistent objects.
    if (parameters && parameters->Get(StepNavigation::STEP_NAVIGATION_KEY).ToString() == StepNavigation::QUIT_STEP) {
        m_StepState = eStepState::EXITING;
    }
    return View::OnTriggerAction(action, parameters);
}

// The pause button.

void StepView::BeginPausePanelStep(bool show) {
    if (show) {
        // An answer of false counts the panel as closed at once, so a closing that waits for it is
        // not held up.
        if (!PausePanelController::Instance().Show()) {
            PausePanelClosed(true);
        }
        return;
    }
    ClosePauseUi({this, &StepView::PausePanelClosed});
}

void StepView::ClosePauseUi(const PanelAnimationCompleteDelegate& onClosed) {
    PausePanelController& panel = PausePanelController::Instance();
    if (panel.PausePanelContainer() == nullptr) {
        // Nothing slides, so nothing would ever report.
        onClosed(true);
        return;
    }
    // Set before Hide, so that even a hide that ends at once has a callback to report to.
    panel.SetPanelAnimationComplete(onClosed);
    panel.Hide();
}

// Closing.

void StepView::StartClosingSequence() {
    // Cleared before anything starts to close, because a hide during play may have left
    // m_PausePanelClose set, and CloseTrays can report before it returns. The base sequence is
    // held back until JoinClosing.
    m_AllTrayClose = false;
    m_PausePanelClose = false;
    m_IsClosingJoined = false;
    StepManager::Instance().OnStepClosing();
    CloseTrays({this, &StepView::AllTraysClosed});
}

void StepView::CloseTrays(const PanelAnimationCompleteDelegate& onClosed) {
    // Read before the second loop closes the trays, while those already shut can still be told
    // apart.
    bool wasAnyClosed = false;
    for (const auto& [key, tray] : m_TrayControllers) {
        wasAnyClosed |= tray && tray->TrayState() == TrayController::eState::CLOSED;
    }
    bool isCallbackTaken = false;
    for (const auto& [key, tray] : m_TrayControllers) {
        if (!tray) {
            continue;
        }
        // The first tray of the table reports for all of them, if it has a panel. Otherwise the
        // callback is called directly after the loop.
        if (!isCallbackTaken && key == m_TrayControllers.begin()->first && tray->GetUIPanel() != nullptr) {
            tray->GetUIPanel()->PanelAnimationComplete = onClosed;
            isCallbackTaken = true;
        }
        tray->CloseTray();
    }
    if (onClosed && !isCallbackTaken) {
        onClosed(true);
    }
    // A tray that was already shut may have no animation left to report, so the trays count as
    // closed without waiting. The callback can still arrive as well; m_IsClosingJoined absorbs the
    // double report.
    if (m_TrayControllers.empty() || wasAnyClosed) {
        AllTraysClosed(true);
    }
    BeginPausePanelStep(false);
}

void StepView::AllTraysClosed(bool isClosed) {
    m_AllTrayClose = isClosed;
    JoinClosing();
}

void StepView::PausePanelClosed(bool isClosed) {
    m_PausePanelClose = isClosed;
    JoinClosing();
}

void StepView::JoinClosing() {
    // Reports also come while the step plays, whenever the panel hides, so the state is checked.
    // Whichever of the two reports comes last opens the way, and only once.
    if (State() != eStateId::CLOSING || !m_AllTrayClose || !m_PausePanelClose || m_IsClosingJoined) {
        return;
    }
    m_IsClosingJoined = true;
    PausePanelController::Instance().UnloadPausePanel();
    // Named with its class, because a virtual call would land in StepView's own override and begin
    // the wait again.
    View::StartClosingSequence();
}

void StepView::OnDestroy() {
    View::OnDestroy();
    m_Step = nullptr;
    m_TrayControllers.clear();
    // Between steps the objects are kept for the next view. Asking IsInstanceNull first keeps
    // Instance() from creating a manager during teardown.
    if (m_StepState == eStepState::EXITING && !StepManager::IsInstanceNull()) {
        StepManager::Instance().EndCustomization();
    }
    // The components belong to persistent objects that can outlive this view, so they must not
    // keep it as an observer. Those destroyed just above show up as empty references.
    for (const Ref<StepComponent>& component : m_StepComponents) {
        if (component) {
            component->UnregisterObserver(*this);
        }
    }
}
