#pragma once

#include "core/timing/timer.h"
#include "engine/audio/audio_clip.h"
#include "recipe_engine/step_flows/step_view.h"

class BalloonOutroStep;
class BalloonsBouquetStepComponent;

/// Shows the finished bouquet: it moves into the middle, the jingle plays, and the step ends once it has arrived.
class BalloonOutroStepView : public StepView {
public:
    [[nodiscard]] BalloonOutroStep* GetStep() const;
    [[nodiscard]] BalloonsBouquetStepComponent* Bouquet() const { return m_BalloonsBouquet.Get(); }

    void OnNotify(ISubject& sender, const Boxed& args) override;
    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void OnViewOpened() override;
    void OnUpdate() override;

    virtual void InitBalloons();
    virtual void OnBalloonBouquetAppeared();
    virtual void OnTimerEndingCompleted();

    Ref<Transform> m_BalloonsBouquetAnchor;
    Ref<BalloonsBouquetStepComponent> m_BalloonsBouquet;
    Timer m_EndingTimer{0.0f};
    AudioClipPtr m_BalloonOutroJingle;
};
