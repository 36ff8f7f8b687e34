/*
 * Provides the frame that step views share: the base runs a step from loading to closing, and a
 * kind hooks in by overriding the virtual methods. The defaults call one another, so an override
 * that does not call the base has to make the following call itself, or the step stops there. The
 * step, its state, the trays and the components are open to the kinds, while the final join of the
 * closing stays private.
 */
#pragma once

#include "engine/math/color.h"
#include "flow/views/view.h"
#include "recipe_engine/step_flows/multiple_choice.h"
#include "recipe_engine/step_flows/step_action.h"
#include "trays/step_tray/tray_listener.h"

class Step;
class StepComponent;
class StepListener;
struct StepItemData;
class TrayController;
class UIButton;

/// The view of every step scene of a party or creative activity. It plays the step it is handed under "STEP": shows
/// the step's persistent objects and components, makes its trays, speaks its lines, and when the step is done asks the
/// step manager for the next. A kind derives from it, narrows `GetStep()` and answers the trays and its components.
class StepView : public View, public ITrayListener {
public:
    // A view is PLAYING once it has opened with a step, and OnNextStep advances the flow only from
    // there. EXITING makes OnDestroy have the persistent objects destroyed.
    enum class eStepState { LOADING, PLAYING, GOING_TO_PREVIOUS, GOING_TO_NEXT, EXITING };
    using PanelAnimationCompleteDelegate = Callback<bool>;

    // Compared with the names the trays report, and used as keys into m_TrayControllers.
    static constexpr const char* SELECTION_TRAY_KEY = "ItemSelection";
    static constexpr const char* COLOR_TRAY_KEY = "ColorSelection";
    static constexpr const char* COLORING_TRAY_KEY = "ColoringSelection";
    // The choices go out with this action under MULTIPLE_CHOICES_KEY; the answer is read when
    // focus returns, from the action and chosen-id parameters.
    static constexpr const char* MULTIPLE_CHOICE_ACTION = "GO_TO_MULTIPLE_CHOICE_POPUP";
    static constexpr const char* MULTIPLE_CHOICE_VIEW_KEY = "MULTIPLE_CHOICE_POPUP";
    static constexpr const char* MULTIPLE_CHOICES_KEY = "MultipleChoices";
    static constexpr const char* MULTIPLE_CHOICE_ACTION_KEY = "MultipleChoiceAction";
    static constexpr const char* MULTIPLE_CHOICE_CHOSEN_ID_KEY = "MultipleChoiceChosenId";
    static constexpr const char* END_STEP_EVENT = "END_STEP";

    void OnNotify(ISubject& sender, const Boxed& args) override;
    void OnViewLoaded(const TablePtr& parameters) override;
    bool OnTriggerAction(const std::string& action, const TablePtr& parameters) override;

    /// Null while the view has no step.
    [[nodiscard]] Step* GetStep() const { return m_Step.get(); }
    [[nodiscard]] eStepState StepState() const { return m_StepState; }
    // An entry can be empty once its tray is destroyed, so test it before use.
    [[nodiscard]] const OrderedMap<std::string, Ref<TrayController>>& TrayControllers() const {
        return m_TrayControllers;
    }
    [[nodiscard]] const std::vector<Ref<StepComponent>>& StepComponents() const { return m_StepComponents; }

    // What the trays report.
    void OnItemTouchTap(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnItemTouchDrag(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnItemTouchDrop(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnTrayItemSelected(const std::string& trayName, ScrollDataItem* dataItem) override;

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnCreate() override;
    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    void StartFocusLosingSequence() override;
    void OnViewOpened() override;
    void OnFocusGain() override;

    // What the kinds override, in the order they come up.
    void OnUpdate() override {}
    virtual void OnFocusGainFromMultipleChoice(const std::string& chosenId, MultipleChoice::eActionType action);
    virtual void ShowNextButton();
    virtual void HideNextButton();
    virtual void LoadStep();
    virtual void OnNextButtonFired() { OnStepFinish(); }
    virtual void OnNextStep();
    virtual void OnStepFinish();
    virtual void OnPreviousStep();
    virtual void OnQuit();
    virtual void OnStepChanged();
    virtual void OnStepViewLoaded(const TablePtr& parameters);
    virtual void Reset();
    virtual void BeginPausePanelStep(bool show);
    virtual void LoadTrays();
    virtual void OnTrayLoaded(TrayController& tray);
    virtual void SendEvent(std::string_view eventName, const Boxed& parameter = {});
    // An override must see that the trays' closing is reported and that BeginPausePanelStep(false)
    // is called, because the view waits for both before it closes.
    virtual void CloseTrays(const PanelAnimationCompleteDelegate& onClosed);
    // Has to get onClosed called even when no panel is there, or the closing does not complete.
    virtual void ClosePauseUi(const PanelAnimationCompleteDelegate& onClosed);
    virtual void OpenTrays();
    // The time that was left is not kept: ResumePrompt puts the step's full time back.
    virtual void PausePrompt() { m_CurrentTimeRemainingToPlayCustomVOPrompt = 0.0f; }
    virtual void ResumePrompt();
    virtual bool PlayCustomVO(const std::string& key, const Callback<>& onVOEnded = {});
    virtual void PlayIntroVOs();
    virtual void PlayOutroVOs();
    virtual void OnOutroVOsEnded() { OnNextStep(); }
    virtual void OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) {}
    virtual void OnItemDragged(const std::string& trayName, ItemContainer& itemContainer) {}
    virtual void OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) {}
    virtual void OnPastilleSelected(ItemContainer& itemContainer) {}
    virtual void ExecuteActions(StepAction::eActionTime actionTime);
    virtual void LoadPersistentObjects();
    virtual void LoadStepComponents();
    // Overriding just one of the two overloads hides the other in the derived class, unless a
    // using declaration brings it in.
    virtual void LoadStepComponents(const std::string& newComponentType);
    virtual void DeactivateUnusedObjects();
    virtual void ShowMultipleChoicePopup();
    [[nodiscard]] virtual bool IsActiveOnStart(const StepItemData& itemData) const;
    virtual void CenterTrayOnSelectedItem();
    [[nodiscard]] virtual TrayController* RetrieveSelectionTray() const;
    virtual void ActivateStepComponents(bool activate);
    virtual void OnColorChanged(const Color& color);

    void OnStepLoaded();
    void AllTraysClosed(bool isClosed);
    // Also reached while the step plays, when the panel hides; it then sets its flag and nothing
    // more.
    void PausePanelClosed(bool isClosed);

    Ref<UIButton> m_NextButton;
    Ref<StepListener> m_StepListener;
    OrderedMap<std::string, Ref<TrayController>> m_TrayControllers;
    // Parts of the persistent objects, observed by this view. They can outlive it, so unregister a
    // component before taking it out of the list.
    std::vector<Ref<StepComponent>> m_StepComponents;
    /// Kept for the kinds; the base never counts it down.
    float m_CurrentTimeRemainingToPlayCustomVOPrompt = 0.0f;
    /// The flow owns it.
    std::shared_ptr<Step> m_Step;
    eStepState m_StepState = eStepState::LOADING;
    bool m_AllTrayClose = false;
    bool m_PausePanelClose = false;

private:
    void JoinClosing();

    // Set by the first join, so that further reports do not run the base closing again;
    // StartClosingSequence clears it.
    bool m_IsClosingJoined = false;
};
