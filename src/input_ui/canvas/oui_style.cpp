/*
 * Holds the colours of a style, derives whole colour sets from a few of them, and builds the
 * grayscale material from the result. The two scheme methods only write fields; the material
 * copies the grayscale colours when the asset is loaded or enabled, and is let go when it is
 * disabled. Apart from that, stored pairs of platform and style mask are turned into a map after
 * loading, with repeated keys moved aside.
 */
#include "input_ui/canvas/oui_style.h"

#include "core/colors/color_extensions.h"
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include <stdexcept>

namespace OrvikStudios::OrvikUI {

void GrayscaleColorBlock::Describe(Fields& fields) {
    fields.Add("m_BaseColor", m_BaseColor);
    fields.Add("m_HighlightColor", m_HighlightColor);
    fields.Add("m_OutlineColor", m_OutlineColor);
}

// Masks are bit sets: Background and Text together are 1 | 4 = 5 and pass both tests, while
// SoundEffects alone (2) passes neither. Default has its low 31 bits set, so it passes both.
bool OUIStyleResource::ShouldStyleBackground(eStyleMask mask) {
    return (static_cast<int>(mask) & static_cast<int>(eStyleMask::Background)) != 0;
}

bool OUIStyleResource::ShouldStyleText(eStyleMask mask) {
    return (static_cast<int>(mask) & static_cast<int>(eStyleMask::Text)) != 0;
}

ColorBlock OUIStyleResource::ZeroColors() {
    return {Color::CLEAR, Color::CLEAR, Color::CLEAR, Color::CLEAR, 0.0f, 0.0f};
}

void OUIStyleResource::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_PrimaryColor", m_PrimaryColor);
    fields.Add("m_NeutralColor", m_NeutralColor);
    fields.Add("m_DisabledColor", m_DisabledColor);
    fields.Add("m_TextColor", m_TextColor);
    fields.Add("m_DarkeningFactor", m_DarkeningFactor);
    fields.Add("m_BackgroundColor", m_BackgroundColor);
    fields.Add("m_ButtonColors", m_ButtonColors);
    fields.Add("m_ButtonTextColors", m_ButtonTextColors);
    fields.Add("m_ToggleButtonColors", m_ToggleButtonColors);
    fields.Add("m_ToggleButtonTextColors", m_ToggleButtonTextColors);
    fields.Add("m_ToggleSwitchColors", m_ToggleSwitchColors);
    fields.Add("m_ToggleSwitchActiveColor", m_ToggleSwitchActiveColor);
    fields.Add("m_ToggleSwitchInactiveColor", m_ToggleSwitchInactiveColor);
    fields.Add("m_GrayscaleColors", m_GrayscaleColors);
    fields.Add("m_GrayscaleShader", m_GrayscaleShader);
}

void OUIStyleResource::SetColor(Material* material, std::string_view propertyName, const Color& color) {
    if (material && material->HasProperty(propertyName)) {
        material->SetColor(propertyName, color);
    }
}

void OUIStyleResource::OnAfterLoad() {
    CreateMaterials();
}

void OUIStyleResource::OnEnable() {
    CreateMaterials();
}

void OUIStyleResource::OnDisable() {
    m_GrayscaleMaterial = nullptr;
}

// Runs after loading and again on enabling, so it starts from nothing each time. Clearing first
// also means that a style whose shader has been taken away does not keep a material built from the
// old one.
void OUIStyleResource::CreateMaterials() {
    m_GrayscaleMaterial = nullptr;
    if (!m_GrayscaleShader) {
        return;
    }
    auto material = std::make_shared<Material>(m_GrayscaleShader);
    material->SetName(std::string(MaterialNames::GRAYSCALE));
    material->SetKeyword(ShaderKeywords::USE_GRAYSCALE_COLORING, true);
    material->SetKeyword(ShaderKeywords::USE_CANVAS_UI, true);
    material->SetKeyword(ShaderKeywords::USE_VERTEX_COLORS, true);
    // The colours are copied into the material here; later changes to m_GrayscaleColors show only
    // after this method has run again.
    SetColor(material.get(), PropertyNames::GRAYSCALE_BASE_COLOR, m_GrayscaleColors.m_BaseColor.ToColor());
    SetColor(material.get(), PropertyNames::GRAYSCALE_HIGHLIGHT_COLOR, m_GrayscaleColors.m_HighlightColor.ToColor());
    SetColor(material.get(), PropertyNames::GRAYSCALE_OUTLINE_COLOR, m_GrayscaleColors.m_OutlineColor.ToColor());
    m_GrayscaleMaterial = std::move(material);
}

namespace {

// The factor is not clamped; callers keep it between 0 (all `from`) and 1 (all `to`).
Color Lerp(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

// Alpha is kept, so opaque white becomes opaque black and not a transparent one.
Color InvertColorChannels(const Color& color) {
    return {1.0f - color.r, 1.0f - color.g, 1.0f - color.b, color.a};
}

// Writes the four state colours and nothing else, so whatever other values a block holds survive a
// new scheme.
void SetStates(ColorBlock& colors, const Color& normal, const Color& highlighted, const Color& pressed,
               const Color& disabled) {
    colors.normalColor = normal;
    colors.highlightedColor = highlighted;
    colors.pressedColor = pressed;
    colors.disabledColor = disabled;
}

} // namespace

// Reads the primary, neutral, disabled and two switch colours and the darkening factor, and writes
// none of them, so a second run gives the same scheme. With the default white neutral and black
// primary, text comes out black, a pressed button 10% darker than white, and a pressed toggle
// button halfway between the two, at 0.5.
void OUIStyleResource::GenerateColorSchemeFromPrimaryColor() {
    using namespace ::ColorExtensions;
    const Color primary = m_PrimaryColor.ToColor();
    const Color neutral = m_NeutralColor.ToColor();
    const Color disabled = m_DisabledColor.ToColor();
    const Color active = m_ToggleSwitchActiveColor.ToColor();
    const Color inactive = m_ToggleSwitchInactiveColor.ToColor();
    const Color text = InvertColorChannels(neutral);
    m_TextColor = Color32::From(text);
    SetStates(m_ButtonColors, neutral, neutral, Lerp(neutral, Color::BLACK, 0.1f), disabled);
    SetStates(m_ButtonTextColors, text, Lighten(primary, 0.25f), primary, Lerp(text, disabled, 0.5f));
    SetStates(m_ToggleButtonColors, neutral, neutral, Lerp(neutral, primary, 0.5f), disabled);
    SetStates(m_ToggleButtonTextColors, primary, Lighten(primary, 0.25f), text, Lerp(primary, disabled, 0.5f));
    // A switch has its inactive colour in the disabled slot; m_DisabledColor plays no part in this
    // set.
    SetStates(m_ToggleSwitchColors, active, Darken(active, 0.5f), Darken(active, 0.5f), inactive);
    m_GrayscaleColors.m_BaseColor = m_PrimaryColor;
    m_GrayscaleColors.m_HighlightColor = Color32{255, 255, 255, 255};
    m_GrayscaleColors.m_OutlineColor = Color32::From(Darken(primary, m_DarkeningFactor));
    m_BackgroundColor = m_PrimaryColor;
}

// Differs from the other scheme above all in the highlighted state: button backgrounds there keep
// the neutral colour when highlighted, while here they take a shade of the primary one.
void OUIStyleResource::InitializeAppleTVColors() {
    using namespace ::ColorExtensions;
    const Color primary = m_PrimaryColor.ToColor();
    const Color neutral = m_NeutralColor.ToColor();
    const Color disabled = m_DisabledColor.ToColor();
    const Color active = m_ToggleSwitchActiveColor.ToColor();
    const Color inactive = m_ToggleSwitchInactiveColor.ToColor();
    // With the default factor of 0.5 the highlight shade is darkened by 0.125 and the pressed
    // shade by the full 0.5, which keeps the two states apart.
    const Color lighterShade = Darken(primary, 0.25f * m_DarkeningFactor);
    const Color darkerShade = Darken(primary, m_DarkeningFactor);
    const Color text = InvertColorChannels(neutral);
    m_TextColor = Color32::From(text);
    SetStates(m_ButtonColors, neutral, lighterShade, darkerShade, disabled);
    SetStates(m_ButtonTextColors, text, primary, neutral, disabled);
    SetStates(m_ToggleButtonColors, neutral, lighterShade, darkerShade, disabled);
    SetStates(m_ToggleButtonTextColors, Color::BLACK, neutral, neutral, disabled);
    SetStates(m_ToggleSwitchColors, active, Darken(inactive, 0.5f), Darken(active, 0.5f), inactive);
    m_GrayscaleColors.m_BaseColor = m_PrimaryColor;
    m_GrayscaleColors.m_HighlightColor = Color32{255, 255, 255, 255};
    m_GrayscaleColors.m_OutlineColor = Color32::From(darkerShade);
    m_BackgroundColor = m_PrimaryColor;
}

void OUIStyle::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_StyleResource", m_StyleResource, Required);
}

void PlatformStyleMaskPair::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("value", value);
}

void PlatformStyleMaskDictionary::Describe(Fields& fields) {
    fields.AddEach("pair", m_Pairs);
}

void PlatformStyleMaskDictionary::OnAfterLoad() {
    // Emptied first, or the keys of an earlier load would make every pair of this one look like a
    // duplicate.
    m_Masks.clear();
    for (size_t index = 0; index < m_Pairs.size(); ++index) {
        const PlatformStyleMaskPair& pair = m_Pairs[index];
        // Keys 11, 31, 11 end up as 11, 31 and 11 + 2 = 13. The moved key is not tested again:
        // with 13, 11, 11 the last pair also lands on 13, and Add throws.
        Add(Contains(pair.key) ? pair.key + static_cast<int>(index) : pair.key, pair.value);
    }
}

void PlatformStyleMaskDictionary::Add(int platform, eStyleMask mask) {
    // An existing entry is not overwritten: emplace leaves the map as it was, and the caller gets
    // the exception.
    if (!m_Masks.emplace(platform, mask).second) {
        throw std::invalid_argument(fmt::format("A style mask for platform {} is already there", platform));
    }
}

namespace PlatformUtility {

// The answer is fixed, so a mask stored under TVOS_PLATFORM is reached only by a caller that asks
// for that key itself.
int GetTargetPlatform() {
    return ANDROID_PLATFORM;
}

} // namespace PlatformUtility

} // namespace OrvikStudios::OrvikUI
