#pragma once

#include "network/ui/ui_icon.h"

/// An app's logo in the place of its icon; a tap reports the app as an icon's does.
class UILogo : public UIIcon {
public:
    using UIIcon::SetupIcon;

    virtual void SetupIcon(std::shared_ptr<Texture> iconTexture, std::shared_ptr<Texture> logoTexture,
                           const std::string& storeKey, const std::string& appname, const std::string& assetName);
    void SetupIcon() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Texture> m_LogoTexture;
};
