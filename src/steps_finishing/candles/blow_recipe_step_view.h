#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_finishing/candles/blow_recipe_step.h"
#include "steps_finishing/eating/eat_step_view.h"

class BlowController;
class Cake;

/// Where the cake stands, and where the microphone slides in.
class BlowSceneSetup : public EatSceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* MicrophoneAnchor() const { return m_MicrophoneAnchor; }

private:
    Ref<Transform> m_MicrophoneAnchor;
};

/// The step that shows a cake saved on the map with its lit candles; once they are out the recipe goes straight on.
/// The cake is rebuilt from the record named by the step parameter "ENTITY_KEY".
class BlowRecipeStepView : public RecipeStepView {
public:
    static constexpr const char* EVENT_BLOW_INACTIVITY = "BLOW_INACTIVITY";
    static constexpr const char* EVENT_BLOW_COMPLETE = "BLOW_COMPLETE";
    static constexpr const char* ENTITY_KEY = "ENTITY_KEY";
    static constexpr const char* CAKE_KEY = "Cake";
    static constexpr const char* CAKES_PATH = "Prefabs/GameScene/Dessert/Cakes/";
    static constexpr const char* CAKE_LAYER = "Default";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] BlowRecipeStep* Step() const { return dynamic_cast<BlowRecipeStep*>(GetStep()); }
    [[nodiscard]] Cake* RecipeItem() const { return m_RecipeItem; }
    [[nodiscard]] BlowController* Controller() const { return m_BlowController; }
    [[nodiscard]] bool IsBlowComplete() const { return m_BlowComplete; }

protected:
    void OnUpdate() override;
    void LoadStep() override;
    /// The base start, whose intro waits for the microphone.
    void PlayIntroVOs() override;

    virtual void RegisterRecipeItemWithSceneSetup();

    void SetLayer();
    void InitMicrophone();
    void LoadCake(const std::string& entityId);
    [[nodiscard]] BlowSceneSetup* CustomSceneSetup() const;

private:
    void ReplaceCake(const std::string& cakeType, const std::string& entityId);

    Ref<Cake> m_RecipeItem;
    Ref<BlowController> m_BlowController;
    bool m_BlowComplete = false;
    bool m_PlayedIntroVOs = false;
};
