#include "input_ui/canvas/oui_style.h"

#include "engine/scene/fields.h"

#include <fmt/format.h>

#include <stdexcept>

namespace OrvikStudios::OrvikUI {

void GrayscaleColorBlock::Describe(Fields& fields) {
    fields.Add("m_BaseColor", m_BaseColor);
    fields.Add("m_HighlightColor", m_HighlightColor);
    fields.Add("m_OutlineColor", m_OutlineColor);
}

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
}

void OUIStyle::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_StyleResource", m_StyleResource);
}

void PlatformStyleMaskPair::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("value", value);
}

void PlatformStyleMaskDictionary::Describe(Fields& fields) {
    fields.AddEach("pair", m_Pairs);
}

void PlatformStyleMaskDictionary::OnAfterLoad() {
    m_Masks.clear();
    for (size_t index = 0; index < m_Pairs.size(); ++index) {
        const PlatformStyleMaskPair& pair = m_Pairs[index];
        Add(Contains(pair.key) ? pair.key + static_cast<int>(index) : pair.key, pair.value);
    }
}

void PlatformStyleMaskDictionary::Add(int platform, eStyleMask mask) {
    if (!m_Masks.emplace(platform, mask).second) {
        throw std::invalid_argument(fmt::format("A style mask for platform {} is already there", platform));
    }
}

namespace PlatformUtility {

int GetTargetPlatform() {
    return ANDROID_PLATFORM;
}

} // namespace PlatformUtility

} // namespace OrvikStudios::OrvikUI
