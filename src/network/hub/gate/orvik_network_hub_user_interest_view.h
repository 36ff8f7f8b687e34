#pragma once

#include <cstdint>
#include <memory>

#include "input_ui/canvas/oui_view.h"
#include "network/hub/gate/tappable_hub_asset.h"

class ParticleEmitter;
class Texture;

namespace OrvikStudios::OrvikUI {
class OUIButton;
class OUIImage;
class OUIText;
} // namespace OrvikStudios::OrvikUI

namespace Orvik::OrvikNetwork::Hub {

/// The poll: asks the child whether an app to come looks fun, thanks them, and adds the answer to the telemetry of
/// the hub or the drawer. Nothing is kept on the device.
class OrvikNetworkHubUserInterestView : public OrvikStudios::OrvikUI::OUIView {
public:
    enum class eLocation : int32_t { Hub = 0, Drawer = 1 };

    /// The creative to paint, and what kind it is.
    struct PopUpAsset {
        std::shared_ptr<Texture> Image;
        std::shared_ptr<Texture> Mask;
        TappableHubAsset::eType Type = TappableHubAsset::eType::None;
    };

    static constexpr std::string_view APP_ICON_IMAGE = "APP_ICON_IMAGE";
    static constexpr std::string_view APP_MASK_IMAGE = "APP_MASK_IMAGE";
    static constexpr std::string_view LOCATION = "Location";
    static constexpr std::string_view ASSET_TYPE = "AssetType";
    static constexpr float WAIT_TIME_TO_CLOSE = 2.5f;
    static constexpr std::string_view LIKE_TEXT = "You're awesome, thanks for the feedback!";
    static constexpr std::string_view DISLIKE_TEXT = "Your feedback is much appreciated!";
    /// The thanks are said in the game's language; the English words above stand where the table lacks them.
    static constexpr std::string_view LIKE_TEXT_KEY = "HUB_POLL_LIKE";
    static constexpr std::string_view DISLIKE_TEXT_KEY = "HUB_POLL_DISLIKE";

    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;

    [[nodiscard]] Event<const PopUpAsset&>& PopupImageReceived() { return m_PopupImageReceived; }
    [[nodiscard]] eLocation Location() const { return m_Location; }

    void OnYesButtonReleased();
    void OnNoButtonReleased();
    void OnPromptClosed();
    void LogTelemetry(const std::string& response);

private:
    Routine Answer(std::string text, std::string response, bool withParticles);

    Ref<OrvikStudios::OrvikUI::OUIButton> m_YesButton;
    Ref<OrvikStudios::OrvikUI::OUIButton> m_NoButton;
    Ref<ParticleEmitter> m_ParticleSystem;
    Ref<SceneObject> m_Payoff;
    Ref<OrvikStudios::OrvikUI::OUIText> m_PayOffText;
    eLocation m_Location = eLocation::Hub;
    Event<const PopUpAsset&> m_PopupImageReceived;
};

/// One picture of the poll, shown only when the tapped creative is of its kind.
class UIUserInterestAsset : public Component {
public:
    void Describe(Fields& fields) override;

    void SetImage(const OrvikNetworkHubUserInterestView::PopUpAsset& asset);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<OrvikNetworkHubUserInterestView> m_UserInterestView;
    Ref<OrvikStudios::OrvikUI::OUIImage> m_TargetImage;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::None;
};

} // namespace Orvik::OrvikNetwork::Hub
