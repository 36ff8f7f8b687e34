#pragma once

#include <memory>

#include "engine/math/vectors.h"

class Texture;

namespace Orvik::OrvikNetwork::Hub::Button::Textures {

/// Turns one texture into another; the source stays as it was.
class ITexture2DProcessor {
public:
    virtual ~ITexture2DProcessor() = default;

    virtual std::shared_ptr<Texture> Process(const std::shared_ptr<Texture>& texture) = 0;
};

/// Resamples an icon to the size the button shows it at: each pixel is half the nearest source pixel and half a
/// Catmull-Rom cubic built from four bilinear samples, which keeps small icons sharp without ringing.
class BicubicTexture2DProcessor : public ITexture2DProcessor {
public:
    /// A size below one pixel gives an empty texture.
    static std::shared_ptr<Texture> SampleBicubic(const std::shared_ptr<Texture>& texture, Vector2 size);

    std::shared_ptr<Texture> Process(const std::shared_ptr<Texture>& texture) override;

    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }

private:
    Vector2 m_Size{0.0f, 0.0f};
};

} // namespace Orvik::OrvikNetwork::Hub::Button::Textures

namespace Orvik::CrossPromo::Textures {

// The drawer resamples its icons the same way as the hub button.
using OrvikNetwork::Hub::Button::Textures::BicubicTexture2DProcessor;
using OrvikNetwork::Hub::Button::Textures::ITexture2DProcessor;

} // namespace Orvik::CrossPromo::Textures
