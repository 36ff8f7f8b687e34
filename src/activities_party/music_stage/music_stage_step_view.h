#pragma once

#include "activities_creative/selection/selection_step_view.h"
#include "core/timing/timer.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/routine.h"
#include "flow/minigames/i_one_step_activity_view.h"

class AudioSource;
class BandController;
class BaseHintAnimation;
class Instrument;
class MusicStageStep;
class MusicTrayController;

/// The music stage: the spotlight moves from instrument to instrument, Bass, Piano, Drum, Guitar, and for each the
/// child picks one of four tracks from the tray; the track joins the band in time at once. Next on the last
/// instrument ends the step, and the band's tune is saved for the map. Until the spotlighted instrument has a track,
/// a hand taps the tray, for a child who does not yet know what the stage wants.
class MusicStageStepView : public SelectionStepView, public IOneStepActivityView {
public:
    static constexpr const char* EVENT_INSTRUMENT_SELECTED = "INSTRUMENT_SELECTED";
    static constexpr const char* EVENT_TRACK_SELECTED = "TRACK_SELECTED";
    /// The order in which Next walks the band.
    static constexpr std::array<const char*, 4> m_InstrumentCategories{"Bass", "Piano", "Drum", "Guitar"};
    static constexpr float INSTRUMENT_Z_ON_UNSELECTION = -1.0f;
    static constexpr float INSTRUMENT_Z_ON_SELECTION = -6.0f;
    static constexpr float SPOTLIGHT_MOVEMENT_TIME = 0.25f;
    static constexpr float INSTRUMENT_SPOTLIGHTED_RATIO = 0.75f;
    static constexpr float MIN_SPOTLIGHT_ALPHA = 0.25f;
    static constexpr float TIME_PULSING = 5.0f;
    static constexpr float HINT_NEXT_FADE_TIME = 0.5f;
    static constexpr float HINT_NEXT_MOVE_TO_TIME = 1.0f;
    static constexpr float HINT_NEXT_PULSE_TIME = 0.2f;
    static constexpr float HINT_NEXT_LOOP_DELAY_TIMER = 3.0f;
    static constexpr float HINT_NEXT_DELAY_TIMER = 1.0f;
    static constexpr Vector3 HINT_NEXT_PULSE_IN_SCALE{0.75f, 0.75f, 1.0f};
    static constexpr Vector3 HINT_NEXT_PULSE_OUT_SCALE{1.0f, 1.0f, 1.0f};
    static constexpr float NEXT_AFTER_TUTORIAL_WISH_DELAY = 6.0f;

    [[nodiscard]] MusicStageStep* GetStep() const;
    [[nodiscard]] const std::string& CurrentInstrument() const { return m_CurrentInstrument; }
    [[nodiscard]] bool IsOnLastInstrument() const;
    [[nodiscard]] bool IsOnLastPart() const override { return IsOnLastInstrument(); }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnViewLoaded(const TablePtr& parameters) override;
    void OnViewOpened() override;
    void OnUpdate() override;
    void ShowNextButton() override;
    void OnNextButtonFired() override;
    void OnStepFinish() override;
    void OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnItemDragged(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) override;
    void ApplySelection(ItemContainer& itemContainer, SelectionStepComponent* anchor) override;

    virtual void StartPulsing();
    [[nodiscard]] virtual std::string GetInstrumentInTrack(const std::string& trackId) const;
    virtual void SelectStartingCategory();
    virtual void SetStageLayout();
    virtual void HideAllInstrument();
    virtual void MoveInstrument();
    virtual void MoveSpotlight();
    virtual void OnSpotlightUpdate();
    virtual void GoToNextInstrument();
    virtual void GoToInstrument(const std::string& instrumentType);

    void PulseInstrumentsInTray(const std::string& instrument);
    void StopPulseInstrumentInTray(const std::string& instrument);
    void ShowHintNext();
    void StopHintNext();
    void ShowNextButtonAfterWish();
    void ShowHintTrack();
    void StopHintTrack();

    Ref<SceneObject> m_Spotlight;
    std::vector<Ref<SceneObject>> m_SpotlightAnchors;
    std::vector<Ref<SceneObject>> m_Instruments;
    AudioClipPtr m_SelectionSFX;
    AudioClipPtr m_CategorieChangeSFX;
    std::vector<Ref<SceneObject>> m_InstrumentPlaces;
    Ref<SceneObject> m_HintNext;
    Ref<BaseHintAnimation> m_HintTrack;

    Ref<BandController> m_BandController;
    std::string m_CurrentInstrument;
    std::string m_WishCategory;
    std::string m_LastSpotlightedInstrument;
    Vector2 m_HintNextStartPosition{0.0f};
    bool m_TutorialNextVOPlayed = false;
    Ref<ItemContainer> m_DraggedItem;
    Timer m_PulsingTimer{TIME_PULSING};
    Timer m_HintLoopDelayTimer{HINT_NEXT_LOOP_DELAY_TIMER};
    Timer m_HintDelayTimer{HINT_NEXT_DELAY_TIMER};

private:
    Routine WaitThenShowNext();
    Routine HintNextSequence();
    void ShowRequestPanel();

    std::optional<Tween> m_SpotlightMove;
    float m_SpotlightMoveStartTime = 0.0f;
    RoutineHandle m_NextAfterWishRoutine;
    RoutineHandle m_HintRoutine;
};
