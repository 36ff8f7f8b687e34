#pragma once

#include "core/observer/subject_observer.h"
#include "core/values/loose_table.h"

class Shadow;
enum class InactivityAnimation;

/// Anything that stands in a recipe step and may be kept for the next. Its observers get its state after each slide.
class RecipeItem : public SubjectObserver {
public:
    enum class eItemState { INACTIVE, DISPLAYED, HIDDEN };
    using StateEventDelegate = Callback<>;

    virtual void DisableInactivityAnimation();
    virtual void EnableInactivityAnimation(InactivityAnimation inactivityAnimation);

    // The positioner's side.
    virtual void SetupRecipeItem(Vector3 displayPosition, Vector3 displayScale, bool displayFromLeftSide,
                                 bool shouldHideOnPrevious, bool shouldHideOnNext, bool shouldMove);
    virtual void OnStepChange() {}
    /// While one item says no, none slides out.
    [[nodiscard]] virtual bool IsReadyToExit() const { return true; }
    virtual void OnItemDisplayed();
    virtual void OnItemHidden();
    virtual void ActivateShadow();
    virtual void DesactivateShadow();

    // What a recipe's actions ask for.
    virtual void Copy() {}
    virtual void Reset() {}
    virtual void UpdateState(int stateIndex) {}
    /// With the parameters that the recipe was started with, if any.
    virtual void SetCustomization(const TablePtr& componentParameters) {}
    /// Only bowls can be registered with the recipe under a name of the step's choosing.
    [[nodiscard]] virtual bool IsBowl() const { return false; }

    void SetDisplaySFX(std::string path) { m_DisplaySFX = std::move(path); }
    [[nodiscard]] bool DisplayFromLeftSide() const { return m_DisplayedFromLeftSide; }
    void SetDisplayFromLeftSide(bool isFromLeft) { m_DisplayedFromLeftSide = isFromLeft; }
    [[nodiscard]] Vector3 DisplayPosition() const { return m_DisplayPosition; }
    void SetDisplayPosition(Vector3 position) { m_DisplayPosition = position; }
    [[nodiscard]] Vector3 DisplayScale() const { return m_DisplayScale; }
    void SetDisplayScale(Vector3 scale) { m_DisplayScale = scale; }
    [[nodiscard]] bool ShouldHideOnPrevious() const { return m_ShouldHideOnPreviousStep; }
    [[nodiscard]] bool ShouldHideOnNextStep() const { return m_ShouldHideOnNextStep; }
    [[nodiscard]] bool ShouldMove() const { return m_ShouldMove; }
    [[nodiscard]] bool MarkedAsHiding() const { return m_IsMarkedAsHiding; }
    void SetMarkedAsHiding(bool isHiding) { m_IsMarkedAsHiding = isHiding; }
    [[nodiscard]] eItemState ItemState() const { return m_ItemState; }
    [[nodiscard]] const std::string& ItemID() const { return m_ItemID; }
    void SetItemID(std::string id) { m_ItemID = std::move(id); }
    [[nodiscard]] const std::string& CopyFromID() const { return m_CopyFromID; }
    void SetCopyFromID(std::string id) { m_CopyFromID = std::move(id); }
    [[nodiscard]] SceneObject* DecorativeAnchor() const { return m_DecoratingAnchor; }
    void SetDecorativeAnchor(SceneObject* anchor) { m_DecoratingAnchor = anchor; }

    void Describe(Fields& fields) override;

    Ref<Shadow> m_Shadow;
    bool m_MoveToAnchorOnStart = false;
    // Each runs once, at the end of the next slide of its kind.
    StateEventDelegate m_DisplayStateDelegate;
    StateEventDelegate m_HiddenStateDelegate;

protected:
    void OnDestroy() override;

private:
    Vector3 m_DisplayPosition;
    bool m_DisplayedFromLeftSide = true;
    std::string m_DisplaySFX;
    bool m_ShouldHideOnPreviousStep = true;
    bool m_ShouldHideOnNextStep = true;
    eItemState m_ItemState = eItemState::INACTIVE;
    bool m_IsMarkedAsHiding = false;
    bool m_ShouldMove = true;
    std::string m_ItemID;
    std::string m_CopyFromID;
    Ref<SceneObject> m_DecoratingAnchor;
    Vector3 m_DisplayScale{1.0f};
};
