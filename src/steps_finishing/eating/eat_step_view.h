#pragma once

#include "engine/math/color.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "steps_finishing/eating/eat_recipe_step.h"

class Texture;

namespace OrvikStudios::Drawing {
class CanvasEvaluation;
class EatingCanvas;
} // namespace OrvikStudios::Drawing

/// Where and how large the eatable item is shown.
class EatSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* DessertAnchor() const { return m_DessertAnchor; }

private:
    Ref<Transform> m_DessertAnchor;
};

/// The step in which the child eats the dessert by tapping it. The food parts are photographed onto a canvas that
/// every tap bites away, with crumbs and a munch; the rest of the item fades out first. Once it is all eaten a reset
/// button brings it back whole. Next shows from the first bite on.
class EatStepView : public RecipeStepView {
public:
    static constexpr float FADE_OUT_TIME = 0.5f;
    static constexpr const char* EATABLE_LAYER = "Eatable";
    static constexpr const char* FACE_LAYER = "Face";
    static constexpr float WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON = 1.0f;
    static constexpr const char* ITEM_TAG = "EatableObject";
    static constexpr const char* SOURCE_TEXTURE_PROPERTY = "_SrcTex";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] EatRecipeStep* Step() const { return dynamic_cast<EatRecipeStep*>(GetStep()); }
    [[nodiscard]] OrvikStudios::Drawing::EatingCanvas* Canvas() const { return m_Canvas; }
    [[nodiscard]] RecipeItem* EatableItem() const { return m_RecipeItem; }
    [[nodiscard]] SceneObject* EatableParent() const { return m_EatableParent; }
    [[nodiscard]] const std::shared_ptr<Texture>& EatableTexture() const { return m_EatableTexture; }
    [[nodiscard]] UIButton* ResetButton() const { return m_ResetButton; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void LoadStep() override;
    void OnStepChanged() override;
    void OnStepStarted() override;
    void OnPreviousStep() override;
    void Reset() override;
    void StartOpeningSequence() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void OnDisplayCompleted() override;

    virtual void SetNonEatableAlpha(float alpha);
    virtual Routine Initialize();
    virtual void OnEatingCompleted();
    virtual void ResetCanvas(bool generateCheckpoints);
    [[nodiscard]] virtual float GetNearestRendererPositionFromCamera() const;
    virtual void OnFadeOutCompleted();
    virtual void ShowResetButton();
    virtual void HideResetButton();
    virtual void RegisterRecipeItemWithSceneSetup();

    [[nodiscard]] EatSceneSetup* CustomSceneSetup() const;
    /// Shows the step's item at the scene's dessert anchor, from the left, when both are there.
    void ShowItemAtDessertAnchor(bool shouldMove);
    void SetCrumbColors(std::vector<Color> colors);
    void ShowNextButtonOnce();

    Ref<OrvikStudios::Drawing::EatingCanvas> m_Canvas;
    Ref<UIButton> m_ResetButton;
    Ref<SceneObject> m_EatHint;
    Ref<RecipeItem> m_RecipeItem;
    Ref<SceneObject> m_EatableParent;
    bool m_ShouldInitialize = false;
    std::shared_ptr<Texture> m_EatableTexture;
    Ref<OrvikStudios::Drawing::CanvasEvaluation> m_CanvasEvaluation;
    float m_FadeOutTimer = 0.0f;
    float m_ResetTimer = 0.0f;

private:
    void ShowCanvasRenderer(bool isShown);
};
