/*
 * Resizes a texture on the CPU into a newly made image. For each output pixel, Axis yields two
 * weights and two sample positions per direction; SampleBicubic combines them into four filtered
 * reads and mixes the sum with the nearest source pixel. Results are cut to bytes, not rounded.
 * Process only supplies the stored size.
 */
#include "network/hub/button/textures/bicubic_texture2d_processor.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/texture.h"

namespace Orvik::OrvikNetwork::Hub::Button::Textures {
namespace {

// The cubic's part in the mix: 0 would give the nearest pixel alone, 1 the cubic alone.
constexpr float CUBIC_SHARE = 0.5f;

/// The per-axis weights and offsets of the four-tap cubic: the bilinear filter does the rest.
struct CubicAxis {
    float s0 = 1.0f;
    float s1 = 0.0f;
    float t0 = 0.0f;
    float t1 = 0.0f;
};

CubicAxis Axis(float position, float texel) {
    const float center = std::floor(position - 0.5f) + 0.5f;
    const float f = position - center;
    const float f2 = f * f;
    const float f3 = f * f2;
    const float w0 = f2 - 0.5f * (f3 + f);
    const float w1 = 1.5f * f3 - 2.5f * f2 + 1.0f;
    const float w3 = 0.5f * (f3 - f2);
    // Taken as the remainder so that the four weights add up to one and a flat colour keeps its
    // value.
    const float w2 = 1.0f - w0 - w1 - w3;
    CubicAxis axis;
    axis.s0 = w0 + w1;
    axis.s1 = w2 + w3;
    // f is at least 0 and below 1, where s0 stays above 0, so only s1 needs the zero test.
    axis.t0 = (center - 1.0f + w1 / axis.s0) * texel;
    // With no fraction the second pair weighs nothing; the first alone gives the pixel.
    axis.t1 = axis.s1 == 0.0f ? axis.t0 : (center + 1.0f + w3 / axis.s1) * texel;
    return axis;
}

uint8_t TruncatedByte(float channel) {
    // The negative cubic weights can push a channel outside 0 to 1, so it is clamped before the
    // cast. The cast drops the fraction: 254.7 becomes 254.
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
}

Color32 Truncated(const Color& color) {
    return {TruncatedByte(color.r), TruncatedByte(color.g), TruncatedByte(color.b), TruncatedByte(color.a)};
}

} // namespace

std::shared_ptr<Texture> BicubicTexture2DProcessor::Process(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        throw std::invalid_argument("texture");
    }
    // The size starts at zero, so without SetSize first the result is an empty texture.
    return SampleBicubic(texture, m_Size);
}

std::shared_ptr<Texture> BicubicTexture2DProcessor::SampleBicubic(const std::shared_ptr<Texture>& texture,
                                                                  Vector2 size) {
    if (!texture) {
        throw std::invalid_argument("texture");
    }
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    if (width < 1 || height < 1) {
        return std::make_shared<Texture>(Image());
    }
    const Image& source = texture->Pixels();
    const int sourceWidth = source.Width();
    const int sourceHeight = source.Height();
    const bool repeats = texture->Repeats();
    Image output(width, height);
    const std::span<const Color32> sourcePixels = source.Pixels();
    const std::span<Color32> outputPixels = output.Pixels();
    // One over the output size, since positions count output pixels; the products are source
    // coordinates whatever the source's size.
    const Vector2 texel(1.0f / size.x, 1.0f / size.y);
    for (int y = 0; y < height; ++y) {
        const float py = static_cast<float>(y) / static_cast<float>(height) * size.y;
        const CubicAxis ay = Axis(py, texel.y);
        // Maps to the source row by proportion, fraction dropped: with 4 output rows and 10 source
        // rows, y = 3 gives 7.5, so row 7.
        const int row = static_cast<int>(static_cast<float>(y) / static_cast<float>(height) * sourceHeight);
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) / static_cast<float>(width) * size.x;
            const CubicAxis ax = Axis(px, texel.x);
            const int column = static_cast<int>(static_cast<float>(x) / static_cast<float>(width) * sourceWidth);
            // An empty source has no pixel to index, so transparent black stands in.
            const Color n = sourcePixels.empty()
                                ? Color{0, 0, 0, 0}
                                : sourcePixels[static_cast<size_t>(row) * sourceWidth + column].ToColor();
            const Color nearest =
                Truncated(n * ax.s0 * ay.s0 + n * ax.s1 * ay.s0 + n * ax.s0 * ay.s1 + n * ax.s1 * ay.s1).ToColor();
            // Near the borders a coordinate can fall outside the image (position 0 gives t0 =
            // -0.375 texels), so the texture's repeat setting matters here.
            const Color cubic = source.Sample(ax.t0, ay.t0, repeats) * ax.s0 * ay.s0 +
                                source.Sample(ax.t1, ay.t0, repeats) * ax.s1 * ay.s0 +
                                source.Sample(ax.t0, ay.t1, repeats) * ax.s0 * ay.s1 +
                                source.Sample(ax.t1, ay.t1, repeats) * ax.s1 * ay.s1;
            outputPixels[static_cast<size_t>(y) * width + x] = Truncated(nearest + (cubic - nearest) * CUBIC_SHARE);
        }
    }
    auto result = std::make_shared<Texture>(std::move(output));
    result->SetMipmapped(false);
    return result;
}

} // namespace Orvik::OrvikNetwork::Hub::Button::Textures
