#pragma once

#include "core/timing/stoppable_routine.h"
#include "flow/views/view.h"
#include "recipe_engine/recipes/recipe_action.h"

class ApplianceTool;
class ApplianceToolSelectionButton;
class BakingTrayController;
class ConfettiMaker;
class RecipeItem;
class RecipeStep;
class RecipeStepListener;
class SceneSetup;
class SpecialOrder;
class SpecialOrderRequest;
class SpecialOrderHint;
class StepItemPositionner;
class UIButton;

/// The view of every recipe step's scene. It plays the step it is handed under "STEP": slides the step's items in,
/// speaks its lines, waits for the child, and when the step is done plays its payoff and asks the recipe manager for
/// the next. A kind of step derives from it, narrows `GetStep()` and registers its items in `LoadStep`.
///
/// Its scene carries, on the view's own object, a `StepItemPositionner`; the next button has the id `NEXT_STEP`.
class RecipeStepView : public View {
public:
    enum class eStepState { LOADING, PLAYING, STEP_CLOSING, GOING_TO_PREVIOUS, GOING_TO_NEXT, EXITING };
    enum class eButtonId { NEXT_STEP = 100 };

    static constexpr const char* SPECIAL_ORDER_HINT_PATH = "Prefabs/GameScene/SpecialOrders/SpecialOrderHint";
    static constexpr const char* APPLIANCE_MENU_ACTION = "OPEN_APPLIANCE_MENU";
    static constexpr const char* APPLIANCE_LIST_KEY = "ApplianceList";
    static constexpr const char* SELECTED_APPLIANCE_KEY = "SelectedAppliance";
    static constexpr const char* TELEMETRY_SELECTED_APPLIANCE_KEY = "ApplianceSelected";
    static constexpr const char* TELEMETRY_ITEM_SELECTED = "ItemSelected";
    static constexpr float CONFETTI_DURATION = 4.0f;
    static constexpr const char* ADD_ITEM_EVENT_NAME = "ADD_ITEM_EVENT";
    static constexpr const char* ADD_ITEM_DENIED_EVENT_NAME = "ADD_ITEM_DENIED_EVENT";

    void OnNotify(ISubject& sender, const Boxed& args) override;
    void OnViewLoaded(const TablePtr& parameters) override;
    bool OnTriggerAction(const std::string& action, const TablePtr& parameters) override;

    /// Null while the view has no step.
    [[nodiscard]] RecipeStep* GetStep() const { return m_RecipeStep.get(); }
    [[nodiscard]] eStepState StepState() const { return m_StepState; }
    /// The set-up at the step's index; null without one.
    [[nodiscard]] SceneSetup* GetSceneSetup() const;
    [[nodiscard]] ApplianceTool* CurrentApplianceTool() const { return m_CurrentApplianceTool; }
    [[nodiscard]] BakingTrayController* TrayController() const { return m_TrayController; }
    [[nodiscard]] StepItemPositionner* ItemPositionner() const { return m_ItemPositionner; }
    [[nodiscard]] bool IsPreviousViewMainMenu() const { return m_FromView == "MAIN_MENU"; }
    [[nodiscard]] float TimeRemainingToPlayVOPrompt() const { return m_CurrentTimeRemainingToPlayVOPrompt; }

    // For the kinds: what the child did.
    void RemoveItem(const std::string& itemId, float quantity);
    void SendEvent(std::string_view eventName, const Boxed& parameter = {});

    // Special orders.
    /// None when the step has no special-order type or there is no order to serve.
    [[nodiscard]] std::optional<std::vector<std::string>> GetSpecialOrderRequestValues() const;
    /// In first-time mode a step takes only what the order asks for.
    [[nodiscard]] bool SatisfiesFirstTimeUserExperienceSpecialOrderRequest(const std::string& itemID) const;

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnCreate() override;
    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    void StartFocusLosingSequence() override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;

    // What the kinds override, in the order they come up.
    void OnUpdate() override;
    [[nodiscard]] virtual bool HasCompletedSpecialOrderRequest() { return true; }
    virtual void ShowNextButton();
    virtual void HideNextButton();
    virtual void LoadStep();
    virtual void UpdateSpecialOrderRequests();
    virtual void UpdateSpecialOrderStatus();
    virtual void InitAppliance(ApplianceTool* applianceTool);
    virtual void OnStepStarted();
    virtual void OnApplianceSelection();
    virtual void OnNextStep();
    virtual void OnStepFinish();
    virtual void OnOutro();
    virtual void OnItemDisplayStarted();
    virtual void OnPreviousStep();
    virtual void OnQuit();
    virtual void OnStepChanged();
    virtual void LoadApplianceMenu();
    void WarmUpApplianceMenu();
    virtual void OnStepViewLoaded(const TablePtr& parameters);
    virtual void Reset();
    virtual void RegisterRecipeItem(RecipeItem& recipeItem, Vector3 displayPosition, Vector3 displayScale,
                                    bool fromLeftSide, bool shouldMove = true);
    virtual void UnregisterRecipeItem(RecipeItem& recipeItem);
    virtual void BeginPausePanelStep(bool show);
    virtual void OnDisplayCompleted();
    virtual void OnHideCompleted();
    virtual void DisplaySpecialOrderHint(SpecialOrder& specialOrder, const std::vector<SpecialOrderRequest*>& requests);
    virtual void OnSpecialOrderHintHidden(SceneObject& specialOrderItemObj);
    virtual void LoadTray();
    virtual void InitTray();
    virtual ApplianceTool* LoadApplianceTool(const std::string& applianceName);
    virtual void DestroyPersistantIngredients();
    virtual void DeactivateUnusedComponentForStep();
    virtual void ExecuteActions(RecipeAction::eActionTime actionTime);
    virtual void ExecuteAction(const RecipeAction& action);
    virtual void DestroyItem(RecipeItem& recipeItem);
    virtual void SetupVOAnimation();
    virtual void PausePrompt() { m_CurrentTimeRemainingToPlayVOPrompt = 0.0f; }
    virtual void ResumePrompt();
    virtual bool PlayCustomVO(const std::string& key);
    virtual bool PlayPromptVO(const std::string& key);
    virtual bool PlayFTUXIntroVOs();
    virtual void PlayIntroVOs();
    virtual void PlayOutroVOs();
    virtual void OnOutroVOsEnded();
    virtual void PlayConfetti();
    virtual void OnPayoffEnded();
    virtual void LoadSceneSetups();
    virtual void AddItem(const std::string& itemId, float quantity);
    virtual void ClearAddedItems();
    virtual void InitializeApplianceToolSelectionButton(ApplianceTool* applianceTool);
    virtual void ReplaceAppliance(ApplianceTool* applianceTool);
    virtual void SelectNextApplianceTool(ApplianceTool* applianceTool);
    virtual void HideApplianceSelectionButton();
    virtual void ShowApplianceSelectionButton();

    void OnStepLoaded();
    void OnFinish();
    void LogTelemetryEvents();
    Routine WaitForFlowManager();

    Ref<UIButton> m_NextButton;
    Ref<RecipeStepListener> m_RecipeStepListener;
    bool m_DisplayVOAnimation = true;
    std::vector<Ref<SceneSetup>> m_SceneSetups;
    Ref<ApplianceToolSelectionButton> m_ApplianceToolSelectionButton;
    Ref<ApplianceTool> m_CurrentApplianceTool;
    Ref<BakingTrayController> m_TrayController;
    Ref<ConfettiMaker> m_Confetti;
    Ref<SpecialOrderHint> m_SpecialOrderHint;
    Ref<StepItemPositionner> m_ItemPositionner;
    /// The recipe owns it.
    std::shared_ptr<RecipeStep> m_RecipeStep;
    eStepState m_StepState = eStepState::LOADING;
    bool m_HasPlayedConfetti = false;
    bool m_IsPlayingConfetti = false;
    bool m_LoadApplianceOnViewOpened = true;
    Ref<SceneObject> m_ApplianceMenuWarmUp;
    bool m_PlayingOutroVOs = false;
    float m_CurrentTimeRemainingToPlayVOPrompt = 0.0f;
    float m_Timer = 0.0f;
    std::string m_FromView;
    std::vector<std::string> m_ItemsForTelemetry;
    StoppableRoutine m_WaitingForFlowRoutine;

private:
    void DescribeApplianceFields(Fields& fields);
    bool OnApplianceNotification(ISubject& sender, const Boxed& args);
    [[nodiscard]] std::string CurrentApplianceId() const;
    /// Whether the card shows; the intro follows it.
    bool ShowSpecialOrderOfStep();
    void UpdatePromptCountdown();
    void UpdateOutroGuard();
    void UpdateConfettiTime();
    void HideItems(bool goingToNextStep);
    void NoteWhetherRecipeEnded();
    void CloseTray();
    void ForgetTray();
    void StopTrayRandomPulse();
    void OnTrayOpened() {}
    void OnTrayClosed() {}

    bool m_HasStartedWaiting = false;
    /// Confetti and checkmark end the payoff once between them.
    bool m_HasEndedPayoff = false;
    /// The recipe ran off one of its ends from this view, which then unloads it as an exiting view would.
    bool m_EndsRecipe = false;
};
