#pragma once

#include "activities_creative/coloring/coloring_step_view.h"
#include "recipe_engine/step_flows/step_listener.h"

class HairCustomizationComponent;

/// The hair salon's second step: the streaks of the new hairstyle are coloured until they fill.
class HairColoringStepView : public ColoringStepView {
public:
    [[nodiscard]] HairCustomizationComponent* CharacterComponent() const { return m_CharacterComponent; }

    void OnNotify(ISubject& sender, const Boxed& args) override;

protected:
    /// The streaks belong to the running child's hair: "Hair" becomes "KirsaHair", as in the styling.
    void LoadStep() override;
    void OnViewOpened() override;
    void OnPastilleSelected(ItemContainer& itemContainer) override;

    virtual void RegisterStreakCanvas();

private:
    void ChooseStreakColor(const Color& color);

    Ref<HairCustomizationComponent> m_CharacterComponent;
};

/// The hair colouring speaks only its step's own lines.
class HairColoringStepListener : public StepListener {};
