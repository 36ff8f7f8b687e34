#pragma once

#include "engine/assets/asset.h"
#include "engine/render/gradient.h"

#include <optional>
#include <vector>

class Texture;

/// A gradient drawn into a texture, from left to right.
class ColorRampResource : public Asset {
public:
    static std::vector<Color> RasterizeGradient(const Gradient& gradient, int width);
    /// The row, `height` times over.
    static std::vector<Color> ExtrudeColors(const std::vector<Color>& colors, int height);
    static void GradientToTexture(const Gradient& gradient, Texture& texture);

    void Describe(Fields& fields) override;

    const std::optional<Gradient>& GetGradient() const { return m_Gradient; }
    void SetGradient(std::optional<Gradient> gradient) { m_Gradient = std::move(gradient); }
    int Width() const { return m_TextureWidth; }
    void SetWidth(int width) { m_TextureWidth = width; }
    int Height() const { return m_TextureHeight; }
    void SetHeight(int height) { m_TextureHeight = height; }

    /// Draws it anew, into the same texture while the size stays. Null without a gradient.
    std::shared_ptr<Texture> GetTexture();

private:
    std::optional<Gradient> m_Gradient;
    int m_TextureWidth = 256;
    int m_TextureHeight = 1;
    std::shared_ptr<Texture> m_Texture;
};
