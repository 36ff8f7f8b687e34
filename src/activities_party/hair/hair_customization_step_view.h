#pragma once

#include "core/timing/timer.h"
#include "recipe_engine/step_flows/step_view.h"

class ClipPlayer;
class HairCustomizationComponent;
class HairCustomizationStep;
class HairTool;
class ParticleEmitter;
class TouchableObject;

/// The hair salon's styling: a hairstyle chosen in the tray brings its tool, and the tool worked on the hair for a
/// while turns the hair into that style. The new style counts as the step's added item.
class HairCustomizationStepView : public StepView {
public:
    static constexpr const char* EVENT_HAIR_TOOL_SELECTED = "HAIR_TOOL_SELECTED";
    static constexpr const char* EVENT_HAIR_TRANSFORMED = "HAIR_TRANSFORMED";
    static constexpr std::string_view HAIR_TRANSFORMATION_ANIM_NAME = "Anim";
    static constexpr const char* HAIR_TOOLS_FOLDER = "GameItems/HairTools/";
    static constexpr const char* HAIR_COMPONENT_ID = "Hair";

    /// Null while the view has no step.
    [[nodiscard]] HairCustomizationStep* GetStep() const;
    [[nodiscard]] HairTool* GetHairTool() const { return m_HairTool; }
    [[nodiscard]] HairCustomizationComponent* CharacterComponent() const { return m_CharacterComponent; }
    [[nodiscard]] const std::string& CurrentHairstyle() const { return m_CurrentHairstyle; }
    [[nodiscard]] bool IsSwapped() const { return m_IsSwapped; }

    void OnNotify(ISubject& sender, const Boxed& args) override;
    void OnViewLoaded(const TablePtr& parameters) override;

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnCreate() override;
    void OnViewOpened() override;
    void OnUpdate() override;
    void LoadStep() override;
    void OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) override;

    virtual void InitHairTrayIcon();
    virtual void OnTouchBegan(HairTool& tool);
    virtual void DestroyCurrentTool();
    virtual void SwapHair();
    virtual void HighlightItemInTray();
    virtual void PlayHairTransitionAnimation();
    virtual void StopHairTransitionAnimation();
    virtual void SetHairAnimationSpeed();
    virtual void InitHairAnimation();

    void InitTray() { InitHairTrayIcon(); }
    void LoadHairTool(const std::string& itemId);
    void PositionHairTool(Vector3 point);

    float m_TimeToChangeHair = 1.5f;
    Ref<SceneObject> m_HairSelectionToolAnchor;
    Ref<ParticleEmitter> m_HairSparkles;
    Ref<SceneObject> m_CharacterAnchor;
    std::vector<Ref<ClipPlayer>> m_HairAnimations;
    /// The hair's touch area, which tells the view where the finger works.
    Ref<TouchableObject> m_HairTouchArea;

private:
    /// Re-arms the swap as a tap on a hairstyle does.
    void ArmHairstyle(const std::string& itemId);
    void StopSparkles();

    Ref<HairTool> m_HairTool;
    Ref<HairCustomizationComponent> m_CharacterComponent;
    std::string m_CurrentHairstyle;
    bool m_IsSwapped = false;
    bool m_IsChanging = false;
    std::unique_ptr<Timer> m_SwapTimer;
};
