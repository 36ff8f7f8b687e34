#pragma once

#include "audio/mixer/audio_rules.h"
#include "recipe_engine/items/step_item.h"
#include "recipe_engine/step_flows/game_flow.h"

/// Plays a party activity: opens one step's scene after another, and keeps the objects that outlive a scene. The step
/// views drive it.
class StepManager : public Component {
public:
    enum class eEndFlowEvents { SUCCESS, FAIL };
    /// An entry may outlive its item.
    using ItemTable = OrderedMap<std::string, Ref<StepItem>>;

    static constexpr const char* PATH = "XML/InGameFlow/";
    static constexpr const char* STEP_ACTIVITIES_END_FLOW_EVENT_KEY = "StepActivitiesEndFlowSuccessStatus";
    static constexpr const char* LOW_END_ACTION_SUFFIX = "_LOW_END";

    // Each is raised with the current step, if there is one.
    Event<Step*> OnStepStartedEvent;
    Event<Step*> OnStepClosingEvent;
    Event<Step*> OnAddedItemsChangedEvent;

    static StepManager& Instance();
    static bool IsInstanceNull();
    static void Init();
    static std::string InGameMusic();
    static void SetInGameMusic(std::string_view musicName);
    /// Whether the step views bring the in-game music back by themselves.
    static constexpr bool IsUsingDefaultAudioRules() { return AudioRules::USING_DEFAULT_RULES; }

    // A flow's life. It stays loaded after its end, until the next replaces it.
    void LoadGameFlow(const std::string& flowName, const TablePtr& gameFlowParameters = nullptr);
    /// From every new step view: starts the music over.
    static void StepLoaded();
    void ExitCustomization() { LoadEndView(false); }
    void LoadEndView(bool activitySuccess);
    /// Hands the end of the activity to the mini-game manager, which leads back to the map.
    static void OnStepActivityEnded(const TablePtr& parameters);
    /// Destroys the persistent objects.
    void EndCustomization();
    [[nodiscard]] GameFlow* GetGameFlow() const { return m_GameFlow.get(); }
    /// Set when a flow ends well with its achievement completed; it stays set.
    [[nodiscard]] bool IsLastAchievementCompleted() const { return m_IsLastAchievementCompleted; }
    void SetIsLastAchievementCompleted(bool isCompleted) { m_IsLastAchievementCompleted = isCompleted; }

    // The walk. Stepping off either end is a success.
    void GoToStep(int index, bool isGoToNext, const TablePtr& parameters);
    void GoToNextStep(const TablePtr& parametersStep) {
        GoToStep(FindNextStepIndex(parametersStep), true, parametersStep);
    }
    void GoToPreviousStep() { GoToStep(m_CurrentStepIndex - 1, false, nullptr); }
    /// Without a table no requirement is asked.
    [[nodiscard]] int FindNextStepIndex(const TablePtr& stepParameters) const;
    [[nodiscard]] int CurrentStepIndex() const { return m_CurrentStepIndex; }
    [[nodiscard]] Step* GetStep(int index) const { return m_GameFlow ? m_GameFlow->GetStep(index) : nullptr; }
    [[nodiscard]] Step* GetCurrentStep() const { return GetStep(m_CurrentStepIndex); }
    [[nodiscard]] Step* GetPreviousStep() const { return GetStep(m_CurrentStepIndex - 1); }
    [[nodiscard]] Step* GetNextStep() const { return GetStep(m_CurrentStepIndex + 1); }
    [[nodiscard]] bool IsLastStep() const { return GetNextStep() == nullptr; }
    void OnStepStarted() const { OnStepStartedEvent.Raise(GetCurrentStep()); }
    void OnStepClosing() const { OnStepClosingEvent.Raise(GetCurrentStep()); }
    void OnItemAddedToCustomization() const { OnAddedItemsChangedEvent.Raise(GetCurrentStep()); }
    void OnItemRemovedFromCustomization() const { OnAddedItemsChangedEvent.Raise(GetCurrentStep()); }

    [[nodiscard]] const ItemTable& PersistentObjects() const { return m_PersistentObjects; }
    /// Made on the first request; null for a name that the flow does not declare.
    StepItem* LoadPersistentObject(const std::string& name);
    StepItem* GetMainActivePersistentObject();
    [[nodiscard]] std::vector<StepItem*> GetActivePersistentObjects() const;
    void UnloadStepItem(StepItem* stepItem);

protected:
    void OnCreate() override;

private:
    [[nodiscard]] std::string GetModifiedSceneName(const std::string& sceneName) const;

    std::unique_ptr<GameFlow> m_GameFlow;
    int m_CurrentStepIndex = -1;
    ItemTable m_PersistentObjects;
    bool m_IsLastAchievementCompleted = false;
};
