#pragma once

#include "core/values/loose_table.h"

class RequestPanel;

/// The bridge between one run of an activity and the module that plays it.
class MinigameBehaviour : public Referable {
public:
    static constexpr const char* WORLD_MAP_ACTION = "GO_TO_WORLD_MAP";

    virtual void LoadMinigame(const std::string& minigameName, const TablePtr& parameters);
    virtual void OnMinigameEnded(const TablePtr& parameters);
    virtual void ForceMinigameEnd();
    [[nodiscard]] virtual bool IsLastStep() const { return false; }
    virtual void OnMinigameStepStarted();
    virtual void OnMinigameStepClosing();
    virtual void OnMinigameItemsChanged();

protected:
    /// Turns the module's own end key into the one that the map reads.
    virtual void ReplaceEndFlowEventKey(LooseTable& parameters) const = 0;
    virtual void StopVoiceovers();
    /// Shows the request's reminder when the step can serve it.
    void ShowRequestPanel(const Boxed& step);
    /// The request panel, made to show the current request; none when the activity has no panel.
    static RequestPanel* InitRequestPanel();
    static void UnloadRequestPanel();
    static void ReturnToWorldMap(const TablePtr& parameters);
    static void OnMinigameStartedTelemetry(std::string_view minigameName);
    static void OnMinigameEndedTelemetry(std::string_view minigameName);
};

class BakingMinigameBehaviour : public MinigameBehaviour {
public:
    void LoadMinigame(const std::string& minigameName, const TablePtr& parameters) override;
    void OnMinigameEnded(const TablePtr& parameters) override;
    [[nodiscard]] bool IsLastStep() const override;

protected:
    void ReplaceEndFlowEventKey(LooseTable& parameters) const override;
};

class StepActivitiesMinigameBehaviour : public MinigameBehaviour {
public:
    void LoadMinigame(const std::string& minigameName, const TablePtr& parameters) override;
    void OnMinigameEnded(const TablePtr& parameters) override;
    [[nodiscard]] bool IsLastStep() const override;

protected:
    void ReplaceEndFlowEventKey(LooseTable& parameters) const override;
};
