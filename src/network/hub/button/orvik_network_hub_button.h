#pragma once

#include <memory>
#include <string>

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "network/hub/button/orvik_network_hub_button_configuration.h"
#include "network/hub/button/orvik_network_hub_button_service.h"

class Collider;
class Material;
class Renderer;
class Texture;
class UIButton;

namespace Orvik::OrvikNetwork::Hub::Button {

class OrvikNetworkHubButtonUIEffect;
class OrvikNetworkHubButtonUIPanel;

/// The button on screen: one app icon at a time, slid in and out by its panel, the icon swapped at the moment its
/// effect chooses. The icon position outlives the button, and is saved for a resume cycle.
class OrvikNetworkHubButton : public Component {
public:
    static constexpr std::string_view APP_POSITION_SAVE_KEY = "OrvikNetworkHubButtonAppPosition";
    static constexpr std::string_view BUTTON_SERVED_EVENT = "OrvikNetworkHubButton.ButtonServed";
    static constexpr int BASE_RESOLUTION = 128;
    static constexpr float BASE_SCREEN_DENSITY = 132.0f;

    void Describe(Fields& fields) override;

    void InitializeButton(const OrvikNetworkHubButtonConfig::LocationEntry& entry, const std::string& location);
    void ShowButton();
    void Hide();
    void HideImmediately();
    void CleanUp();

    void SetCurrentStatus(eOrvikNetworkHubButtonStatus status);
    [[nodiscard]] eOrvikNetworkHubButtonStatus CurrentStatus() const {
        return m_OrvikNetworkHubButtonService.CurrentStatus();
    }
    [[nodiscard]] OrvikNetworkHubButtonService& Service() { return m_OrvikNetworkHubButtonService; }
    /// Empty when the position is outside the app list.
    [[nodiscard]] std::string GetCurrentImage() const;

    [[nodiscard]] bool IsVisible() const { return m_IsVisible; }
    /// Also switches whether the tap button takes touches.
    void SetIsVisible(bool isVisible);
    [[nodiscard]] const std::string& LocationName() const { return m_LocationName; }
    [[nodiscard]] UIButton* Button() const { return m_Button.Get(); }
    [[nodiscard]] Collider* ButtonCollider() const { return m_ButtonCollider.Get(); }
    /// The sliding panel, `OrvikNetworkHubButtonUIPanel`.
    [[nodiscard]] Button::OrvikNetworkHubButtonUIPanel* ButtonPanel() const {
        return m_OrvikNetworkHubButtonUIPanel.Get();
    }
    [[nodiscard]] bool IsAnimating() const { return m_IsAnimating; }

    static Vector3 GetButtonResolution();
    static int ScreenScale();
    static int CurrentImageIndex();
    static void SetCurrentImageIndex(int index);
    /// Puts the icon, its mask and its outline on the material; an absent mask or outline leaves its value.
    static void ApplyTextures(Material* material, const std::shared_ptr<Texture>& texture,
                              const std::shared_ptr<Texture>& mask, const std::shared_ptr<Texture>& outline);

protected:
    void OnDestroy() override;

private:
    void StartAnimation();
    void Show();
    void SetNextImageIndex();
    [[nodiscard]] bool HasTexture(int index) const;
    void LoadCycleSettings();
    void SaveCycleSettings();
    void RestartFlip();
    Routine FlipImage();
    Routine Wait(float seconds);

    OrvikNetworkHubButtonService m_OrvikNetworkHubButtonService;
    Ref<UIButton> m_Button;
    Ref<Collider> m_ButtonCollider;
    Ref<Button::OrvikNetworkHubButtonUIPanel> m_OrvikNetworkHubButtonUIPanel;
    Ref<OrvikNetworkHubButtonUIEffect> m_OrvikNetworkHubButtonUIEffect;
    std::string m_LocationName;
    Ref<Renderer> m_ButtonRenderer;
    bool m_IsVisible = true;
    bool m_IsAnimating = false;
    bool m_InitialWaitDone = false;
    OrvikNetworkHubButtonConfig::LocationEntry m_LocationEntry = OrvikNetworkHubButtonConfig::LocationEntry::Empty;
    Configurations::OrvikNetworkHubCycle::eType m_CycleType = Configurations::OrvikNetworkHubCycle::eType::NoCycle;
};

} // namespace Orvik::OrvikNetwork::Hub::Button
