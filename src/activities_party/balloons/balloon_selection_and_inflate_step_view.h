#pragma once

#include "activities_creative/selection/selection_step_view.h"
#include "engine/audio/audio_clip.h"

class BalloonDraggableItemZone;
class BalloonSelectionAndInflateStep;
class BalloonStepComponent;
class BalloonsBouquetStepComponent;
class BaseHintAnimation;
class InflationMachine;
class MinigamePayoffSequence;

/// The balloon step: for each of three balloons the child picks a design in the tray, pumps it to size and drags it
/// into its place in the bouquet. A burst or lost balloon starts again; after the third the bouquet is celebrated
/// and saved.
class BalloonSelectionAndInflateStepView : public SelectionStepView {
public:
    static constexpr const char* EVENT_BALLOON_FAIL = "BALLOON_FAIL";
    static constexpr const char* EVENT_BALLOON2_START = "BALLOON2";
    static constexpr const char* EVENT_BALLOON3_START = "BALLOON3";
    static constexpr const char* DRAG_VO = "TDWLG_Minigame_Balloons_Drag";
    static constexpr int TOTAL_NUMBER_OF_BALLOON = 3;

    [[nodiscard]] BalloonSelectionAndInflateStep* GetStep() const;
    [[nodiscard]] int CurrentStepComponentIndex() const { return m_CurrentStepComponentIndex; }
    [[nodiscard]] BalloonStepComponent* CurrentBalloon() const;
    [[nodiscard]] BalloonsBouquetStepComponent* Bouquet() const { return m_BalloonsBouquet.Get(); }
    [[nodiscard]] const std::vector<Ref<BalloonStepComponent>>& AddedBalloons() const {
        return m_AddedBalloonStepComponents;
    }

    void OnNotify(ISubject& sender, const Boxed& args) override;
    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void OnViewOpened() override;
    void OnStepFinish() override;
    void ApplySelection(ItemContainer& itemContainer, SelectionStepComponent* anchor) override;
    [[nodiscard]] SelectionStepComponent* FindAvailableComponent() override;
    /// A design dragged out of the tray lands on the balloon being made when it is let go over the pump or over
    /// that balloon's place on it, as a tap on it would; the other balloons take none.
    bool CheckAndSetOverAnchor(ItemContainer& itemContainer) override;

    void PrepareCurrentBalloon();
    void OnInflationSucceeded();
    void OnInflationFailed();
    void OnBalloonReleasedOutsideZone();
    void OnBalloonLost();
    void OnBalloonSnappedToZone();
    void OnBouquetComplete();

    Ref<BaseHintAnimation> m_DragHint;
    Ref<InflationMachine> m_InflationMachine;
    Ref<MinigamePayoffSequence> m_Payoff;
    Ref<Transform> m_BalloonBouquetAnchor;
    AudioClipPtr m_DeflateSFX;
    AudioClipPtr m_DragInZoneSFX;
    AudioClipPtr m_RightSizeSFX;
    std::vector<Ref<BalloonStepComponent>> m_AddedBalloonStepComponents;
    Ref<BalloonsBouquetStepComponent> m_BalloonsBouquet;
    int m_CurrentStepComponentIndex = 0;
    Ref<TrayController> m_TrayController;
    Ref<BalloonDraggableItemZone> m_CurrentTargetZone;
    std::string m_SelectedItemId;

private:
    [[nodiscard]] std::vector<BalloonStepComponent*> Balloons() const;
    void HideBalloon(BalloonStepComponent* balloon);
    [[nodiscard]] bool IsOverPump(Vector3 point, const BalloonStepComponent& balloon) const;
    void ShowRequestPanelIfNeeded();
    void CloseRequestPanelIfNeeded();
    [[nodiscard]] bool IsRequested(const std::string& itemId) const;
    [[nodiscard]] bool HasAccomplishableItems() const;
    void OpenSelectionTray();
};
