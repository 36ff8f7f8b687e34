/*
 * Samples a gradient into one row of colours, repeats the row for the texture's height and writes
 * the result into the texture's pixels. GetTexture runs this chain on each call that has a
 * gradient, and keeps the texture object for the next call.
 */
#include "core/colors/color_ramp_resource.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

#include <algorithm>

std::vector<Color> ColorRampResource::RasterizeGradient(const Gradient& gradient, int width) {
    std::vector<Color> row;
    for (int x = 0; x < width; ++x) {
        // A width of 4 samples at 0, 0.25, 0.5 and 0.75, so the gradient's end at 1 is not
        // reached. Without the casts, integer division would make every position 0.
        row.push_back(gradient.Evaluate(static_cast<float>(x) / static_cast<float>(width)));
    }
    return row;
}

std::vector<Color> ColorRampResource::ExtrudeColors(const std::vector<Color>& colors, int height) {
    std::vector<Color> rows;
    for (int y = 0; y < height; ++y) {
        rows.insert(rows.end(), colors.begin(), colors.end());
    }
    return rows;
}

void ColorRampResource::GradientToTexture(const Gradient& gradient, Texture& texture) {
    const std::vector<Color> colors = ExtrudeColors(RasterizeGradient(gradient, texture.Width()), texture.Height());
    // The colours come row after row, width times height of them, and the pixels must have room
    // for as many.
    std::ranges::transform(colors, texture.EditPixels().Pixels().begin(), &Color32::From);
}

void ColorRampResource::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_Gradient", m_Gradient);
    fields.Add("m_TextureWidth", m_TextureWidth);
    fields.Add("m_TextureHeight", m_TextureHeight);
}

std::shared_ptr<Texture> ColorRampResource::GetTexture() {
    if (!m_Gradient) {
        return nullptr;
    }
    // The setters only store the size, so a change is noticed here. It makes a new texture object,
    // and holders of the former one keep that.
    if (!m_Texture || m_Texture->Width() != m_TextureWidth || m_Texture->Height() != m_TextureHeight) {
        m_Texture = std::make_shared<Texture>(Image(m_TextureWidth, m_TextureHeight));
    }
    // Drawn even when the texture is reused, because SetGradient leaves no mark that the gradient
    // has changed.
    GradientToTexture(*m_Gradient, *m_Texture);
    return m_Texture;
}
