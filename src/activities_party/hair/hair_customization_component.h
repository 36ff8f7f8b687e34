#pragma once

#include "activities_party/customization/character_customization_component.h"

class HairColoringCanvas;
class ColoringCanvasHint;
class Shader;
class Texture;

/// The child's hair in the salon: the hairstyle it switches, and the streaks of the new style, which become small
/// canvases to colour. Once they are painted far enough they fill with the colour, and observers hear COLOR_COMPLETED.
class HairCustomizationComponent : public CharacterCustomizationComponent {
public:
    enum class eHairStreaksActions { COLOR_COMPLETED };

    static constexpr const char* HAIR_COLOR_RAMP_PATH = "Textures/Characters/HairColorRamp/";
    static constexpr const char* DEFAULT_COLOR_RAMP_NAME = "Orvik Studios/Color Ramp";
    static constexpr const char* STREAK_CANVAS_TEMPLATE_PATH = "Prefabs/GameScene/HairStreakCanvas/Canvas";
    static constexpr float COLORING_COMPLETING_RATIO = 0.7f;

    /// "Hair" names the running child's hair: "KirsaHair".
    [[nodiscard]] const std::string& ID() const override;
    void Init() override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void ActivateCanvas() override;
    void DisableCanvas() override;

    virtual void InitHair();
    virtual void InitHairColorRamp();
    virtual void InitStreaks();
    virtual void SetStreakColor(const Color& color);
    virtual void UpdatePourcentage();
    virtual void CompleteTheColoring();

    [[nodiscard]] const std::vector<Ref<HairColoringCanvas>>& AllCanvas() const { return m_AllHairColoringCanvas; }
    [[nodiscard]] const Color& StreaksColor() const { return m_StreaksColor; }
    /// Empty until a colour was given, so that nothing is saved for a visit that never reached the streaks.
    [[nodiscard]] std::string CurrentStreaksColor() const;
    [[nodiscard]] float Percentage() const { return m_Percentage; }
    [[nodiscard]] const std::shared_ptr<Shader>& HairShader() const { return m_HairShader; }
    [[nodiscard]] const std::shared_ptr<Texture>& HairRampTexture() const { return m_HairRampTexture; }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    void ForgetStreaks();

    std::vector<Ref<HairColoringCanvas>> m_AllHairColoringCanvas;
    std::vector<Ref<ColoringCanvasHint>> m_AllHairColoringHints;
    Color m_StreaksColor = Color::WHITE;
    bool m_IsStreaksColorSet = false;
    std::shared_ptr<Shader> m_HairShader;
    std::shared_ptr<Texture> m_HairRampTexture;
    float m_Percentage = 0.0f;
    mutable std::string m_RunningID;
};
