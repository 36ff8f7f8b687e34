#pragma once

#include "activities_creative/selection/selection_step_component.h"
#include "engine/audio/audio_clip.h"

/// One balloon of the bouquet while it is picked and pumped. Its observers, the pump first, hear what it goes
/// through as `eBalloonActions`.
class BalloonStepComponent : public SelectionStepComponent {
public:
    enum class eBalloonActions {
        NEW_BALLOON_CHOSEN,
        BALLOON_APPEARANCE_COMPLETED,
        BALLOON_FLOWN_AWAY,
        BALLOON_BURST_COMPLETED
    };

    void Reset() override;
    void OnItemSelected(SceneObject* item) override;
    void SetItem(const std::string& id, SceneObject* item) override;

    virtual void UpdateInflatingAnimation(float ratio);
    virtual void PlayBurstingAnimation();
    virtual void PlayAppearAnimation();
    virtual void Hide();

    void Describe(Fields& fields) override;

protected:
    virtual void OnBurstCompleted();

    AudioClipPtr m_DeflatingSFX;
};
