#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace OrvikStudios::OrvikUI {

class OUIImage;

namespace BuildInfo {

/// This build carries no branding of another label.
[[nodiscard]] constexpr bool IsOrvikGames() {
    return false;
}

} // namespace BuildInfo

/// A branding image. In this build it leaves the image as its scene draws it.
class OrvikGamesImage : public Component {
public:
    /// Shows the texture on the image when there is one.
    static void SetTexture(OUIImage* image, const std::shared_ptr<Texture>& texture);

    void Describe(Fields& fields) override;

private:
    Ref<OUIImage> m_Image;
    std::shared_ptr<Texture> m_Texture;
};

} // namespace OrvikStudios::OrvikUI
