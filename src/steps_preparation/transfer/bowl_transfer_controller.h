#pragma once

#include "cooking/bowls/i_bowl_transfer.h"
#include "core/observer/subject_observer.h"
#include "core/timing/stoppable_routine.h"
#include "core/values/ordered_map.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"

#include <optional>

class BakingTouchableObject;
class Bowl;
class BowlTransferRecipeStep;
class DynamicMixture;
class HintAnimation;
class InactivityObject;

/// Pours the bowl it sits on into another: the child drags the bowl onto the destination, it flies to the
/// destination's pouring place and turns, and as the child tilts it, the ingredients move over in proportion to the
/// falling level. Both bowls of a transfer carry one; only the pouring one has a destination and reacts to touch.
/// Its observers hear its eBowlObjectEvent, and a bare notification after every transfer and every move back.
class BowlTransferController : public SubjectObserver, public IBowlTransfer {
public:
    enum class eBowlTransferState {
        NONE,
        IDLE,
        DRAGGED,
        MOVING_TO_TRANSFER_ANCHOR,
        POURING,
        MOVING_BACK_TO_ANCHOR,
        EXIT
    };
    enum class eBowlObjectEvent {
        DRAG_BEGAN,
        DRAG_RELEASE_OUTSIDE_TARGET_ZONE,
        DRAG_SUCCESSFUL,
        BACK_TO_IDLE,
        SEQUENCE_FINISHED,
        ADD_INGREDIENTS_START,
        POURING_DONE,
        READY_TO_POUR,
        POURING_STARTED,
        POURING_STOPPED
    };

    static constexpr float BOWL_MOVEMENT_DURATION = 0.5f;
    static constexpr float BOWL_DEPTH_OFFSET = -20.0f;
    static constexpr float TARGET_RADIUS = 200.0f;
    static constexpr const char* POURING_LOOP_TAG = "BowlTransfer";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] bool IsReadyToExit() const override;
    /// From the bowl, when the recipe changes step.
    void GetReadyToExit() override;
    /// The receiving bowl has no destination.
    virtual void InitBowlTransfer(Transform* bowlSceneAnchor, Bowl* destinationBowl);
    virtual void EnableBowlTransfer(bool enable);
    /// For a scene button that stands in for the drag.
    virtual void StartTransferSequence();
    /// Unless `ignoreInternalTransfer`, the bowl then stays at the pouring place after its pour.
    virtual void MoveToTransferAnchor(bool ignoreInternalTransfer);
    /// Puts the bowl back at once, and takes back what the tables say was moved; it empties them.
    virtual void ResetBowl(Transform* bowlAnchor, OrderedMap<std::string, float>* ingredients,
                           OrderedMap<std::string, float>* foodColoring,
                           OrderedMap<std::string, float>* specialIngredients = nullptr);
    virtual void StopInterpolationAnimation();

    [[nodiscard]] bool IsTransferCompleted() const;
    [[nodiscard]] float TransferPercentage() const;
    void SetTransferPercentage(float percentage);
    [[nodiscard]] bool IsActive() const;
    void SetIsActive(bool isActive);
    [[nodiscard]] std::optional<eBowlTransferState> BowlTransferState() const { return m_BowlTransferState; }
    [[nodiscard]] Vector3 BowlTransferOffset() const { return m_BowlTransferOffset; }
    [[nodiscard]] DynamicMixture* MixtureController() const { return m_MixtureController.Get(); }
    [[nodiscard]] Bowl* GetBowl() const { return m_Bowl.Get(); }
    [[nodiscard]] BakingTouchableObject* TouchableObject() const { return m_TouchableObject.Get(); }

protected:
    void OnDestroy() override;
    void OnCreate() override;

    virtual void Transfer(float transferedRatio);
    virtual void UpdateToNextState(std::optional<eBowlTransferState> nextState = std::nullopt);
    virtual void OnStateChanged(std::optional<eBowlTransferState> previousState);
    virtual void OnValidTouchBegan();
    virtual void OnTouchMoved();
    virtual void OnTouchEnd();
    [[nodiscard]] virtual bool IsInDraggingZone() const;
    virtual void OnDraggedInsideZone();
    virtual void OnDraggedOutsideZone();
    virtual void OnTransferStarted();
    virtual void OnTransferStopped();
    virtual void OnTransferFinished();
    virtual void MoveBowlToPourAnchor();
    virtual void OnUpdateTopMixture();
    virtual void OnTransitionFinished();
    virtual void MoveBowlBackToStartAnchor();
    virtual void OnTransferToBowlStarted();
    virtual void TransferIngredients(float ratio);
    virtual void AddIngredientToDestinationBowl(const std::string& ingredientType, float quantity);
    virtual void RemoveIngredientFromBowl(const std::string& ingredientType, float quantity);

    Routine DelaySFXStart(float delay);

    /// Without entry actions.
    void SetState(std::optional<eBowlTransferState> state) { m_BowlTransferState = state; }
    void OnPouringEvent(int pouringEvent);
    void ShowShadow(bool isShown) const;

    Ref<BakingTouchableObject> m_TouchableObject;
    float m_BowlMovementDuration = BOWL_MOVEMENT_DURATION;
    Vector3 m_AnchorRotation;
    Vector3 m_BowlTransferOffset;
    Ref<DynamicMixture> m_MixtureController;
    AudioClipPtr m_PouringLoopSFXStart;
    AudioClipPtr m_PouringLoopSFXLoop;
    AudioClipPtr m_PouringLoopSFXEnd;
    float m_PouringSFXDelay = 0.0f;
    Ref<HintAnimation> m_HintAnimation;
    Vector3 m_InitialIngredientPosition;
    Vector3 m_TargetPosition;
    Ref<Bowl> m_Bowl;
    Ref<Bowl> m_DestinationBowl;
    Ref<Transform> m_BowlAnchor;
    Ref<InactivityObject> m_BowlInactivityObject;
    bool m_FirstTransferOnSubContainer = true;
    std::optional<eBowlTransferState> m_BowlTransferState = eBowlTransferState::IDLE;
    std::vector<Tween> m_CurrentAnimation;
    Ref<BowlTransferRecipeStep> m_RecipeStep;
    OrderedMap<std::string, float> m_BowlContentCopy;
    bool m_MarkedForExit = false;
    float m_StartMixtureRatio = 0.0f;
    float m_LastMixtureRatio = 0.0f;
    float m_MinimumMixtureRatio = 0.0f;
    bool m_TransferStartedInternally = true;
    StoppableRoutine m_PouringDelay;
};
