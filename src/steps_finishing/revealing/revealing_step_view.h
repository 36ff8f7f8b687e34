#pragma once

#include "engine/audio/audio_clip.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "steps_finishing/revealing/grease_recipe_step.h"
#include "trays/recipe_tray/baking_tray_listener.h"

class ApplianceButton;
class BoxCollider;
class InterpolationAnimation;
class RevealingCanvas;
class RevealingTool;
class ScrollDataItem;

/// Where a painting step shows its tool, its tool buttons and the item it paints.
class RevealingSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* ToolAnchor() const { return m_ToolAnchor; }
    [[nodiscard]] BoxCollider* ApplianceButtonsAnchor() const { return m_ApplianceButtonsAnchor; }
    [[nodiscard]] Transform* RecipeItemAnchor() const { return m_RecipeItemAnchor; }

private:
    Ref<Transform> m_ToolAnchor;
    Ref<BoxCollider> m_ApplianceButtonsAnchor;
    Ref<Transform> m_RecipeItemAnchor;
};

/// The pan greased before the batter goes in; the greasing step's scene uses it as it is.
class GreaseSceneSetup : public RevealingSceneSetup {};

/// A step in which the surfaces of an item are painted with a tool that follows the finger, until their
/// evaluations say they are covered; what was painted with is kept as the step's items.
class RevealingStepView : public RecipeStepView, public IBakingTrayListener {
public:
    static constexpr float PADDING_BETWEEN_BUTTONS = 50.0f;
    static constexpr float BUTTON_PLACEMENT_DURATION = 1.0f;
    static constexpr const char* LOOP_SFX_TAG = "Revealing";
    static constexpr const char* DEFAULT_ITEM_TAG = "RevealingObject";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] RevealingRecipeStep* Step() const { return dynamic_cast<RevealingRecipeStep*>(GetStep()); }
    [[nodiscard]] const std::vector<Ref<RevealingCanvas>>& Canvases() const { return m_Canvas; }
    [[nodiscard]] RevealingTool* Tool() const { return m_RevealingTool; }
    [[nodiscard]] RecipeItem* TargetItem() const { return m_TargetItem; }

    void OnItemTouchTap(ItemContainer& itemContainer) override;
    void OnItemTouchDrag(ItemContainer& itemContainer) override {}
    void OnItemTouchDrop(ItemContainer& itemContainer) override {}

protected:
    void OnDestroy() override;
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnStepStarted() override;
    void OnItemDisplayStarted() override;
    void OnPreviousStep() override;
    void OnStepChanged() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void LoadTray() override;

    virtual void PlaceTool();
    virtual void LoadAndPlaceButtons();
    virtual void ClearCanvas();
    virtual void GenerateCheckpoints();
    virtual void StartCanvasHint();
    virtual void StopCanvasHint(bool force);
    virtual void SetCanvasEnabled(bool isEnabled);
    virtual void FindCanvas();
    virtual void SetCanvasColor(ScrollDataItem* scrollDataItem) {}
    virtual void OnRevealingCompleted();
    virtual void SetRevealingMode();
    virtual void SetTool(const std::string& applianceName);
    virtual void CheckCompletion();
    virtual void OnCanvasTouched(RevealingCanvas& canvas);
    virtual void OnCanvasTouchEnded(RevealingCanvas& canvas);
    virtual void SetRevealingToolExitPath();
    virtual void EvaluateColors(RevealingCanvas& canvas);

    [[nodiscard]] RevealingSceneSetup* CustomSceneSetup() const;
    void PlayLoopSFX();
    void StopLoopSFX();
    void SelectButton(const std::string& applianceName);

    std::string m_ItemTag = DEFAULT_ITEM_TAG;
    std::vector<Ref<RevealingCanvas>> m_Canvas;
    std::string m_CurrentRevealColor;
    Ref<RevealingTool> m_RevealingTool;

private:
    AudioClipPtr m_LoopSFXStart;
    AudioClipPtr m_LoopSFXLoop;
    AudioClipPtr m_LoopSFXEnd;
    float m_PercentageConsideredColorUsed = 0.0f;
    bool m_SetBrushOnContainerSelectionOnly = false;
    std::vector<Ref<ApplianceButton>> m_ApplianceButtons;
    std::vector<Ref<InterpolationAnimation>> m_ApplianceButtonAnimations;
    float m_CompletionThreshold = 1.0f;
    Ref<RecipeItem> m_TargetItem;
    bool m_IsSFXPlaying = false;
};

/// The step in which the pan is rubbed with butter; once it is greased the recipe goes straight on.
class GreaseStepView : public RevealingStepView {
public:
    static constexpr const char* GREASE_OBJECT_TAG = "GreaseObject";

    GreaseStepView() { m_ItemTag = GREASE_OBJECT_TAG; }

    [[nodiscard]] GreaseRecipeStep* Step() const { return dynamic_cast<GreaseRecipeStep*>(GetStep()); }

protected:
    void OnStepStarted() override;
    void LoadAndPlaceButtons() override {}
    void OnItemDisplayStarted() override;
    void OnRevealingCompleted() override;
};
