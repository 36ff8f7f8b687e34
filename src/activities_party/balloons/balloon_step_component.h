#pragma once

#include "activities_creative/selection/selection_step_component.h"
#include "engine/audio/audio_clip.h"

#include <array>

class BalloonAnimator;
class DraggableItem;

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

    static constexpr std::array<const char*, 5> BALLOON_SPRITE_STATE_NAMES = {"Big", "Deflated", "Pop", "Small",
                                                                              "Tail"};

    [[nodiscard]] DraggableItem* GetDraggableItem() const { return m_DraggableItem.Get(); }
    [[nodiscard]] BalloonAnimator* Animator() const { return m_Animator.Get(); }

    void Reset() override;
    using SelectionStepComponent::OnItemSelected;
    void OnItemSelected(SceneObject* item) override;
    void SetItem(const std::string& id, SceneObject* item) override;
    /// Shows the design's pictures and hides the others'.
    void SetBalloon(const std::string& itemId);

    void UpdateInflatingAnimation(float ratio);
    void PlayBurstingAnimation();
    void PlayAppearAnimation();
    void Hide();

    void OnNotify(ISubject& sender, const Boxed& args) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    void OnAppearCompleted();
    void OnBurstCompleted();

    Ref<BalloonAnimator> m_Animator;
    AudioClipPtr m_DeflatingSFX;
    Ref<DraggableItem> m_DraggableItem;
};
