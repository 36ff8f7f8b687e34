#pragma once

#include "input_ui/scene_ui/ui_button.h"

class ClipPlayer;
class Texture;

/// A round button of the appliance menu: the appliance's icon, kept inside its frame by a world-space mask.
class ApplianceButton : public UIButton {
public:
    static constexpr const char* DEFAULT_MASK_SHADER_NAME = "Orvik Studios/World Space Mask";
    /// The icons of appliances of every shape show whole in the same round window: the diagonal of each one's box
    /// spans the window, whose rounded-off corners are the art's own.
    static constexpr float ICON_SIZE = 100.0f;

    virtual void Init(const std::string& applianceType);
    virtual void SetSelected(bool selected);
    virtual void SetMask();
    /// Tells its observers, without telemetry or callbacks.
    void OnButtonFire() override;

    [[nodiscard]] const std::string& ApplianceName() const { return m_ApplianceName; }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void FitIcon();

    std::string m_ApplianceName;
    Ref<OrvikSprite> m_ApplianceIcon;
    Ref<ClipPlayer> m_RotationAnimation;
    std::shared_ptr<Texture> m_MaskTexture;
    Ref<Transform> m_MaskAnchor;
    std::string m_MaskName = DEFAULT_MASK_SHADER_NAME;
};

/// A menu button that also plays a little scene of its appliance at work, again and again.
class ApplianceButtonEnhanced : public ApplianceButton {
public:
    static constexpr float DELAY_BETWEEN_ANIMATION = 1.1f;
    static constexpr const char* MINI_ICONS_SUFFIX = "_MiniIcons";
    static constexpr const char* ANIMATION_PREFIX = "ApplianceAnimation_";

    void Init(const std::string& applianceType) override;
    void SetMask() override;

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    Ref<Transform> m_AnimationsContainer;
    Ref<ClipPlayer> m_Animation;
    Ref<OrvikSprite> m_MiniIcons;
    float m_DelayBetweenAnimation = DELAY_BETWEEN_ANIMATION;
    bool m_LoadApplianceAnimation = true;
};

/// Inside a step: shows the appliance that comes next, and is tapped to swap to it.
class ApplianceToolSelectionButton : public UIButton {
public:
    virtual void SetVisual(const std::string& name);
    void HideAllVisuals();
    [[nodiscard]] const std::string& ApplianceName() const { return m_ApplianceName; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::string m_ApplianceName;
    std::vector<Ref<SceneObject>> m_ButtonVisuals;
};
