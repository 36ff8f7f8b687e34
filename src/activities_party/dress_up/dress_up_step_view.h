/*
 * Declares the view of a dress-up step: it keeps the pressed category, the chosen item and the
 * wished-for item, and the timers that pace the twirl and the joy. Callers read that state through
 * the getters, while the view's events come in through the overrides of StepView. The reactions to
 * a choice are protected virtual methods, so a derived view can replace one of them and keep the
 * rest; the celebration and the category handling are private and not virtual.
 */
#pragma once

#include "core/timing/timer.h"
#include "recipe_engine/step_flows/step_view.h"

// Only names are needed here, since the header holds these types through pointers, Ref or
// shared_ptr. Code that calls into one of them has to include that type's own header.
class CharacterCustomizationComponent;
class CharacterStepItem;
class ClipPlayer;
class DressUpStep;
class MinigamePayoffSequence;
class PulseAlphaHint;
class ToggleButtonGroup;
class RequestItem;

/// The dressing room: four category buttons choose what the tray offers, and a chosen item goes on the child after a
/// short magic twirl. The child cheers, and cheers most at the item it wished for. Next celebrates the outfit, as the
/// other party activities celebrate what the child made, before the step ends.
class DressUpStepView : public StepView {
public:
    static constexpr const char* HAT = "Hat";
    static constexpr const char* GLASSES = "Glasses";
    // The text is plural although the constant is not, so compare with the constant rather than
    // with a typed "Dress".
    static constexpr const char* DRESS = "Dresses";
    static constexpr const char* SHOES = "Shoes";
    // This is a real, non-empty id: a test for an empty string does not catch it.
    static constexpr const char* NONE_ITEM_ID = "None";
    static constexpr const char* TWIRL_TEMPLATE = "Prefabs/Magic/MagicTwirl";
    static constexpr float SELECTION_VFX_DELAY = 0.8f;
    static constexpr float VFX_SCALE_FACTOR = 0.01f;
    static constexpr float VFX_DEPTH = -100.0f;
    static constexpr float JOY_DELAY_TIMER = 10.0f;
    static constexpr const char* EVENT_CATEGORY_CHANGED = "CATEGORY_CHANGED";
    static constexpr const char* EVENT_ITEM_SELECTED = "ITEM_SELECTED";

    /// Null while the view has no step.
    [[nodiscard]] DressUpStep* GetStep() const;
    [[nodiscard]] const std::string& BodyPart() const { return m_BodyPart; }
    // The reference is to the live member, so a caller that needs the id after a later selection
    // must copy it.
    [[nodiscard]] const std::string& SelectedItemId() const { return m_SelectedItemId; }
    [[nodiscard]] bool IsJoyEnabled() const { return m_JoyEnabled; }
    // Derived from the timer instead of a flag of its own, so the two cannot disagree. While no
    // timer exists, the null test makes it false.
    [[nodiscard]] bool IsTwirling() const { return m_SelectionTimer && m_SelectionTimer->IsStarted(); }
    [[nodiscard]] bool IsCelebrating() const { return m_IsCelebrating; }

    void OnNotify(ISubject& sender, const Boxed& args) override;
    void OnViewLoaded(const TablePtr& parameters) override;

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnViewOpened() override;
    void OnUpdate() override;
    void LoadStep() override;
    void OnNextStep() override;
    void OnNextButtonFired() override;
    void OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnItemDragged(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) override;

    virtual void StartVFX();
    virtual void OnSelectionTimerDone();
    virtual void SwapCloth(const std::string& itemId);
    virtual void HighlightItemInTray();
    virtual void PlayIdleAnimation();
    virtual void PlayCheerfulAnimation();
    virtual void PlayVeryCheerfulAnimation();
    virtual void OnJoyDelayDone();
    virtual void SelectStartingCategory();
    virtual void ShowHint(const std::string& category);
    virtual void ShowAllHints();
    virtual void HideHint();
    virtual void OnTrayOpened();

    void SetClosetEnable(bool enable);
    [[nodiscard]] std::string GetScrollDataItemId(const std::string& currentTheme) const;
    [[nodiscard]] std::string GetSelectionItemId(const std::string& itemId) const;

    std::string m_ClothingAppeareasSFXName = "TDWLUMAGALA_SFX_Dressup_ClothingAppears";
    Ref<ToggleButtonGroup> m_ToggleButtonGroup;
    Ref<SceneObject> m_CharacterAnchor;
    std::vector<Ref<PulseAlphaHint>> m_PulseAlphaHints;
    Ref<MinigamePayoffSequence> m_Payoff;

private:
    void CelebrateOutfit();
    void OnOutfitCelebrated();
    // The press arrives as a button number, while categories are handled as text such as "Hat";
    // CategoryOf turns the one into the other.
    void OnCategoryPressed(int buttonId);
    void ShowCategory(const std::string& category);
    [[nodiscard]] std::string CategoryOf(int buttonId) const;
    [[nodiscard]] CharacterCustomizationComponent* FirstComponent() const;
    [[nodiscard]] CharacterStepItem* Character() const;
    [[nodiscard]] bool IsWishItemAccomplished() const;
    /// The garment's foot and size from its renderers; false when it has none.
    bool MeasureGarment(Vector2& low, Vector2& high);

    std::string m_SelectedItemId;
    bool m_JoyEnabled = true;
    Ref<SceneObject> m_Effect;
    Ref<ClipPlayer> m_EffectAnimation;
    std::string m_BodyPart;
    std::string m_WishCategory;
    // Shared ownership keeps the wished-for item alive for as long as the view holds it, even if
    // its request lets go of it.
    std::shared_ptr<RequestItem> m_WishItem;
    // Owned by the view and null until one is created, so test it before use, as IsTwirling does.
    std::unique_ptr<Timer> m_SelectionTimer;
    std::unique_ptr<Timer> m_JoyTimer;
    bool m_IsCelebrating = false;
};
