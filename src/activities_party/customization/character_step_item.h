#pragma once

#include "persistence/records/object_data.h"
#include "recipe_engine/items/step_item.h"

class CharacterCustomizationComponent;
class CharacterCustomizer;
class ClipPlayer;

/// The child in the hair salon or the dressing room. It arrives in its saved outfit, and saves what was changed.
class CharacterStepItem : public StepItem, public IObjectDataContainer {
public:
    static constexpr std::string_view IDLE_ANIMATION_NAME = "Idle";
    static constexpr std::string_view CHEERFUL_ANIMATION_NAME = "FacialReaction";
    static constexpr std::string_view VERY_CHEERFUL_ANIMATION_NAME = "SuperHappy";

    /// Merges into the saved outfit, so that one activity keeps what the other made.
    void Save() override;
    void Load() override;

    /// Passes over a clip that the puppet lacks or is already playing.
    virtual void PlayAnimation(std::string_view name);
    virtual void PlayIdleAnimation();
    virtual void PlayCheerfulAnimation();
    virtual void PlayVeryCheerfulAnimation();
    /// Tells each component the theme that is saved for it.
    virtual void SetComponentsTheme();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    /// The first component of each ID, where that is a customization component.
    [[nodiscard]] std::vector<CharacterCustomizationComponent*> CustomizationComponents() const;
    [[nodiscard]] bool HasClip(std::string_view name) const;
    void PlayThenIdle(std::string_view name);

    Ref<CharacterCustomizer> m_CharacterCustomizer;
    Ref<ClipPlayer> m_Animation;
    /// Where the running child's own puppet lies, by entity id; empty when the template holds the puppet itself.
    std::string m_PuppetTemplateFolder;
};
