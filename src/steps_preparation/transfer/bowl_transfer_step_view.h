#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_preparation/transfer/bowl_transfer_recipe_step.h"

class BowlTransferController;
class BowlTransferSceneSetup;
class ParticleEmitter;

/// The step where the child pours one bowl into another. While the source empties, the destination is drawn
/// filling up; the step ends when the step's share has gone over. Going back puts both bowls as they were.
class BowlTransferStepView : public RecipeStepView {
public:
    enum class eBowlTransferPrompts { Drag, Tilt };

    /// At or below this level of the source, the pieces that change bowls are shown falling.
    static constexpr float MINIMUM_START_POURING_RATIO = 0.9f;
    static constexpr const char* DRAG = "Drag";
    static constexpr const char* TILT = "Tilt";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] BowlTransferRecipeStep* GetStep() const;
    [[nodiscard]] BowlTransferSceneSetup* CustomSceneSetup() const;

protected:
    void OnDestroy() override;
    void OnCreate() override;
    void StartClosingSequence() override;
    void LoadStep() override;
    void OnStepStarted() override;
    void Reset() override;

    virtual void ResgisterBowlTo();
    virtual void ResgisterBowlFrom();
    virtual void HandleBowlTransferEvent(int bowlTransferEvent);
    virtual void CopyBowlContent();
    virtual void OnTransferOver();
    virtual void RetrieveBowl(const std::string& bowlType);
    virtual void UpdateBowlTo_FullRatio();

    void SetInitialRatios();
    void CreateSpecialIngredientDroppables();
    void DestroySpecialIngredientDroppables();

    Ref<UIButton> m_TransferButton;
    Ref<BowlTransferController> m_BowlTo;
    Ref<BowlTransferController> m_BowlFrom;
    float m_BowlTo_FullRatioBeforeFill = 0.0f;
    float m_BowlTo_FullRatioAfterFill = 0.0f;
    bool m_RegisterBowlToAsRecipeItem = true;
    bool m_RegisterBowlFromAsRecipeItem = true;
    std::vector<Ref<ParticleEmitter>> m_SpecialIngredientDroppables;
    bool m_DroppablesPlayed = false;
    /// The step is told to finish once, though the pour may be seen complete again when the bowl is back.
    bool m_IsTransferOver = false;
};
