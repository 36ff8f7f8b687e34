#pragma once

#include "recipe_engine/recipes/recipe_step_listener.h"

/// Speaks for the ice processor: how to work the blender that is ready, and praise once the ice is crushed. After the
/// narrator falls silent it waits a little longer, longer still after a failed blend.
class FoodProcessingStepListener : public RecipeStepListener {
public:
    static constexpr const char* PULSE_KEY = "PULSE";
    static constexpr const char* ROTATE_KEY = "ROTATE";
    static constexpr const char* BLENDER_SUCCESS_KEY = "BLENDER_SUCCESS";
    static constexpr const char* PLAY_WARNING_VO_KEY = "PlayWarningVO";
    static constexpr float WARNING_DELAY = 2.0f;
    static constexpr float WARNING_DELAY_AFTER_FAILURE = 3.0f;

    void Describe(Fields& fields) override;
    void OnRecipeStepEvent(View& stepView, RecipeStep& recipeStep, std::string_view eventName,
                           const Boxed& parameter) override;

    void PrepareToPlayWarningVO();
    void PlayWarningVO();

    [[nodiscard]] bool HasFailedBlend() const { return m_OnReset; }
    [[nodiscard]] bool IsWaitingForNarrator() const { return m_IsSubscribed; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SubscribeToNarrator();
    void UnsubscribeFromNarrator();

    bool m_OnReset = false;
    bool m_IsSubscribed = false;
    int m_WarningCallId = 0;
};
