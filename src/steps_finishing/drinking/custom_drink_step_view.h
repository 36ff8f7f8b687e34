#pragma once

#include "steps_finishing/drinking/drink_step_view.h"

class CustomSlushBowl;

/// Drinks a slush saved on the map: the glass of the record named by "ENTITY_KEY" is rebuilt with its bands, foam and
/// straw; the reset button fills it again, and Next marks the saved slush empty.
class CustomDrinkStepView : public DrinkStepView {
public:
    static constexpr const char* INACTIVITY_PROMPT_KEY = "INACTIVITY";
    static constexpr const char* COMPLETE_VO_KEY = "COMPLETE";
    static constexpr const char* ENTITY_KEY = "ENTITY_KEY";
    static constexpr const char* GLASS_FOLDER = "Bowl";

    void Describe(Fields& fields) override;

    [[nodiscard]] CustomSlushBowl* SlushGlass() const;
    [[nodiscard]] const std::string& EntityId() const { return m_EntityId; }

protected:
    void LoadStep() override;
    void ResetDrink() override;
    void RegisterRecipeItemWithSceneSetup() override;
    void OnStepStarted() override;
    void OnStepFinish() override;

    void SetGlass(const std::string& entityId);

private:
    void RestoreSavedSlush();

    std::shared_ptr<Texture> m_SlushTexture;
    std::string m_EntityId;
};
